using System;
using System.Collections.Generic;

// Record contents built the same way as tests/peer/Scenarios.cpp builds them.
public static class Scenarios {
    public static readonly string[] Names = {
        "game-new", "game-edited", "game-removed", "game-empty", "game-emptied",
        "parts-new", "parts-edited", "accessories-new", "accessories-edited",
    };

    public static object Build(string name) {
        switch (name) {
            case "game-new": return GameNew();
            case "game-edited": return GameEdited();
            case "game-removed": return GameRemoved();
            case "game-empty": return new GameData();
            case "game-emptied": {
                var g = new GameData();
                g.data["Money"] = 1;
                g.data.Remove("Money");
                return g;
            }
            case "parts-new": return new PartsData();
            case "parts-edited": return PartsEdited();
            case "accessories-new": return new AccessoriesData();
            case "accessories-edited": return AccessoriesEdited();
        }
        throw new ArgumentException("unknown scenario " + name);
    }

    static GameData GameNew() {
        var g = new GameData();
        g.data["Money"] = 25000;
        g.data["Truck" + 0] = 1;
        g.data["CurrentTruck"] = 0;
        g.data["Player" + 0] = 1;
        g.data["CurrentPlayer"] = 0;
        return g;
    }

    static GameData GameEdited() {
        var g = GameNew();
        g.data["Money"] = -1500;
        g.data["AI"] = 1;
        g.data["showMirror"] = 0;
        g.data["camDistance"] = 5;
        g.data["sensibility"] = 10;
        g.data["control"] = 2;
        g.data["Truck" + 3] = 1;
        g.data["CurrentTruck"] = 3;
        g.data["newAccel"] = int.MaxValue;
        g.data["Truck" + 12] = int.MinValue;
        return g;
    }

    static GameData GameRemoved() {
        var g = GameEdited();
        g.data.Remove("AI");
        g.data.Remove("Truck0");
        g.data["Truck" + 7] = 1;
        g.data.Remove("showMirror");
        g.data["AI"] = 0;
        g.data["Money"] = 99;
        return g;
    }

    static PartsData PartsEdited() {
        var p = new PartsData();
        for (int s = 0; s < 16; s++)
            for (int i = 0; i < 16; i++) p.partes[s, i] = (s * 7 + i * 3) % 5 == 0;
        for (int i = 0; i < 16; i++) {
            p.parteOn[i] = i % 3 == 0 ? -1 : i;
            p.RodasF[i] = i < 4;
            p.RodasT[i] = i == 15;
            p.Suspensao[i] = 0.5f + i * 0.125f;
        }
        for (int i = 0; i < 32; i++) {
            p.extra[i] = i % 2 == 0;
            p.extraOn[i] = i % 3 == 0;
        }
        p.RodaFOn = 3;
        p.RodaTOn = -2;
        p.sizeLameiro = 1.25f;
        p.sizeParachoque = 0.75f;
        p.BodyColor = "12,34,56";
        p.InteriorColor = "Vermelho \u00e7\u00e3o \u2713";
        p.WheelsColor = "12,34,56";
        p.ExtraColor = "0,128,255";
        p.posX = -123.456f;
        p.posY = 7.5f;
        p.posZ = 1e-7f;
        p.rotX = 0.1f;
        p.rotY = -0.2f;
        p.rotZ = 0.3f;
        p.rotW = 0.9f;
        p.fuel = 42.5f;
        p.var = -1;
        p.lastPlace = 4;
        p.lastSceneMap = 6;
        p.lucro = -250;
        p.destino = 2;
        return p;
    }

    static AccessoriesData AccessoriesEdited() {
        var a = new AccessoriesData();
        for (int s = 0; s < 8; s++)
            for (int i = 0; i < 16; i++)
                for (int v = 0; v < 16; v++) a.accessories[s, i, v] = (s + i * 2 + v * 3) % 7 == 0;
        for (int i = 0; i < 16; i++) {
            a.accessoryOn[i] = i % 4 == 0 ? -1 : i;
            a.accessoryVarOn[i] = 15 - i;
        }
        return a;
    }
}
