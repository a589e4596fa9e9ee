/*
 * Packs a move and a clock in minutes into one int, and unpacks it with the clock in seconds. Both
 * directions share the Field constants, which must match on both ends of the wire.
 */
#include "bridge/ShortMoveCode.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

namespace {

struct Field {
  int shift;
  std::uint32_t largest;

  std::uint32_t pack(int value) const { return static_cast<std::uint32_t>(value) << shift; }
  // The shift is unsigned because a column of 8 or more sets the top bit, which a signed shift
  // would spread downwards.
  int unpack(int code) const { return static_cast<std::uint32_t>(code) >> shift & largest; }
};

constexpr Field kFromCol{28, 15};
constexpr Field kFromRow{24, 15};
constexpr Field kToCol{20, 15};
constexpr Field kToRow{16, 15};
constexpr Field kMinutes{10, 63};
constexpr Field kThousandths{0, 1023};

}  // namespace

int ShortMoveCode::encode(const WireMove& move, float minutes) {
  assert(move.isOnBoard());
  // Written so that a time that is not a number becomes 0 too.
  const float time = minutes > 0 ? std::min(minutes, kMinutes.largest + 1.0f) : 0;
  // 12.5 minutes become 12 and 500, read back as 750 seconds. The upper limit of 64 becomes 63 and
  // 1000.
  const int whole = std::min<int>(static_cast<int>(time), kMinutes.largest);
  // 1000 thousandths do not carry into the minutes; they read back the same.
  const auto thousandths = static_cast<int>(std::lround((time - whole) * 1000.0f));
  return static_cast<int>(kFromCol.pack(move.fromCol) | kFromRow.pack(move.fromRow) |
                          kToCol.pack(move.toCol) | kToRow.pack(move.toRow) | kMinutes.pack(whole) |
                          kThousandths.pack(thousandths));
}

ShortMoveCode ShortMoveCode::decode(int code) {
  return {{kFromCol.unpack(code), kFromRow.unpack(code), kToCol.unpack(code), kToRow.unpack(code)},
          (kThousandths.unpack(code) / 1000.0f + kMinutes.unpack(code)) * 60.0f};
}
