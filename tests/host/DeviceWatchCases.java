package com.korvessa.app;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;

/**
 * Devices that end while others still run, as processes of the shell; each method gives "" when
 * the watch did what it should, else what went wrong.
 */
final class DeviceWatchCases {
  private static final long LIMIT_MILLIS = 60_000;

  private DeviceWatchCases() {}

  private static DeviceWatch.Device start(Path folder, String name, String script)
      throws IOException {
    Path log = folder.resolve(name + ".log");
    Process process =
        new ProcessBuilder("sh", "-c", script)
            .redirectErrorStream(true)
            .redirectOutput(log.toFile())
            .start();
    return new DeviceWatch.Device(name, process, log);
  }

  /** A device that dies stops one that would play on for good, and the failure names it. */
  static String aDeviceThatDiesStopsTheOthers() {
    try {
      Path folder = Files.createTempDirectory("device-watch");
      DeviceWatch.Device survivor = start(folder, "first", "exec sleep 3600");
      DeviceWatch.Device spectator = start(folder, "spectator", "exit 0");
      DeviceWatch.Device dying =
          start(folder, "second", "echo screen: MenuScene; echo the last words; kill -9 $$");
      List<String> failures =
          DeviceWatch.awaitAll(List.of(survivor, spectator, dying), LIMIT_MILLIS);
      if (survivor.process().isAlive()) return "the first device still runs";
      if (failures.size() != 1) return "failures: " + failures;
      String failure = failures.get(0);
      boolean isNamed =
          failure.startsWith("second ended with exit code 137; stopped first.")
              && failure.contains("  screen: MenuScene\n  the last words\n");
      return isNamed ? "" : "the failure reads: " + failure;
    } catch (IOException | InterruptedException error) {
      return "the devices cannot run: " + error;
    }
  }

  /** Devices that end well, one after the other, are no failure. */
  static String devicesThatEndWellAreNoFailure() {
    try {
      Path folder = Files.createTempDirectory("device-watch");
      List<String> failures =
          DeviceWatch.awaitAll(
              List.of(start(folder, "first", "exit 0"), start(folder, "second", "exit 0")),
              LIMIT_MILLIS);
      return failures.isEmpty() ? "" : "failures: " + failures;
    } catch (IOException | InterruptedException error) {
      return "the devices cannot run: " + error;
    }
  }
}
