package COM.qor.vyr.jdbc.app;

import java.sql.ParameterMetaData;
import java.sql.SQLException;

/** The described parameters of a prepared statement. */
public class VYRParameterMetaData implements ParameterMetaData {
  private final VYRDescription.Item[] parameters;

  VYRParameterMetaData(VYRDescription.Item[] parameters) {
    this.parameters = parameters;
  }

  private VYRDescription.Item at(int position) throws SQLException {
    if (position < 1 || position > parameters.length) {
      throw new SQLException("There is no parameter " + position + ".", "07009");
    }
    VYRDescription.Item item = parameters[position - 1];
    if (item == null) throw new SQLException("Parameter " + position + " cannot be described.");
    return item;
  }

  /** The JDBC type, as the product's precompiler takes it. */
  public short getType(int position) throws SQLException {
    return (short) at(position).type;
  }

  @Override
  public int getParameterCount() {
    return parameters.length;
  }

  @Override
  public int getParameterType(int position) throws SQLException {
    return at(position).type;
  }

  @Override
  public int getPrecision(int position) throws SQLException {
    return at(position).precision;
  }

  @Override
  public int getScale(int position) throws SQLException {
    return at(position).scale;
  }

  @Override
  public int isNullable(int position) throws SQLException {
    at(position);
    return parameterNullableUnknown;
  }

  @Override
  public boolean isSigned(int position) throws SQLException {
    return at(position).precision > 0;
  }

  @Override
  public String getParameterTypeName(int position) throws SQLException {
    return at(position).typeName;
  }

  @Override
  public String getParameterClassName(int position) throws SQLException {
    at(position);
    return Object.class.getName();
  }

  @Override
  public int getParameterMode(int position) throws SQLException {
    at(position);
    return parameterModeIn;
  }

  @Override
  public <T> T unwrap(Class<T> type) throws SQLException {
    if (type.isInstance(this)) return type.cast(this);
    throw new SQLException("Not a wrapper of " + type.getName() + ".");
  }

  @Override
  public boolean isWrapperFor(Class<?> type) {
    return type.isInstance(this);
  }
}
