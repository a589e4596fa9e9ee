#pragma once

#include <string>

class UserModel;

// The settings document: one JSON object, always written whole. It is stamped with the day it was
// written, and the daily gift is due on any other day.
class UserSaveData {
 public:
  static constexpr char kStoreKey[] = "SAVE_DATA";

  static std::string freshInstall();
  static std::string write(const UserModel& model);
  // Overwrites the stored fields of the model, but only adds to its follow list.
  static void read(const std::string& document, UserModel& model);
};
