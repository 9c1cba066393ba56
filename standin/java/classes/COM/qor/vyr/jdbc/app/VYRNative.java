package COM.qor.vyr.jdbc.app;

import java.sql.SQLException;

/** The stand-in database, reached through the client library. */
final class VYRNative {
  static {
    System.loadLibrary("vyrjdbc");
  }

  private VYRNative() {}

  /** Connects to a database alias as the calling user. */
  static native long connect(String database) throws SQLException;

  static native void disconnect(long connection);

  /** Runs a statement that returns no rows. */
  static native void execute(long connection, String sql) throws SQLException;

  /** The statement's description, in the form that VYRDescription reads. */
  static native String describe(long connection, String sql) throws SQLException;
}
