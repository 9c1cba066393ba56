package COM.qor.vyr.jdbc.app;

import java.sql.PreparedStatement;
import java.sql.ResultSetMetaData;
import java.sql.SQLException;

/** A statement that the database has described. */
public interface VYRPreparedStatement extends PreparedStatement {
  @Override
  VYRParameterMetaData getParameterMetaData() throws SQLException;

  /** The columns of its result, before it runs. */
  ResultSetMetaData getResultSetMetaData() throws SQLException;
}
