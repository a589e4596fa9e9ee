/*
 * Renders a chat line and the bar beside it as strings, either at one moment or sampled over time.
 * The bar is looked up by name on the line's parent at each call, so its removal shows up as
 * "gone". The line itself is held by reference and has to outlive the sampling.
 */
#include "tests/support/ChatLines.h"

#include <cstdio>

namespace {

std::string partOf(const engine::Node& node) {
  char text[160];
  std::snprintf(text, sizeof text, "'%s' z%d g%g (%g,%g) @(%.1f,%.1f)", node.name().c_str(),
                node.zOrder(), node.globalZOrder(), node.anchor().x, node.anchor().y,
                node.position().x, node.position().y);
  return text;
}

engine::Node* barOf(const engine::Label& line, const std::string& barName) {
  return line.parent() ? line.parent()->childNamed(barName) : nullptr;
}

}  // namespace

std::string describeChatLine(const engine::Label& line, const std::string& barName) {
  const engine::Color colour = line.textColor();
  char look[96];
  std::snprintf(look, sizeof look, " rgb(%d,%d,%d) ", colour.red, colour.green, colour.blue);
  std::string out = "line " + line.fontFile() + " " +
                    std::to_string(static_cast<int>(line.fontSize())) + look + partOf(line);
  const engine::Node* bar = barOf(line, barName);
  if (!bar) return out + " | no bar";
  char scale[96];
  std::snprintf(scale, sizeof scale, " %.3f x %.3f of the line",
                bar->scale().x * bar->size().width / line.size().width,
                bar->scale().y * bar->size().height / line.size().height);
  return out + " | bar " + partOf(*bar) + scale;
}

std::string chatLineState(const engine::Label& line, const std::string& barName) {
  const int opacity = line.opacity();
  // The line has a separate word for opacity 0; a bar at 0 that is still attached reads "fading".
  std::string out = std::string("line ") + (opacity == 255 ? "shown"
                                            : opacity == 0 ? "faded"
                                                           : "fading");
  const engine::Node* bar = barOf(line, barName);
  return out + ", bar " + (!bar ? "gone" : bar->opacity() == 255 ? "shown" : "fading");
}

std::string chatLineTimeline(const engine::Label& line, const std::string& barName,
                             const std::function<void(int)>& step, const std::vector<int>& waits) {
  std::string states;
  for (int frames : waits) {
    step(frames);
    states += (states.empty() ? "" : "; ") + chatLineState(line, barName);
  }
  return states;
}

std::vector<std::string> eachChatLineSeen(
    const std::function<const engine::Label*(const std::string& text)>& send,
    const std::string& barName, const std::function<void(int)>& step) {
  std::vector<std::string> seen;
  for (const char* text : {"hi", "a line of chat that is longish",
                           "a much longer line of chat that reaches over most of the screen"}) {
    const engine::Label* line = send(text);
    // A missing line discards what was gathered so far and returns the one message, so a
    // comparison shows the cause.
    if (!line) return {std::string("no line for ") + text};
    seen.push_back(describeChatLine(*line, barName));
    // The samples fall at frames 118, 122, 178, 182, 238, 242 and 272, two frames either side of
    // 120, 180 and 240. Each text is followed to the end before the next is sent.
    seen.push_back(chatLineTimeline(*line, barName, step, {118, 4, 56, 4, 56, 4, 30}));
  }
  return seen;
}
