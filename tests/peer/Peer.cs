using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

// The save records through the standard binary formatter, member by member as the
// record classes (written by `boleia-save classes`) declare them:
//   Boleia.exe write RECIPE FILE   builds the record RECIPE describes and writes it as FILE
//   Boleia.exe read FILE           prints the record it reads, one member a line
// A recipe names the class on its first line, then gives members in the form `read`
// prints them; a dictionary member takes "NAME set KEY VALUE" and "NAME remove KEY".
public static class Peer {
    public static int Main(string[] args) {
        var output = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
        output.NewLine = "\n";
        try {
            if (args.Length == 3 && args[0] == "write") {
                object record = Build(File.ReadAllLines(args[1], Encoding.UTF8));
                using (var stream = File.Create(args[2])) new BinaryFormatter().Serialize(stream, record);
                return 0;
            }
            if (args.Length == 2 && args[0] == "read") {
                object record;
                using (var stream = File.OpenRead(args[1])) record = new BinaryFormatter().Deserialize(stream);
                output.Write(Describe(record));
                output.Flush();
                return 0;
            }
            Console.Error.WriteLine("usage: Boleia.exe write RECIPE FILE | read FILE");
            return 2;
        } catch (Exception e) {
            Console.Error.WriteLine(e.ToString());
            return 1;
        }
    }

    static object Build(string[] recipe) {
        Type type = Type.GetType(recipe[0], true);
        object record = Activator.CreateInstance(type);
        for (int i = 1; i < recipe.Length; i++) {
            string line = recipe[i];
            if (line.Length == 0) continue;
            int space = line.IndexOf(' ');
            if (space < 0) throw new FormatException("recipe line " + (i + 1) + " has no value: " + line);
            FieldInfo field = type.GetField(line.Substring(0, space));
            if (field == null) throw new FormatException("recipe line " + (i + 1) + " names no member: " + line);
            field.SetValue(record, Parse(field.GetValue(record), line.Substring(space + 1)));
        }
        return record;
    }

    // The value `text` gives a member that now holds `current` (arrays keep their lengths).
    static object Parse(object current, string text) {
        if (current is int) return int.Parse(text, CultureInfo.InvariantCulture);
        if (current is float) return FromBits(text);
        // Interned, as literals are: equal texts are then one object, which the formatter
        // writes once and refers back to, as the game's writer does.
        if (current is string) return string.Intern(text);
        var dictionary = current as Dictionary<string, int>;
        if (dictionary != null) {
            string[] words = text.Split(' ');
            if (words[0] == "set") dictionary[words[1]] = int.Parse(words[2], CultureInfo.InvariantCulture);
            else if (words[0] == "remove") dictionary.Remove(words[1]);
            else throw new FormatException("a dictionary takes set or remove, not " + words[0]);
            return dictionary;
        }
        var ints = current as int[];
        if (ints != null) return Array.ConvertAll(Lengthened(text.Split(','), ints.Length), s => int.Parse(s, CultureInfo.InvariantCulture));
        var floats = current as float[];
        if (floats != null) return Array.ConvertAll(Lengthened(text.Split(','), floats.Length), FromBits);
        var bools = (Array)current;  // booleans of any rank, row after row
        if (text.Length != bools.Length) throw new FormatException(text.Length + " booleans for " + bools.Length);
        var bytes = new byte[text.Length];
        for (int i = 0; i < text.Length; i++) bytes[i] = (byte)(text[i] == '1' ? 1 : 0);
        Buffer.BlockCopy(bytes, 0, bools, 0, bytes.Length);
        return bools;
    }

    static string[] Lengthened(string[] parts, int length) {
        if (parts.Length != length) throw new FormatException(parts.Length + " values for " + length);
        return parts;
    }

    static string Describe(object record) {
        var text = new StringBuilder();
        text.Append(record.GetType().Name).Append('\n');
        foreach (FieldInfo field in record.GetType().GetFields()) {
            object value = field.GetValue(record);
            var dictionary = value as Dictionary<string, int>;
            if (dictionary != null) {
                text.Append("version ").Append(Field(dictionary, "version", "_version")).Append('\n');
                var buckets = Field(dictionary, "buckets", "_buckets") as int[];
                text.Append("hashSize ").Append(buckets == null ? 0 : buckets.Length).Append('\n');
                foreach (var pair in dictionary) text.Append("pair ").Append(pair.Key).Append(' ').Append(pair.Value).Append('\n');
            } else {
                text.Append(field.Name).Append(' ').Append(Text(value)).Append('\n');
            }
        }
        return text.ToString();
    }

    static string Text(object value) {
        if (value is int) return ((int)value).ToString(CultureInfo.InvariantCulture);
        if (value is float) return Bits((float)value);
        if (value is string) return (string)value;
        var ints = value as int[];
        if (ints != null) return string.Join(",", Array.ConvertAll(ints, i => i.ToString(CultureInfo.InvariantCulture)));
        var floats = value as float[];
        if (floats != null) return string.Join(",", Array.ConvertAll(floats, Bits));
        var text = new StringBuilder();  // booleans of any rank, last index fastest
        foreach (bool b in (Array)value) text.Append(b ? '1' : '0');
        return text.ToString();
    }

    static object Field(object target, params string[] names) {
        foreach (var name in names) {
            var field = target.GetType().GetField(name, BindingFlags.NonPublic | BindingFlags.Instance);
            if (field != null) return field.GetValue(target);
        }
        throw new MissingFieldException(names[0]);
    }

    static string Bits(float value) { return BitConverter.ToInt32(BitConverter.GetBytes(value), 0).ToString("x8"); }

    static float FromBits(string hex) {
        int bits = int.Parse(hex, NumberStyles.HexNumber, CultureInfo.InvariantCulture);
        return BitConverter.ToSingle(BitConverter.GetBytes(bits), 0);
    }
}
