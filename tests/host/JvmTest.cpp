#include "tests/host/JvmTest.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "engine/platform/JniTransport.h"

// The VM uses segmentation faults for its own ends, and never frees what it allocates itself.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
  return "handle_segv=0";
}
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
  return "leak:os::malloc\nleak:os::realloc\nleak:libjimage.so\nleak:libzip.so\nleak:libjava.so\n";
}

namespace {

jint failOnVmOutput(FILE*, const char* format, va_list arguments) {
  char text[1024];
  const int length = std::vsnprintf(text, sizeof text, format, arguments);
  ADD_FAILURE() << "the Java VM says: " << text;
  return length;
}

JavaVM& processVm() {
  JavaVM* vm = nullptr;
  jsize count = 0;
  if (JNI_GetCreatedJavaVMs(&vm, 1, &count) == JNI_OK && count == 1) return *vm;

  char classPath[] = "-Djava.class.path=" CLASS_PATH;
  char checks[] = "-Xcheck:jni";
  char noSharedStatistics[] = "-XX:-UsePerfData";
  char outputHook[] = "vfprintf";
  JavaVMOption options[] = {{classPath, nullptr},
                            {checks, nullptr},
                            {noSharedStatistics, nullptr},
                            {outputHook, reinterpret_cast<void*>(failOnVmOutput)}};
  JavaVMInitArgs arguments{JNI_VERSION_10, std::size(options), options, JNI_FALSE};
  // The VM would announce options from the environment, which would count as a warning.
  unsetenv("JAVA_TOOL_OPTIONS");
  unsetenv("_JAVA_OPTIONS");
  void* env = nullptr;
  if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK) std::abort();
  return *vm;
}

engine::EngineSetup setupWithVm(std::vector<std::string>& logLines) {
  engine::EngineSetup setup;
  setup.host = std::make_shared<engine::JniTransport>(processVm());
  setup.logSink = [&logLines](const auto&, const std::string& text) { logLines.push_back(text); };
  return setup;
}

}  // namespace

JvmTest::JvmTest() : session_(setupWithVm(logLines_)) {}
