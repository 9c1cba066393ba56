package COM.qor.vyr.sqlj;

/** An int that a native method hands back beside its result. */
public class VYRIntHolder {
  public int value;
}
