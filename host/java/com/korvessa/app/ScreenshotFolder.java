package com.korvessa.app;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/** Saves pictures of the screens of a run into one folder, named by their order and screen. */
final class ScreenshotFolder {
  private final Path folder;
  private int count = 0;

  private ScreenshotFolder(Path folder) {
    this.folder = folder;
  }

  /** A folder that saves nothing, for a run without pictures. */
  static ScreenshotFolder none() {
    return new ScreenshotFolder(null);
  }

  static ScreenshotFolder at(Path folder) throws IOException {
    return new ScreenshotFolder(Files.createDirectories(folder.toAbsolutePath()));
  }

  boolean isSaving() {
    return folder != null;
  }

  /** Saves the running screen and prints where; gives the reason when it cannot, else "". */
  String save(String screen) {
    if (!isSaving()) return "";
    count++;
    String name = String.format("%02d-%s.png", count, screen.isEmpty() ? "NoScreen" : screen);
    Path file = folder.resolve(name);
    if (!HostActivity.engineScreenshot(file.toString())) return "Cannot save " + file + ".";
    System.out.println("screenshot: " + file);
    return "";
  }
}
