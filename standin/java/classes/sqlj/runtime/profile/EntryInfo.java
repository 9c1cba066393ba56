package sqlj.runtime.profile;

/** One SQL statement of a profile, with what the translator knew of it. */
public class EntryInfo {
  // What the statement is for.
  public static final int STATEMENT = 1;
  public static final int QUERY = 2;
  public static final int QUERY_FOR_UPDATE = 3;
  public static final int POSITIONED = 4;
  public static final int CALL = 5;
  public static final int VALUES = 6;
  public static final int BLOCK = 7;

  // How the run time executes it.
  public static final int EXECUTE_UPDATE = 1;
  public static final int EXECUTE_QUERY = 2;
  public static final int EXECUTE = 3;

  private final String sql;
  private final int role;
  private final int executeType;
  private final int lineNumber;
  private final TypeInfo[] params;

  public EntryInfo(String sql, int role, int executeType, int lineNumber, TypeInfo... params) {
    this.sql = sql;
    this.role = role;
    this.executeType = executeType;
    this.lineNumber = lineNumber;
    this.params = params;
  }

  public String getSQLString() {
    return sql;
  }

  public int getRole() {
    return role;
  }

  public int getExecuteType() {
    return executeType;
  }

  public int getLineNumber() {
    return lineNumber;
  }

  public int getParamCount() {
    return params.length;
  }

  /** The parameter at a position that counts from 1. */
  public TypeInfo getParamInfo(int position) {
    return params[position - 1];
  }
}
