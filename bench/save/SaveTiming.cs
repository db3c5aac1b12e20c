using System;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

// Mono's binary formatter on the records in the files given (the peer tests' files hold
// the records save_bench measures): microseconds per save and per load, in memory,
// after a warm-up.
public static class SaveTiming {
    const int Rounds = 2000;

    public static void Main(string[] files) {
        foreach (var file in files) {
            var formatter = new BinaryFormatter { Binder = new RecordsHere() };
            byte[] bytes = File.ReadAllBytes(file);
            object record = formatter.Deserialize(new MemoryStream(bytes));
            string name = Path.GetFileName(file);
            Measure(name + " save", () => { var s = new MemoryStream(); formatter.Serialize(s, record); });
            Measure(name + " load", () => formatter.Deserialize(new MemoryStream(bytes)));
        }
    }

    // The files name the game's module; the record classes are compiled into this one.
    sealed class RecordsHere : SerializationBinder {
        public override Type BindToType(string assemblyName, string typeName) { return Type.GetType(typeName, true); }
    }

    static void Measure(string name, Action action) {
        for (int i = 0; i < Rounds / 10; i++) action();
        var clock = Stopwatch.StartNew();
        for (int i = 0; i < Rounds; i++) action();
        double micros = clock.Elapsed.TotalMilliseconds * 1000.0 / Rounds;
        Console.WriteLine("{0,-28} {1,10:F2} us", name, micros);
    }
}
