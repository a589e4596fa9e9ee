import com.korvessa.app.HostActivity;
import java.lang.reflect.Modifier;
import java.util.Arrays;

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
}
