#include "engine/platform/Log.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "host/HeadlessEngine.h"

namespace engine {
namespace {

// The HTTP workers log while the engine thread does. The sink here is not safe by itself: it
// counts the lines in a plain vector and notes when two calls overlap.
TEST(Logging, SinkTakesOneLineAtATimeFromSeveralThreads) {
  constexpr int kThreads = 4;
  constexpr int kLinesEach = 2000;
  std::vector<std::string> lines;
  std::atomic<int> inside{0};
  std::atomic<bool> overlapped{false};
  EngineSetup setup;
  setup.logSink = [&](const std::string& tag, const std::string& text) {
    if (inside.fetch_add(1) != 0) overlapped = true;
    lines.push_back(tag + text);
    inside.fetch_sub(1);
  };
  const HeadlessEngine engine(setup);

  std::vector<std::thread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([] {
      for (int line = 0; line < kLinesEach; ++line) log("worker", "line");
    });
  }
  for (int line = 0; line < kLinesEach; ++line) log("engine", "line");
  for (auto& thread : threads) thread.join();

  EXPECT_FALSE(overlapped);
  EXPECT_EQ(lines.size(), static_cast<std::size_t>((kThreads + 1) * kLinesEach));
}

}  // namespace
}  // namespace engine
