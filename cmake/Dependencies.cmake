# The libraries of the engine and the game; scripts/packages.txt lists their Debian packages.

find_package(CURL REQUIRED)
find_package(Freetype REQUIRED)
find_package(PNG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(DRAWING REQUIRED IMPORTED_TARGET cairo pixman-1)
pkg_check_modules(RAPIDJSON REQUIRED IMPORTED_TARGET RapidJSON)
pkg_check_modules(TURBOJPEG REQUIRED IMPORTED_TARGET libturbojpeg)

# The compiler, the headers and the VM must come from one JDK, whatever else the machine has.
file(GLOB debian_jdk /usr/lib/jvm/java-17-openjdk-*)
set(JAVA_HOME "${debian_jdk}" CACHE PATH "The JDK to build with")
find_package(Java 17 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
include(UseJava)
set(CMAKE_JAVA_COMPILE_FLAGS -encoding UTF-8 -Xlint:all,-path -Werror)
