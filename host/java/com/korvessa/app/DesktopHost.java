package com.korvessa.app;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Map;

/**
 * Runs the app headless from its launch to the menu, printing each screen and each host call. With
 * a screenshot folder it saves a picture of each screen once it has settled, and one at the end.
 * With an area it then taps that area's button on the menu, as a player would, and runs on until
 * the area's screen shows.
 */
public final class DesktopHost {
  private static final String USAGE =
      "usage: DesktopHost <library> <asset root> <writable folder> <server state> [--online]"
          + " [--screenshots <folder>] [--area chess|watch|private]\n"
          + "   or: DesktopHost <library> <asset root> <writable folder> - --server <port>"
          + " --account <id,name,wins,losses,elo> --games <file> (--play chess|blind,... | --watch"
          + " | --soak <games>) [--screenshots <folder>]\n"
          + "   or: DesktopHost <library> <asset root> <writable folder> - --tour <folder>";
  private static final String MENU = "MenuScene";
  static final int SCREEN_WIDTH = 1080;
  static final int SCREEN_HEIGHT = 2340;
  static final float FRAME_SECONDS = 1f / 60;
  private static final int FRAME_BUDGET = 600;
  /** A screen has settled this many frames after it starts: its first texts and pictures show. */
  static final int SETTLE_FRAMES = 10;
  /** While saving pictures, the run stays this long on the menu before its last one. */
  private static final int FRAMES_AT_GOAL = 60;

  /** Where the menu shows an area's button on this screen, in pixels, and the screen it opens. */
  private record Area(float x, float y, String screen) {}

  private static final Map<String, Area> AREAS =
      Map.of(
          "chess", new Area(313.5f, 897, "OnlineScene"),
          "watch", new Area(660.75f, 1197, "SelectRoomScene"),
          "private", new Area(313.5f, 1197, "PrivateRoomScene"));

  private DesktopHost() {}

  public static void main(String[] args) {
    if (args.length == 6 && args[4].equals("--tour") && !args[3].equals("-")) {
      ScreenTour.runOne(args[0], args[1], args[2], args[3], args[5]);
      return;
    }
    if (args.length == 6 && args[3].equals("-") && args[4].equals("--tour")) {
      String failure = ScreenTour.run(args[0], args[1], args[2], args[5]);
      if (!failure.isEmpty()) {
        System.err.println(failure);
        System.exit(1);
      }
      return;
    }
    if (Arrays.asList(args).contains("--server")) {
      String failure = DeviceRun.main(args);
      if (!failure.isEmpty()) {
        System.err.println(failure.equals("usage") ? USAGE : failure);
        System.exit(1);
      }
      return;
    }
    boolean isValid = args.length >= 4;
    boolean isOnline = false;
    String screenshots = "";
    String area = "";
    for (int i = 4; isValid && i < args.length; i++) {
      if (args[i].equals("--online")) {
        isOnline = true;
      } else if (args[i].equals("--screenshots") && i + 1 < args.length) {
        screenshots = args[++i];
      } else if (args[i].equals("--area") && i + 1 < args.length && AREAS.containsKey(args[i + 1])) {
        area = args[++i];
      } else {
        isValid = false;
      }
    }
    String failure =
        isValid ? run(args[0], args[1], args[2], args[3], isOnline, screenshots, area) : USAGE;
    if (failure.isEmpty()) {
      System.out.println(area.isEmpty() ? "The app reached the menu." : "The app opened " + area + ".");
    } else {
      System.err.println(failure);
      System.exit(1);
    }
  }

  /**
   * Gives the reason why the app did not reach the menu, or the area's screen, or an empty text
   * when it did. An empty screenshot folder saves no pictures; an empty area stops at the menu.
   */
  public static String run(
      String library,
      String assetRoot,
      String writableFolder,
      String state,
      boolean isOnline,
      String screenshotFolder,
      String area) {
    if (!Files.isDirectory(Path.of(assetRoot))) return "There are no assets in " + assetRoot;
    ScreenshotFolder screenshots;
    SimulatedServer server;
    try {
      System.load(Path.of(library).toAbsolutePath().toString());
      Files.createDirectories(Path.of(writableFolder));
      server = new SimulatedServer(Path.of(state), isOnline);
      HostActivity.server = server;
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
      return isLaunched
          ? runFrames(server, screenshots, AREAS.get(area))
          : "The app did not launch.";
    } finally {
      HostActivity.engineStop();
    }
  }

  private static String runFrames(SimulatedServer server, ScreenshotFolder screenshots, Area area) {
    String goal = area == null ? MENU : area.screen();
    String screen = "";
    int framesOnScreen = 0;
    for (int frame = 0; frame < FRAME_BUDGET; frame++) {
      server.deliverAnswers();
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
        if (area != null && screen.equals(MENU)) {
          System.out.println("tap: " + area.x() + ", " + area.y());
          HostActivity.engineTouch(0, area.x(), area.y());
          HostActivity.engineTouch(2, area.x(), area.y());
        }
      }
      boolean isDone = !screenshots.isSaving() || framesOnScreen == FRAMES_AT_GOAL;
      // A table counts once the server's opponent sits at it and the table has settled.
      boolean isSeated = !goal.equals("OnlineScene") || server.isOpponentSeated();
      if (screen.equals(goal) && isSeated && isDone) return screenshots.save(screen);
    }
    String failure = screenshots.save(screen);
    return failure.isEmpty()
        ? "The app is still on " + screen + " after " + FRAME_BUDGET + " frames."
        : failure;
  }
}
