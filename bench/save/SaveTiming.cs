using System;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

// Mono's binary formatter on the same records save_bench measures: microseconds per
// save and per load, in memory, after a warm-up.
public static class SaveTiming {
    const int Rounds = 2000;

    public static void Main() {
        foreach (var scenario in new[] { "game-edited", "parts-edited", "accessories-edited" }) {
            object record = Scenarios.Build(scenario);
            var formatter = new BinaryFormatter();
            var stream = new MemoryStream();
            formatter.Serialize(stream, record);
            byte[] bytes = stream.ToArray();
            Measure(scenario + " save", () => { var s = new MemoryStream(); formatter.Serialize(s, record); });
            Measure(scenario + " load", () => formatter.Deserialize(new MemoryStream(bytes)));
        }
    }

    static void Measure(string name, Action action) {
        for (int i = 0; i < Rounds / 10; i++) action();
        var clock = Stopwatch.StartNew();
        for (int i = 0; i < Rounds; i++) action();
        double micros = clock.Elapsed.TotalMilliseconds * 1000.0 / Rounds;
        Console.WriteLine("{0,-28} {1,10:F2} us", name, micros);
    }
}
