import COM.qor.vyr.jdbc.app.VYRDriver;
import COM.qor.vyr.sqlj.VYRInstallRecord;
import COM.qor.vyr.sqlj.VYRSQLJInstaller;
import java.sql.Connection;
import java.sql.Types;
import sqlj.runtime.profile.EntryInfo;
import sqlj.runtime.profile.ProfileData;
import sqlj.runtime.profile.TypeInfo;

/**
 * Installs the profile of a small program over the table PARTS, and writes what the SQLJ run
 * time needs to run its entries: usage: SqljRoad DATABASE RECORD-FILE OPTIONS [BAD].
 */
public class SqljRoad {
  static final EntryInfo INSERT = new EntryInfo(
      "INSERT INTO PARTS (ID, NAME, QTY, PRICE) VALUES (?, ?, ?, ?)", EntryInfo.STATEMENT,
      EntryInfo.EXECUTE_UPDATE, 10, new TypeInfo("id", Types.INTEGER),
      new TypeInfo("name", Types.VARCHAR), new TypeInfo("qty", Types.INTEGER),
      new TypeInfo("price", Types.DECIMAL));
  static final EntryInfo QUERY = new EntryInfo(
      "SELECT ID, NAME, QTY FROM PARTS WHERE QTY < ? ORDER BY ID", EntryInfo.QUERY_FOR_UPDATE,
      EntryInfo.EXECUTE_QUERY, 12, new TypeInfo("limit", Types.INTEGER));
  static final EntryInfo POSITIONED = new EntryInfo(
      "UPDATE PARTS SET QTY = ? WHERE CURRENT OF ?", EntryInfo.POSITIONED,
      EntryInfo.EXECUTE_UPDATE, 15, new TypeInfo("qty", Types.INTEGER),
      new TypeInfo("iter", Types.OTHER));
  static final EntryInfo CALL = new EntryInfo(
      "{call RESTOCK(?, ?)}", EntryInfo.CALL, EntryInfo.EXECUTE, 18,
      new TypeInfo("qty", Types.INTEGER), new TypeInfo("id", Types.INTEGER));
  static final EntryInfo BLOCK = new EntryInfo(
      "BEGIN COMPOUND ATOMIC STATIC "
          + "INSERT INTO PARTS (ID, NAME, QTY, PRICE) VALUES (?, ?, ?, 1.25); "
          + "UPDATE PARTS SET QTY = QTY + ? WHERE ID = ?; "
          + "END COMPOUND",
      EntryInfo.BLOCK, EntryInfo.EXECUTE_UPDATE, 21, new TypeInfo("id", Types.INTEGER),
      new TypeInfo("name", Types.VARCHAR), new TypeInfo("qty", Types.INTEGER),
      new TypeInfo("delta", Types.INTEGER), new TypeInfo("other", Types.INTEGER));
  static final EntryInfo SELECT_INTO = new EntryInfo(
      "SELECT NAME, PRICE INTO ?, ? FROM PARTS WHERE ID = ?", EntryInfo.STATEMENT,
      EntryInfo.EXECUTE, 25, new TypeInfo("name", Types.VARCHAR),
      new TypeInfo("price", Types.DECIMAL), new TypeInfo("id", Types.INTEGER));
  static final int PRODUCT_BLOB = -98;
  static final EntryInfo PICTURE = new EntryInfo(
      "UPDATE PARTS SET PICTURE = ? WHERE ID = ?", EntryInfo.STATEMENT,
      EntryInfo.EXECUTE_UPDATE, 27, new TypeInfo("picture", PRODUCT_BLOB),
      new TypeInfo("id", Types.INTEGER));
  static final EntryInfo BAD = new EntryInfo(
      "UPDATE NOSUCH SET X = ? WHERE", EntryInfo.STATEMENT, EntryInfo.EXECUTE_UPDATE, 30,
      new TypeInfo("x", Types.INTEGER));

  public static void main(String[] args) throws Exception {
    boolean withBad = args.length > 3;
    EntryInfo[] entries = withBad
        ? new EntryInfo[] {INSERT, QUERY, POSITIONED, CALL, BLOCK, SELECT_INTO, PICTURE, BAD}
        : new EntryInfo[] {INSERT, QUERY, POSITIONED, CALL, BLOCK, SELECT_INTO, PICTURE};
    ProfileData profile = new ProfileData("Parts.sqlj", entries);
    VYRSQLJInstaller installer = new VYRSQLJInstaller();
    installer.setUpdateColumns(QUERY, "QTY");
    int rc;
    try (Connection connection = VYRDriver.connect(args[0])) {
      rc = installer.install(connection, profile, args[2], "Parts_SJProfile0");
    }
    System.out.println("install " + rc);
    if (rc != 0) System.exit(1);
    System.out.println("package " + new String(installer.programId, 8, 8, "US-ASCII").trim());
    VYRInstallRecord.write(args[1], installer, profile);
    System.out.println("described " + VYRInstallRecord.join(installer.describedTypes));
    System.out.println("precisions " + VYRInstallRecord.join(installer.precisions));
    System.out.println("scales " + VYRInstallRecord.join(installer.scales));
    System.out.println("qualifier " + installer.qualifier);
  }
}
