package COM.qor.vyr.sqlj;

import java.io.FileNotFoundException;
import java.io.PrintWriter;
import sqlj.runtime.profile.EntryInfo;
import sqlj.runtime.profile.ProfileData;

/**
 * What an install found, in the file that the stand-in's SQLJ run time (vyrsqljrun) reads: one
 * line for each list, and the entries' texts and procedure names.
 */
public final class VYRInstallRecord {
  private VYRInstallRecord() {}

  public static void write(String path, VYRSQLJInstaller installer, ProfileData profile)
      throws FileNotFoundException {
    try (PrintWriter record = new PrintWriter(path)) {
      record.println("programId " + join(installer.programId));
      record.println("callTypes " + join(installer.callTypes));
      record.println("sections " + join(installer.sections));
      record.println("statementCounts " + join(installer.statementCounts));
      record.println("statementKinds " + join(installer.statementKinds));
      record.println("variableCounts " + join(installer.variableCounts));
      record.println("usageCodes " + join(installer.usageCodes));
      int[] roles = new int[profile.getEntryCount()];
      for (int i = 0; i < roles.length; i++) {
        EntryInfo entry = profile.getEntryInfo(i);
        roles[i] = entry.getRole();
        record.println("sql " + i + " " + entry.getSQLString());
        if (roles[i] == EntryInfo.CALL) {
          VYRIntHolder found = new VYRIntHolder();
          record.println("procedure " + i + " "
              + VYRSQLJInstaller.jsqlGetProcName(profile, i, found));
        }
      }
      record.println("roles " + join(roles));
    }
  }

  public static String join(int[] values) {
    StringBuilder text = new StringBuilder();
    for (int value : values) text.append(text.length() == 0 ? "" : ",").append(value);
    return text.toString();
  }

  /** Java's bytes are signed, and go as they are. */
  public static String join(byte[] values) {
    StringBuilder text = new StringBuilder();
    for (byte value : values) text.append(text.length() == 0 ? "" : ",").append(value);
    return text.toString();
  }
}
