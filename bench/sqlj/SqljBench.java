import COM.qor.vyr.jdbc.app.VYRDriver;
import COM.qor.vyr.sqlj.VYRInstallRecord;
import COM.qor.vyr.sqlj.VYRSQLJInstaller;
import java.sql.Connection;
import java.sql.Types;
import sqlj.runtime.profile.EntryInfo;
import sqlj.runtime.profile.ProfileData;
import sqlj.runtime.profile.TypeInfo;

/**
 * Times one install of a generated profile over the table B (C0 to C9 INTEGER), and prints the
 * seconds: usage: SqljBench DATABASE entries|block COUNT RECORD-FILE.
 *   entries: COUNT entries, each an INSERT of ten host variables;
 *   block: one compound block of COUNT INSERTs, each of one host variable.
 */
public class SqljBench {
  public static void main(String[] args) throws Exception {
    int count = Integer.parseInt(args[2]);
    ProfileData profile = args[1].equals("entries") ? entries(count) : block(count);
    VYRSQLJInstaller installer = new VYRSQLJInstaller();
    long start;
    int rc;
    try (Connection connection = VYRDriver.connect(args[0])) {
      start = System.nanoTime();
      rc = installer.install(connection, profile, "BINDFILE", "Bench_SJProfile0");
    }
    double seconds = (System.nanoTime() - start) / 1e9;
    if (rc != 0) throw new IllegalStateException("install " + rc);
    VYRInstallRecord.write(args[3], installer, profile);
    System.out.println(seconds);
  }

  static ProfileData entries(int count) {
    StringBuilder columns = new StringBuilder(), markers = new StringBuilder();
    TypeInfo[] params = new TypeInfo[10];
    for (int c = 0; c < 10; c++) {
      columns.append(c == 0 ? "" : ", ").append("C").append(c);
      markers.append(c == 0 ? "" : ", ").append("?");
      params[c] = new TypeInfo("v" + c, Types.INTEGER);
    }
    EntryInfo[] entries = new EntryInfo[count];
    for (int i = 0; i < count; i++) {
      entries[i] = new EntryInfo("INSERT INTO B (" + columns + ") VALUES (" + markers + ")",
          EntryInfo.STATEMENT, EntryInfo.EXECUTE_UPDATE, i + 1, params);
    }
    return new ProfileData("Bench.sqlj", entries);
  }

  static ProfileData block(int count) {
    StringBuilder text = new StringBuilder("BEGIN COMPOUND ATOMIC STATIC ");
    TypeInfo[] params = new TypeInfo[count];
    for (int i = 0; i < count; i++) {
      text.append("INSERT INTO B (C0) VALUES (?); ");
      params[i] = new TypeInfo("v" + i, Types.INTEGER);
    }
    text.append("END COMPOUND");
    return new ProfileData("Bench.sqlj",
        new EntryInfo(text.toString(), EntryInfo.BLOCK, EntryInfo.EXECUTE_UPDATE, 1, params));
  }
}
