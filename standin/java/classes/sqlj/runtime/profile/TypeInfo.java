package sqlj.runtime.profile;

/** One host variable of a profile entry: its name in the program and its JDBC type. */
public class TypeInfo {
  private final String name;
  private final int sqlType;

  public TypeInfo(String name, int sqlType) {
    this.name = name;
    this.sqlType = sqlType;
  }

  public String getName() {
    return name;
  }

  public int getSQLType() {
    return sqlType;
  }
}
