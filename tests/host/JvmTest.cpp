#include "tests/host/JvmTest.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "engine/platform/JniTransport.h"

// The VM uses segmentation faults for its own ends, and never frees what it allocates itself.
// Stacks are cut to the allocating function, so that a leak of ours is not excused for having Java
// below it.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
  return "handle_segv=0:malloc_context_size=2";
}
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
  return "leak:libjvm.so\nleak:libjimage.so\nleak:libzip.so\nleak:libjava.so\n";
}

namespace {

jint failOnVmOutput(FILE*, const char* format, va_list arguments) {
  char text[1024];
  const int length = std::vsnprintf(text, sizeof text, format, arguments);
  ADD_FAILURE() << "the Java VM says: " << text;
  return length;
}

JavaVM* runningVm() {
  JavaVM* vm = nullptr;
  jsize count = 0;
  return JNI_GetCreatedJavaVMs(&vm, 1, &count) == JNI_OK && count == 1 ? vm : nullptr;
}

// The VM's threads must end before the process's static objects do.
class VmShutdown : public testing::Environment {
  void TearDown() override {
    if (JavaVM* vm = runningVm()) vm->DestroyJavaVM();
  }
};
const auto* const kVmShutdown = testing::AddGlobalTestEnvironment(new VmShutdown);

JavaVM& processVm() {
  JavaVM* vm = runningVm();
  if (vm) return *vm;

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

engine::EngineSetup setupWithVm(LogRecorder& log) {
  engine::EngineSetup setup;
  setup.host = std::make_shared<engine::JniTransport>(processVm());
  setup.logSink = log.sink();
  return setup;
}

}  // namespace

JvmTest::JvmTest() : session_(setupWithVm(log_)) {}
