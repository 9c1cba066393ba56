package sqlj.runtime.profile;

/** The statements of one translated program, in the order of its source. */
public class ProfileData {
  private final String sourceFile;
  private final EntryInfo[] entries;

  public ProfileData(String sourceFile, EntryInfo... entries) {
    this.sourceFile = sourceFile;
    this.entries = entries;
  }

  public String getSourceFile() {
    return sourceFile;
  }

  public int getEntryCount() {
    return entries.length;
  }

  public EntryInfo getEntryInfo(int index) {
    return entries[index];
  }

  /** The number of host variables of all entries. */
  public int getParamTotal() {
    int total = 0;
    for (EntryInfo entry : entries) total += entry.getParamCount();
    return total;
  }
}
