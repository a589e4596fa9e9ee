/*
 * Keeps the font files' paths in one place for sharing.
 */
#pragma once

inline constexpr char kPlainFont[] = "fonts/arial.ttf";
inline constexpr char kTitleFont[] = "fonts/UTM_Rockwell.ttf";
inline constexpr char kBrushFont[] = "fonts/Vbutlong.ttf";
