package COM.qor.vyr.sqlj;

import java.sql.Connection;
import java.util.IdentityHashMap;
import java.util.Map;
import sqlj.runtime.profile.EntryInfo;
import sqlj.runtime.profile.ProfileData;

/**
 * Installs an SQLJ profile: precompiles its statements into a package, writes the package's bind
 * file, and keeps what the run time needs to execute each entry.
 */
public class VYRSQLJInstaller {
  static {
    System.loadLibrary("jbind");
  }

  public static final int PROGRAM_ID_SIZE = 162;

  // The cursor options of a query entry.
  public static final int WITH_HOLD = 4;
  public static final int WITH_RETURN = 8;
  public static final int WITH_HOLD_AND_RETURN = 16;

  /** Set by the natives: the QUALIFIER option, and the names of SET CURRENT PACKAGESET. */
  public String qualifier;
  public String[] packageSetNames;

  private final Map<EntryInfo, String> updateColumns = new IdentityHashMap<>();
  private final Map<EntryInfo, Integer> withOptions = new IdentityHashMap<>();

  // What the last install found.
  public final byte[] programId = new byte[PROGRAM_ID_SIZE];
  public int[] callTypes, sections, statementCounts;
  public int[] statementKinds, variableCounts;
  public int[] usageCodes, describedTypes, precisions, scales;

  public static native int jsqlGetTotalStmts(ProfileData profile, int entryCount);

  public native int jsqlPrep(Connection connection, ProfileData profile, int entryCount,
      int statementCount, int hostVariableCount, String options, String profileName,
      byte[] programId, int[] callTypes, int[] sections, int[] statementCounts,
      int[] statementKinds, int[] variableCounts, int[] usageCodes, int[] describedTypes,
      int[] precisions, int[] scales);

  public static native String jsqlGetProcName(ProfileData profile, int entry, VYRIntHolder rc);

  public void setUpdateColumns(EntryInfo entry, String columns) {
    updateColumns.put(entry, columns);
  }

  public void setWithOptions(EntryInfo entry, int options) {
    withOptions.put(entry, options);
  }

  /** The columns of FOR UPDATE OF, or null for all. */
  public String getUpdateColumns(EntryInfo entry) {
    return updateColumns.get(entry);
  }

  public int getWITHBooleanOpts(EntryInfo entry) {
    return withOptions.getOrDefault(entry, 0);
  }

  /** Precompiles the profile. Returns 0, or -1 when the listing holds errors. */
  public int install(Connection connection, ProfileData profile, String options, String name) {
    int entries = profile.getEntryCount();
    int statements = jsqlGetTotalStmts(profile, entries);
    if (statements < 0) return statements;
    int hostVariables = profile.getParamTotal();
    callTypes = new int[entries];
    sections = new int[entries];
    statementCounts = new int[entries];
    statementKinds = new int[statements];
    variableCounts = new int[statements];
    usageCodes = new int[hostVariables];
    describedTypes = new int[hostVariables];
    precisions = new int[hostVariables];
    scales = new int[hostVariables];
    packageSetNames = new String[entries];
    return jsqlPrep(connection, profile, entries, statements, hostVariables, options, name,
        programId, callTypes, sections, statementCounts, statementKinds, variableCounts,
        usageCodes, describedTypes, precisions, scales);
  }
}
