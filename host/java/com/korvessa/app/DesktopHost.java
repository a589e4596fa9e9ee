package com.korvessa.app;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/**
 * Runs the app headless from its launch to the menu, printing each screen and each host call. With
 * a screenshot folder it saves a picture of each screen once it has settled, and one at the end.
 */
public final class DesktopHost {
  private static final String USAGE =
      "usage: DesktopHost <library> <asset root> <writable folder> <server state> [--online]"
          + " [--screenshots <folder>]";
  private static final String GOAL = "MenuScene";
  private static final int SCREEN_WIDTH = 1080;
  private static final int SCREEN_HEIGHT = 2340;
  private static final float FRAME_SECONDS = 1f / 60;
  private static final int FRAME_BUDGET = 600;
  /** A screen has settled this many frames after it starts: its first texts and pictures show. */
  private static final int SETTLE_FRAMES = 10;
  /** While saving pictures, the run stays this long on the menu before its last one. */
  private static final int FRAMES_AT_GOAL = 60;

  private DesktopHost() {}

  public static void main(String[] args) {
    boolean isValid = args.length >= 4;
    boolean isOnline = false;
    String screenshots = "";
    for (int i = 4; isValid && i < args.length; i++) {
      if (args[i].equals("--online")) {
        isOnline = true;
      } else if (args[i].equals("--screenshots") && i + 1 < args.length) {
        screenshots = args[++i];
      } else {
        isValid = false;
      }
    }
    String failure =
        isValid ? run(args[0], args[1], args[2], args[3], isOnline, screenshots) : USAGE;
    if (failure.isEmpty()) {
      System.out.println("The app reached the menu.");
    } else {
      System.err.println(failure);
      System.exit(1);
    }
  }

  /**
   * Gives the reason why the app did not reach the menu, or an empty text when it did. An empty
   * screenshot folder saves no pictures.
   */
  public static String run(
      String library,
      String assetRoot,
      String writableFolder,
      String state,
      boolean isOnline,
      String screenshotFolder) {
    if (!Files.isDirectory(Path.of(assetRoot))) return "There are no assets in " + assetRoot;
    ScreenshotFolder screenshots;
    try {
      System.load(Path.of(library).toAbsolutePath().toString());
      Files.createDirectories(Path.of(writableFolder));
      HostActivity.server = new SimulatedServer(Path.of(state));
      screenshots =
          screenshotFolder.isEmpty()
              ? ScreenshotFolder.none()
              : ScreenshotFolder.at(Path.of(screenshotFolder));
    } catch (IOException | NumberFormatException | UnsatisfiedLinkError error) {
      return "The host cannot start: " + error;
    }

    try {
      boolean isLaunched =
          HostActivity.engineStart(
              assetRoot, writableFolder, SCREEN_WIDTH, SCREEN_HEIGHT, isOnline);
      return isLaunched ? runFramesToMenu(screenshots) : "The app did not launch.";
    } finally {
      HostActivity.engineStop();
    }
  }

  private static String runFramesToMenu(ScreenshotFolder screenshots) {
    String screen = "";
    int framesOnScreen = 0;
    for (int frame = 0; frame < FRAME_BUDGET; frame++) {
      HostActivity.server.deliverAnswers();
      if (!HostActivity.engineRunFrame(FRAME_SECONDS)) return "The app ended on " + screen + ".";
      String shown = HostActivity.engineScreenName();
      if (!shown.equals(screen)) {
        System.out.println("screen: " + shown);
        framesOnScreen = 0;
      }
      screen = shown;
      framesOnScreen++;
      if (framesOnScreen == SETTLE_FRAMES) {
        String failure = screenshots.save(screen);
        if (!failure.isEmpty()) return failure;
      }
      boolean isDone = !screenshots.isSaving() || framesOnScreen == FRAMES_AT_GOAL;
      if (screen.equals(GOAL) && isDone) return screenshots.save(screen);
    }
    String failure = screenshots.save(screen);
    return failure.isEmpty()
        ? "The app is still on " + screen + " after " + FRAME_BUDGET + " frames."
        : failure;
  }
}
