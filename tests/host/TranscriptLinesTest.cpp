/*
 * Runs one Java case on how transcripts name event arguments, which passes by returning an empty
 * text.
 */
#include "tests/host/JvmTest.h"

namespace {

using Transcript = JvmTest;

TEST_F(Transcript, NamesTheArgumentsOfTheHostsEventsAsTheEntryPointsDeclareThem) {
  EXPECT_EQ(engine::host().askText("com/korvessa/app/TranscriptLines",
                                   "namesTheArgumentsOfTheHostsEvents"),
            "");
}

}  // namespace
