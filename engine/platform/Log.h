#pragma once

#include <functional>
#include <string>

namespace engine {

using LogSink = std::function<void(const std::string& tag, const std::string& text)>;

// Writes one line to the engine's sink, or to the standard error stream while no engine runs. Any
// thread may log while the engine runs: the sink takes one line at a time.
void log(const std::string& tag, const std::string& text);

void writeToStandardError(const std::string& tag, const std::string& text);

}  // namespace engine
