#pragma once

#include <cstdint>

// Positions whose perft counts are published, for the tests and the benchmarks.
struct PublishedCount {
  const char* fen;
  std::uint64_t leaves[4];  // At depths 1 to 4.
};

inline constexpr PublishedCount kPublishedCounts[] = {
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", {44, 1920, 79666, 3290240}},
    {"r1ea1a3/4kh3/2h1e4/pHp1p1p1p/4c4/6P2/P1P2R2P/1CcC5/9/2EAKAE2 w", {38, 1128, 43929, 1339047}},
    {"1ceak4/9/h2a5/2p1p3p/5cp2/2h2H3/6PCP/3AE4/2C6/3A1K1H1 w", {7, 281, 8620, 326201}},
    {"5a3/3k5/3aR4/9/5r3/5h3/9/3A1A3/5K3/2EC2E2 w", {25, 424, 9850, 202884}},
};

// The start position of the face-down game with every piece face down and turning into the piece
// of its own start square: its counts are the normal game's (those of the first position above).
inline constexpr const char* kFaceDownStart =
    "[rr][nn][bb][aa]k[aa][bb][nn][rr]/9/1[cc]5[cc]1/[pp]1[pp]1[pp]1[pp]1[pp]/9/9/"
    "[PP]1[PP]1[PP]1[PP]1[PP]/1[CC]5[CC]1/9/[RR][NN][BB][AA]K[AA][BB][NN][RR] w";
