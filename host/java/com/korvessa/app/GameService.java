package com.korvessa.app;

/**
 * What stands behind the host activity's calls: the simulated server of the sign-in run, or the
 * link to a game server. Its answers wait until the host delivers them between two frames.
 */
interface GameService {
  /** A host call of the library, by its method name, with its arguments. */
  void call(String method, Object[] arguments);

  /** Runs the answers that have arrived, on the thread that drives the frames. */
  void deliverAnswers();
}
