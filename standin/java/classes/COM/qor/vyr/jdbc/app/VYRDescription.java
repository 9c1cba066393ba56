package COM.qor.vyr.jdbc.app;

import java.sql.SQLException;
import java.util.ArrayList;
import java.util.List;

/**
 * What the database says of a statement: its parameters and its result columns. The native side
 * writes one line for each, "P" or "C", the JDBC type, precision, scale and a name, separated by
 * tabs; a parameter that it cannot describe is "P?".
 */
final class VYRDescription {
  static final class Item {
    final int type;
    final int precision;
    final int scale;
    final String typeName;
    final String label;

    Item(int type, int precision, int scale, String typeName, String label) {
      this.type = type;
      this.precision = precision;
      this.scale = scale;
      this.typeName = typeName;
      this.label = label;
    }
  }

  final Item[] parameters;
  final Item[] columns;

  private VYRDescription(List<Item> parameters, List<Item> columns) {
    this.parameters = parameters.toArray(new Item[0]);
    this.columns = columns.toArray(new Item[0]);
  }

  static VYRDescription parse(String text) throws SQLException {
    List<Item> parameters = new ArrayList<>();
    List<Item> columns = new ArrayList<>();
    for (String line : text.split("\n")) {
      if (line.isEmpty()) continue;
      if (line.equals("P?")) {
        parameters.add(null);
        continue;
      }
      String[] fields = line.split("\t", -1);
      if (fields.length != 6) throw new SQLException("Bad description: " + line);
      Item item = new Item(Integer.parseInt(fields[1]), Integer.parseInt(fields[2]),
          Integer.parseInt(fields[3]), fields[4], fields[5]);
      (fields[0].equals("P") ? parameters : columns).add(item);
    }
    return new VYRDescription(parameters, columns);
  }
}
