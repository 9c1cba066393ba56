package COM.qor.vyr.jdbc.app;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Proxy;
import java.sql.Connection;
import java.sql.ResultSetMetaData;
import java.sql.SQLException;
import java.sql.SQLFeatureNotSupportedException;
import java.sql.Statement;

/**
 * Connections to the product's databases. They do what the SQLJ profile installer needs of them
 * (run a statement, prepare and describe one) and refuse everything else.
 */
public final class VYRDriver {
  private VYRDriver() {}

  public static Connection connect(String database) throws SQLException {
    long handle = VYRNative.connect(database);
    return proxy(Connection.class, (self, method, args) -> {
      switch (method.getName()) {
        case "nativeSQL": return args[0];
        case "createStatement": return statement(handle);
        case "prepareStatement": return prepared(VYRDescription.parse(
            VYRNative.describe(handle, (String) args[0])));
        case "close": VYRNative.disconnect(handle); return null;
        default: return refuse(method.getName());
      }
    });
  }

  private static Statement statement(long handle) {
    return proxy(Statement.class, (self, method, args) -> {
      switch (method.getName()) {
        case "execute": VYRNative.execute(handle, (String) args[0]); return false;
        case "close": return null;
        default: return refuse(method.getName());
      }
    });
  }

  private static VYRPreparedStatement prepared(VYRDescription description) {
    return proxy(VYRPreparedStatement.class, (self, method, args) -> {
      switch (method.getName()) {
        case "getParameterMetaData": return new VYRParameterMetaData(description.parameters);
        case "getResultSetMetaData": return columns(description.columns);
        case "close": return null;
        default: return refuse(method.getName());
      }
    });
  }

  private static ResultSetMetaData columns(VYRDescription.Item[] columns) {
    return proxy(ResultSetMetaData.class, (self, method, args) -> {
      if (method.getName().equals("getColumnCount")) return columns.length;
      int column = (Integer) args[0];
      if (column < 1 || column > columns.length) {
        throw new SQLException("There is no column " + column + ".", "07009");
      }
      VYRDescription.Item item = columns[column - 1];
      switch (method.getName()) {
        case "getColumnType": return item.type;
        case "getPrecision": return item.precision;
        case "getScale": return item.scale;
        case "getColumnLabel": return item.label;
        case "getColumnTypeName": return item.typeName;
        default: return refuse(method.getName());
      }
    });
  }

  private static Object refuse(String method) throws SQLException {
    throw new SQLFeatureNotSupportedException(method + " is not supported.");
  }

  private static <T> T proxy(Class<T> type, InvocationHandler handler) {
    return type.cast(Proxy.newProxyInstance(
        VYRDriver.class.getClassLoader(), new Class<?>[] {type}, handler));
  }
}
