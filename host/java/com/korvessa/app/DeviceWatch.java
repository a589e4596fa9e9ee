package com.korvessa.app;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.TimeoutException;

/**
 * Waits for the devices of a run, each a process writing its output to a log file. A device that
 * ends well leaves the others playing; one that fails, or is killed, stops them all at once, since
 * its opponent would otherwise sit at the table until the time limit.
 */
final class DeviceWatch {
  /** A device's process and the file its output goes to. */
  record Device(String name, Process process, Path log) {}

  /** How many lines of a failed device's log its failure shows. */
  static final int LAST_LINES = 12;

  private DeviceWatch() {}

  /**
   * Returns once every device has ended, or at the first that failed, or after the limit; a
   * failure names the device and shows its log's last lines. No device runs on after the return.
   */
  static List<String> awaitAll(List<Device> devices, long limitMillis)
      throws IOException, InterruptedException {
    List<Device> running = new ArrayList<>(devices);
    long deadline = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(limitMillis);
    while (!running.isEmpty()) {
      CompletableFuture<?>[] exits =
          running.stream().map(device -> device.process().onExit()).toArray(CompletableFuture[]::new);
      try {
        CompletableFuture.anyOf(exits).get(Math.max(0, deadline - System.nanoTime()), TimeUnit.NANOSECONDS);
      } catch (TimeoutException error) {
        List<String> failures = new ArrayList<>();
        for (Device device : running) {
          failures.add(device.name() + " did not end in " + limitMillis / 60_000 + " min");
        }
        stop(running);
        return failures;
      } catch (ExecutionException error) {
        throw new IllegalStateException(error);
      }
      for (Device device : List.copyOf(running)) {
        if (device.process().isAlive()) continue;
        running.remove(device);
        int code = device.process().exitValue();
        if (code == 0) continue;
        stop(running);
        String others =
            running.isEmpty()
                ? ""
                : "; stopped " + String.join(", ", running.stream().map(Device::name).toList());
        return List.of(device.name() + " ended with exit code " + code + others
            + ". The last lines of " + device.log() + ":\n" + lastLines(device.log()));
      }
    }
    return List.of();
  }

  private static void stop(List<Device> devices) throws InterruptedException {
    for (Device device : devices) device.process().destroyForcibly();
    for (Device device : devices) device.process().waitFor();
  }

  private static String lastLines(Path log) throws IOException {
    // The library's own log lines share the file; a byte that is not UTF-8 must not hide the rest.
    List<String> lines = List.of(new String(Files.readAllBytes(log), StandardCharsets.UTF_8).split("\n"));
    StringBuilder text = new StringBuilder();
    for (String line : lines.subList(Math.max(0, lines.size() - LAST_LINES), lines.size())) {
      text.append("  ").append(line).append('\n');
    }
    return text.toString();
  }
}
