#pragma once

#include <functional>
#include <vector>

class PluginHelper;

struct HostCallCase {
  std::function<void(PluginHelper&)> call;
  // What the host must receive last, as RecordingHost describes it, and with which signature.
  const char* received;
  const char* signature;
};

// One row for each way of reaching the host. The inline banners must be switched on.
std::vector<HostCallCase> hostCallTable();
