#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "board/OnlineBoard.h"
#include "host/HeadlessSession.h"
#include "tools/perft/Fen.h"
#include "tools/perft/Perft.h"

namespace {

// Far more than can be counted in a lifetime, and far less than would overflow the stack.
constexpr int kMaxDepth = 20;

std::optional<int> parseDepth(std::string_view text) {
  int depth = -1;
  const char* end = text.data() + text.size();
  const bool isWholeText = std::from_chars(text.data(), end, depth).ptr == end;
  return isWholeText && depth >= 0 && depth <= kMaxDepth ? std::optional(depth) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  const auto depth = argc == 3 ? parseDepth(argv[2]) : std::nullopt;
  if (!depth) {
    std::cerr << "usage: xq-perft \"<ranks> <w|b>\" <depth from 0 to " << kMaxDepth << ">\n";
    return 2;
  }

  const HeadlessSession session;
  const auto board = OnlineBoard::createWithSkin(1);
  if (!board) return 1;
  board->addAllPlayerHands();
  if (const std::string fault = setUpFromFen(*board, argv[1]); !fault.empty()) {
    std::cerr << "xq-perft: bad position: " << fault << '\n';
    return 1;
  }
  std::cout << perft(*board, board->bottomHand(), *depth) << '\n';
  return 0;
}
