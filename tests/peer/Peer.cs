using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

// The save records through the standard binary formatter:
//   Boleia.exe write SCENARIO FILE   writes one of the Scenarios
//   Boleia.exe read FILE             prints the record it reads, one member a line
public static class Peer {
    public static int Main(string[] args) {
        var output = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
        output.NewLine = "\n";
        try {
            if (args.Length == 3 && args[0] == "write") {
                using (var stream = File.Create(args[2])) new BinaryFormatter().Serialize(stream, Scenarios.Build(args[1]));
                return 0;
            }
            if (args.Length == 2 && args[0] == "read") {
                object record;
                using (var stream = File.OpenRead(args[1])) record = new BinaryFormatter().Deserialize(stream);
                output.Write(Describe(record));
                output.Flush();
                return 0;
            }
            Console.Error.WriteLine("usage: Boleia.exe write SCENARIO FILE | read FILE");
            return 2;
        } catch (Exception e) {
            Console.Error.WriteLine(e.ToString());
            return 1;
        }
    }

    static string Describe(object record) {
        var text = new StringBuilder();
        var g = record as GameData;
        if (g != null) {
            text.Append("GameData\n");
            text.Append("version ").Append(Field(g.data, "version", "_version")).Append('\n');
            var buckets = Field(g.data, "buckets", "_buckets") as int[];
            text.Append("hashSize ").Append(buckets == null ? 0 : buckets.Length).Append('\n');
            foreach (var pair in g.data) text.Append("pair ").Append(pair.Key).Append(' ').Append(pair.Value).Append('\n');
            return text.ToString();
        }
        var p = record as PartsData;
        if (p != null) {
            text.Append("PartsData\n");
            Line(text, "partes", Bools(p.partes));
            Line(text, "parteOn", Ints(p.parteOn));
            Line(text, "extra", Bools(p.extra));
            Line(text, "extraOn", Bools(p.extraOn));
            Line(text, "RodasF", Bools(p.RodasF));
            Line(text, "RodasT", Bools(p.RodasT));
            Line(text, "RodaFOn", p.RodaFOn.ToString());
            Line(text, "RodaTOn", p.RodaTOn.ToString());
            Line(text, "Suspensao", Floats(p.Suspensao));
            Line(text, "sizeLameiro", Float(p.sizeLameiro));
            Line(text, "sizeParachoque", Float(p.sizeParachoque));
            Line(text, "BodyColor", p.BodyColor);
            Line(text, "InteriorColor", p.InteriorColor);
            Line(text, "WheelsColor", p.WheelsColor);
            Line(text, "ExtraColor", p.ExtraColor);
            Line(text, "posX", Float(p.posX));
            Line(text, "posY", Float(p.posY));
            Line(text, "posZ", Float(p.posZ));
            Line(text, "rotX", Float(p.rotX));
            Line(text, "rotY", Float(p.rotY));
            Line(text, "rotZ", Float(p.rotZ));
            Line(text, "rotW", Float(p.rotW));
            Line(text, "fuel", Float(p.fuel));
            Line(text, "var", p.var.ToString());
            Line(text, "lastPlace", p.lastPlace.ToString());
            Line(text, "lastSceneMap", p.lastSceneMap.ToString());
            Line(text, "lucro", p.lucro.ToString());
            Line(text, "destino", p.destino.ToString());
            return text.ToString();
        }
        var a = (AccessoriesData)record;
        text.Append("AccessoriesData\n");
        Line(text, "accessories", Bools(a.accessories));
        Line(text, "accessoryOn", Ints(a.accessoryOn));
        Line(text, "accessoryVarOn", Ints(a.accessoryVarOn));
        return text.ToString();
    }

    static object Field(object target, params string[] names) {
        foreach (var name in names) {
            var field = target.GetType().GetField(name, BindingFlags.NonPublic | BindingFlags.Instance);
            if (field != null) return field.GetValue(target);
        }
        throw new MissingFieldException(names[0]);
    }

    static void Line(StringBuilder text, string name, string value) { text.Append(name).Append(' ').Append(value).Append('\n'); }

    // Row after row, last index fastest.
    static string Bools(Array values) {
        var text = new StringBuilder();
        foreach (bool b in values) text.Append(b ? '1' : '0');
        return text.ToString();
    }

    static string Ints(int[] values) { return string.Join(",", values); }

    static string Float(float value) { return BitConverter.ToInt32(BitConverter.GetBytes(value), 0).ToString("x8"); }

    static string Floats(float[] values) {
        var parts = new string[values.Length];
        for (int i = 0; i < values.Length; i++) parts[i] = Float(values[i]);
        return string.Join(",", parts);
    }
}
