#include "tests/host/JvmTest.h"

namespace {

using ProbeEntryPoints = JvmTest;

// Under the sanitizers the allocator is theirs, not the C library's. The VM's own threads allocate
// and free meanwhile, so the block is large and the count may fall short of it by a little.
TEST_F(ProbeEntryPoints, MemoryInUseCountsABlockHeldOutsideTheJavaHeap) {
  constexpr int kHeldKilobytes = 64 * 1024;
  const int grown = engine::host().askInt("Probe", "memoryInUseGrowth",
                                          {std::string(GAME_LIBRARY), session_.setup().assetRoot,
                                           engine::files().writableFolder(), kHeldKilobytes});
  EXPECT_GE(grown, kHeldKilobytes - 8 * 1024);
  EXPECT_THAT(logLines(), testing::IsEmpty());
}

}  // namespace
