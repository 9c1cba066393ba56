import COM.qor.vyr.jdbc.app.VYRDriver;
import COM.qor.vyr.sqlj.VYRIntHolder;
import COM.qor.vyr.sqlj.VYRSQLJInstaller;
import java.sql.Connection;
import java.sql.SQLException;
import java.sql.Types;
import sqlj.runtime.profile.EntryInfo;
import sqlj.runtime.profile.ProfileData;
import sqlj.runtime.profile.TypeInfo;

/** The natives' answers to small profiles: usage: SqljCases DATABASE CASE. */
public class SqljCases {
  static EntryInfo statement(String sql, int role, int execute, TypeInfo... params) {
    return new EntryInfo(sql, role, execute, 7, params);
  }

  static void count(ProfileData profile) {
    try {
      System.out.println("total " + VYRSQLJInstaller.jsqlGetTotalStmts(profile,
          profile.getEntryCount()));
    } catch (RuntimeException e) {
      throw e;
    } catch (Exception e) {
      System.out.println("thrown " + e.getMessage().replace("\n", "|"));
    }
  }

  public static void main(String[] args) throws Exception {
    TypeInfo limit = new TypeInfo("limit", Types.INTEGER);
    EntryInfo query = statement("SELECT ID FROM PARTS WHERE ID > ?", EntryInfo.QUERY,
        EntryInfo.EXECUTE_QUERY, limit);
    EntryInfo positioned = statement("DELETE FROM PARTS WHERE CURRENT OF ?",
        EntryInfo.POSITIONED, EntryInfo.EXECUTE_UPDATE, new TypeInfo("i", Types.OTHER));
    switch (args[1]) {
      case "total":
        count(new ProfileData("A.sqlj", query, positioned, statement(
            "BEGIN COMPOUND ATOMIC STATIC DELETE FROM PARTS; DELETE FROM PARTS; COMMIT; "
            + "END COMPOUND", EntryInfo.BLOCK, EntryInfo.EXECUTE_UPDATE)));
        break;
      case "notablock":
        count(new ProfileData("A.sqlj", statement("DELETE FROM PARTS; DELETE FROM PARTS",
            EntryInfo.BLOCK, EntryInfo.EXECUTE_UPDATE)));
        break;
      case "procname": {
        ProfileData profile = new ProfileData("A.sqlj", query, statement("{call PROC1(?)}",
            EntryInfo.CALL, EntryInfo.EXECUTE, limit));
        VYRIntHolder rc = new VYRIntHolder();
        rc.value = 99;
        System.out.println("name " + VYRSQLJInstaller.jsqlGetProcName(profile, 1, rc) + " "
            + rc.value);
        System.out.println("query " + VYRSQLJInstaller.jsqlGetProcName(profile, 0, rc) + " "
            + rc.value);
        break;
      }
      case "convert": {
        // The client's code page has no such character: the install fails, throwing nothing.
        ProfileData profile = new ProfileData("A.sqlj", statement(
            "DELETE FROM PARTS WHERE NAME = '\u6f22'", EntryInfo.STATEMENT,
            EntryInfo.EXECUTE_UPDATE));
        try (Connection connection = VYRDriver.connect(args[0])) {
          System.out.println("install " + new VYRSQLJInstaller().install(connection, profile,
              "MESSAGES listing.txt", "Conv_SJProfile0"));
        }
        break;
      }
      case "package":
      case "errors": {
        int bad = args[1].equals("errors") ? 101 : 0;
        EntryInfo[] entries = new EntryInfo[1 + bad];
        entries[0] = statement("SELECT NAME INTO ? FROM PARTS WHERE ID = ?",
            EntryInfo.STATEMENT, EntryInfo.EXECUTE, new TypeInfo("name", Types.VARCHAR), limit);
        for (int i = 1; i <= bad; i++) {
          entries[i] = statement("DELETE FROM PARTS WHERE", EntryInfo.STATEMENT,
              EntryInfo.EXECUTE_UPDATE);
        }
        ProfileData profile = new ProfileData("Acct.sqlj", entries);
        VYRSQLJInstaller installer = new VYRSQLJInstaller();
        try (Connection connection = VYRDriver.connect(args[0])) {
          System.out.println("install " + installer.install(connection, profile,
              "DATETIME ISO DYNAMICRULES RUN BLOCKING NO MESSAGES listing.txt",
              "Acct_SJProfile10"));
        }
        System.out.println("package " + new String(installer.programId, 8, 8, "US-ASCII"));
        break;
      }
      case "shortarray": {
        // Counts that the arrays cannot hold are refused before anything is compiled.
        ProfileData profile = new ProfileData("A.sqlj", query);
        VYRSQLJInstaller installer = new VYRSQLJInstaller();
        try (Connection connection = VYRDriver.connect(args[0])) {
          installer.jsqlPrep(connection, profile, 1, 1, 1, "", "A_SJProfile0", new byte[162],
              new int[1], new int[1], new int[1], new int[1], new int[1], new int[1], new int[1],
              new int[1], new int[0]);
          System.out.println("accepted");
        } catch (IllegalArgumentException e) {
          System.out.println("refused " + e.getMessage());
        }
        break;
      }
      default:
        throw new IllegalArgumentException(args[1]);
    }
  }
}
