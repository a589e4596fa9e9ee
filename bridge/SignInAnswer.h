#pragma once

#include <string>

// The host's answer to the sign-in request, which completes the start-up: it fills the user's
// record, saves the settings, loads the texts, lets the loading screen go on, and fetches the
// avatar and the country when they are missing.
struct SignInAnswer {
  // Safe on any thread: a copy of the answer is applied on the engine thread in a later frame.
  void post() const;

  std::string name;
  std::string photoUrl;
  std::string userId;
  int wins = 0;
  int losses = 0;
  int elo = 0;
  // 1 asks a fresh install to start in Vietnamese.
  int languageFlag = 0;
};
