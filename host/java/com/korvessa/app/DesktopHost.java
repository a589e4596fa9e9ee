package com.korvessa.app;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/** Runs the app headless from its launch to the menu, printing each screen and each host call. */
public final class DesktopHost {
  private static final String USAGE =
      "usage: DesktopHost <library> <asset root> <writable folder> <server state> [--online]";
  private static final String GOAL = "MenuScene";
  private static final int SCREEN_WIDTH = 1080;
  private static final int SCREEN_HEIGHT = 2340;
  private static final float FRAME_SECONDS = 1f / 60;
  private static final int FRAME_BUDGET = 600;

  private DesktopHost() {}

  public static void main(String[] args) {
    boolean isOnline = args.length == 5 && args[4].equals("--online");
    String failure =
        args.length == 4 || isOnline ? run(args[0], args[1], args[2], args[3], isOnline) : USAGE;
    if (failure.isEmpty()) {
      System.out.println("The app reached the menu.");
    } else {
      System.err.println(failure);
      System.exit(1);
    }
  }

  /** Gives the reason why the app did not reach the menu, or an empty text when it did. */
  public static String run(
      String library, String assetRoot, String writableFolder, String state, boolean isOnline) {
    if (!Files.isDirectory(Path.of(assetRoot))) return "There are no assets in " + assetRoot;
    try {
      System.load(Path.of(library).toAbsolutePath().toString());
      Files.createDirectories(Path.of(writableFolder));
      HostActivity.server = new SimulatedServer(Path.of(state));
    } catch (IOException | NumberFormatException | UnsatisfiedLinkError error) {
      return "The host cannot start: " + error;
    }

    try {
      boolean isLaunched =
          HostActivity.engineStart(
              assetRoot, writableFolder, SCREEN_WIDTH, SCREEN_HEIGHT, isOnline);
      return isLaunched ? runFramesToMenu() : "The app did not launch.";
    } finally {
      HostActivity.engineStop();
    }
  }

  private static String runFramesToMenu() {
    String screen = "";
    for (int frame = 0; frame < FRAME_BUDGET; frame++) {
      HostActivity.server.deliverAnswers();
      if (!HostActivity.engineRunFrame(FRAME_SECONDS)) return "The app ended on " + screen + ".";
      String shown = HostActivity.engineScreenName();
      if (!shown.equals(screen)) System.out.println("screen: " + shown);
      screen = shown;
      if (screen.equals(GOAL)) return "";
    }
    return "The app is still on " + screen + " after " + FRAME_BUDGET + " frames.";
  }
}
