// A second, independent implementation of the level file for the compatibility tests: the
// level classes as the original game declares them, serialised by Mono's own binary
// formatter. Test tool only; the game never runs it.
//
//   mono LevelOracle.exe write FILE   tiles from stdin, one "id sx sy px py rot" a line
//   mono LevelOracle.exe writenull FILE   a level whose list is null
//   mono LevelOracle.exe read FILE    prints the file's tiles, one line each
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text.RegularExpressions;

[Serializable]
public class TileData {
  public int id;
  public float[] scale;
  public float[] position;
  public float rotation;
}

[Serializable]
public class SaveData {
  public List<TileData> tiles;
}

// Files name the library of the program that wrote them; this one reads them whatever it is.
sealed class AnyLibraryBinder : SerializationBinder {
  public override Type BindToType(string assemblyName, string typeName) {
    string mine = typeof(TileData).Assembly.FullName;
    if (!assemblyName.StartsWith("mscorlib"))
      return typeof(TileData).Assembly.GetType(typeName, true);
    typeName = Regex.Replace(typeName, @"\[\[TileData, [^\]]*\]\]", "[[TileData, " + mine + "]]");
    return Type.GetType(typeName + ", " + assemblyName, true);
  }
}

static class LevelOracle {
  static float F(string s) { return float.Parse(s, CultureInfo.InvariantCulture); }
  static string S(float f) { return f.ToString("R", CultureInfo.InvariantCulture); }

  static int Main(string[] args) {
    if (args.Length != 2) return 2;
    var bf = new BinaryFormatter();
    if (args[0] == "read") {
      bf.Binder = new AnyLibraryBinder();
      SaveData d;
      using (var f = File.OpenRead(args[1])) d = (SaveData)bf.Deserialize(f);
      if (d.tiles == null) { Console.WriteLine("null"); return 0; }
      foreach (var t in d.tiles)
        Console.WriteLine(t.id + " " + S(t.scale[0]) + " " + S(t.scale[1]) + " " + S(t.position[0]) + " " +
                          S(t.position[1]) + " " + S(t.rotation));
      return 0;
    }
    var level = new SaveData();
    if (args[0] == "write") {
      level.tiles = new List<TileData>();
      string line;
      while ((line = Console.ReadLine()) != null) {
        var p = line.Split(new[] { ' ' }, StringSplitOptions.RemoveEmptyEntries);
        if (p.Length != 6) continue;
        level.tiles.Add(new TileData { id = int.Parse(p[0], CultureInfo.InvariantCulture),
                                       scale = new[] { F(p[1]), F(p[2]) },
                                       position = new[] { F(p[3]), F(p[4]) }, rotation = F(p[5]) });
      }
    } else if (args[0] != "writenull") {
      return 2;
    }
    using (var f = File.Create(args[1])) bf.Serialize(f, level);
    return 0;
  }
}
