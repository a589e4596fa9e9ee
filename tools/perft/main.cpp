/*
 * Checks the command line, sets up a board from the given position and prints its count to
 * standard output; complaints go to standard error. The exit code is 0 for a count, 1 when the
 * board or the position could not be set up, and 2 for wrong usage.
 */
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "board/BlindBoard.h"
#include "board/OnlineBoard.h"
#include "host/HeadlessSession.h"
#include "tools/perft/Fen.h"
#include "tools/perft/Perft.h"

namespace {

// Far more than can be counted in a lifetime, and far less than would overflow the stack.
constexpr int kMaxDepth = 20;
constexpr std::string_view kFaceDownFlag = "--face-down";

std::optional<int> parseDepth(std::string_view text) {
  // The -1 stays when from_chars() stores nothing. An empty text or a number too large for an int
  // does reach the end of the text, but then fails the range test; "4x" fails because parsing
  // stops before the x.
  int depth = -1;
  const char* end = text.data() + text.size();
  const bool isWholeText = std::from_chars(text.data(), end, depth).ptr == end;
  return isWholeText && depth >= 0 && depth <= kMaxDepth ? std::optional(depth) : std::nullopt;
}

template <class Board>
int count(const std::string& fen, int depth) {
  const auto board = Board::createWithSkin(1);
  if (!board) return 1;
  board->addAllPlayerHands();
  if (const std::string fault = setUpFromFen(*board, fen); !fault.empty()) {
    std::cerr << "xq-perft: bad position: " << fault << '\n';
    return 1;
  }
  std::cout << perft(*board, board->bottomHand(), depth) << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool isFaceDown = argc == 4 && argv[1] == kFaceDownFlag;
  const int first = isFaceDown ? 2 : 1;
  const auto depth = argc == first + 2 ? parseDepth(argv[first + 1]) : std::nullopt;
  if (!depth) {
    std::cerr << "usage: xq-perft [" << kFaceDownFlag << "] \"<ranks> <w|b>\" <depth from 0 to "
              << kMaxDepth << ">\n"
              << "  with " << kFaceDownFlag
              << ", a face-down piece is written [xy]: it moves as x and turns into y\n";
    return 2;
  }

  const HeadlessSession session;
  return isFaceDown ? count<BlindBoard>(argv[first], *depth)
                    : count<OnlineBoard>(argv[first], *depth);
}
