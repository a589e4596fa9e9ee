import com.korvessa.app.HostActivity;
import java.lang.ref.Reference;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.ByteBuffer;
import java.util.Arrays;
import java.util.List;

/** The Java side of the JNI tests. */
public final class Probe {
  private static String seen = "";

  public static void take(int number, float real, boolean flag, String text) {
    seen = number + " " + real + " " + flag + " " + text + " " + text.codePoints().count();
  }

  public static String seen() {
    return seen;
  }

  public static int twice(int number) {
    return 2 * number;
  }

  public static boolean yes() {
    return true;
  }

  public static long big() {
    return 1L << 40;
  }

  public static String nothing() {
    return null;
  }

  public static int fail() {
    throw new IllegalStateException();
  }

  /** Calls the loaded library's entry points, but for the start, with zeros and nulls. */
  public static int callEveryEntryPoint() throws ReflectiveOperationException {
    int calls = 0;
    for (var method : HostActivity.class.getDeclaredMethods()) {
      boolean isNative = Modifier.isNative(method.getModifiers());
      if (!isNative || method.getName().equals("engineStart")) continue;
      method.setAccessible(true);
      method.invoke(
          null,
          Arrays.stream(method.getParameterTypes())
              .map(
                  type ->
                      type == boolean.class ? (Object) false : type.isPrimitive() ? (Object) 0 : null)
              .toArray());
      calls++;
    }
    return calls;
  }

  /**
   * By how many kB the loaded library's count of the memory in use grows while the given kB are
   * held outside the Java heap, with the app started.
   */
  public static int memoryInUseGrowth(
      String library, String assetRoot, String writableFolder, int kilobytes)
      throws ReflectiveOperationException {
    System.load(library);
    Method start =
        HostActivity.class.getDeclaredMethod(
            "engineStart", String.class, String.class, int.class, int.class, boolean.class);
    Method inUse = HostActivity.class.getDeclaredMethod("engineMemoryInUse");
    Method stop = HostActivity.class.getDeclaredMethod("engineStop");
    for (Method method : List.of(start, inUse, stop)) method.setAccessible(true);
    start.invoke(null, assetRoot, writableFolder, 1080, 2340, false);
    try {
      long before = (long) inUse.invoke(null);
      ByteBuffer held = ByteBuffer.allocateDirect(kilobytes * 1024);
      long during = (long) inUse.invoke(null);
      Reference.reachabilityFence(held);
      return (int) ((during - before) / 1024);
    } finally {
      stop.invoke(null);
    }
  }
}
