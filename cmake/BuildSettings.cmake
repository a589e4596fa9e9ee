# The settings of a build. Give them as -DNAME=value; they reach the code as core/BuildSettings.h.

set(HOST_CLASS_PATH "com/korvessa/app/HostActivity" CACHE STRING
  "JNI class path of the host activity")
set(GEO_HOST_0 "freeipapi.com" CACHE STRING "First IP-geolocation service, asked at /api/json")
set(GEO_HOST_1 "ipapi.co" CACHE STRING "Second IP-geolocation service, asked at /json/")
set(GEO_HOST_2 "ipinfo.io" CACHE STRING "Third IP-geolocation service, asked at /json")
set(STORE_PAGE_ADDRESS "https://play.google.com/store/apps/details?id=com.korvessa.app" CACHE STRING
  "The app's page in the store, which the menu's Rate button opens")
set(AVATAR_ACCESS_TOKEN "" CACHE STRING
  "Secret for the avatar request: <16-digit app id>|<32 hexadecimal digits>. Never commit it.")

# The token goes into a generated file rather than onto a command line, which build logs show.
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.cpp.in BuildSettings.cpp @ONLY)
set(BUILD_SETTINGS_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/BuildSettings.cpp)

# The start of every native entry point's symbol, by the JNI naming rule.
string(REPLACE "_" "_1" HOST_SYMBOL_PREFIX "${HOST_CLASS_PATH}")
string(REPLACE "/" "_" HOST_SYMBOL_PREFIX "Java_${HOST_SYMBOL_PREFIX}_")
