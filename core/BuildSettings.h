#pragma once

// Values chosen when the library is built; cmake/BuildSettings.cmake describes them.
namespace buildSettings {

extern const char kHostClassPath[];
extern const char* const kGeoHosts[3];
extern const char kStorePageAddress[];
// A secret: never log or show it. Empty when the build has none.
extern const char kAvatarAccessToken[];

}  // namespace buildSettings
