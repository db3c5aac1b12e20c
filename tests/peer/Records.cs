using System;
using System.Collections.Generic;

[Serializable]
public class GameData {
    public Dictionary<string, int> data = new Dictionary<string, int>();
}

[Serializable]
public class PartsData {
    public bool[,] partes = new bool[16, 16];
    public int[] parteOn = new int[16];
    public bool[] extra = new bool[32];
    public bool[] extraOn = new bool[32];
    public bool[] RodasF = new bool[16];
    public bool[] RodasT = new bool[16];
    public int RodaFOn;
    public int RodaTOn;
    public float[] Suspensao = new float[16];
    public float sizeLameiro;
    public float sizeParachoque;
    public string BodyColor = "255,255,255";
    public string InteriorColor = "255,255,255";
    public string WheelsColor = "255,255,255";
    public string ExtraColor = "255,255,255";
    public float posX, posY, posZ;
    public float rotX, rotY, rotZ, rotW;
    public float fuel = 100f;
    public int var = -1;
    public int lastPlace;
    public int lastSceneMap = -1;
    public int lucro;
    public int destino;
    public PartsData() {
        for (int i = 0; i < 16; i++) { parteOn[i] = -1; Suspensao[i] = 1f; }
    }
}

[Serializable]
public class AccessoriesData {
    public bool[,,] accessories = new bool[8, 16, 16];
    public int[] accessoryOn = new int[16];
    public int[] accessoryVarOn = new int[16];
    public AccessoriesData() { for (int i = 0; i < 16; i++) accessoryOn[i] = -1; }
}
