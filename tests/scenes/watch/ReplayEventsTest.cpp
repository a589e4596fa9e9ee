/*
 * Compares the full sequence of analytics events of a replay for the normal and the face-down
 * variant. The test stores a game and sets the history mode, then watchToTheEnd drives the
 * matching screen through start, pause, resume and result. Events are gathered after each stage
 * and appended, so their order is the order in which they were logged.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/UserModel.h"
#include "popups/GameFinishPopUp.h"
#include "scenes/watch/BlindHistoryWatchScene.h"
#include "scenes/watch/HistoryWatchScene.h"
#include "tests/scenes/watch/HistoryTest.h"

namespace {

using testing::ElementsAre;

constexpr char kNormalGame[] = "1,1/3/2024,2,1,Ann,724279674246";
constexpr char kFaceDownGame[] = "1,1/3/2024,5,1,Ann,12197770,602065641125646,625445201106666";

// The analytics events of a replay watched to its end with one pause, for both variants.
class ReplayEvents : public HistoryTest {
 protected:
  // Opens the only stored game, pauses during the first flight, resumes once it landed and lets
  // the replay run to its result; the events logged on the way, in their order.
  template <class Replay>
  std::vector<std::string> watchToTheEnd() {
    openList();
    openRow(0);
    Replay* replay = findMainLayer<Replay>();
    // A function that returns a value cannot use the ASSERT macros, so each failed stage returns a
    // text that the caller's comparison will reject and print.
    if (!replay) return {"no replay"};
    const auto isFlying = [replay] { return replay->getBoard()->getPieceFlying(); };
    std::vector<std::string> events;
    const auto collect = [&] {
      for (const std::string& call : host().take()) {
        // rfind with position 0 matches at the start alone. Other host calls, such as the one for
        // the advert, are left out.
        if (call.rfind("logEventWithFirebase(", 0) == 0) events.push_back(call);
      }
    };
    collect();
    if (!runUntil("the first flight", isFlying)) return {"no flight"};
    tap(*replay->playButton());
    collect();
    // The resume has to wait for the landing, as a tap during the flight would be ignored and its
    // event would be missing.
    if (!runUntil("the paused landing", [&] { return !isFlying(); })) return {"no landing"};
    tap(*replay->playButton());
    collect();
    if (!runUntil(
            "the result",
            [replay] { return replay->childNamed(GameFinishPopUp::kNodeName) != nullptr; }, 1200))
      return {"no result"};
    collect();
    return events;
  }
};

TEST_F(ReplayEvents, StartPauseResumeAndTheEndAreLoggedUnderEachVariantsNames) {
  const struct {
    const char* label;
    bool isFaceDown;
    const char* started;
    const char* resumed;
    const char* watchedToEnd;
  } cases[] = {
      {"normal", false, "watch_history_game", "resume_watching_game", "watch_historygame_til_end"},
      {"face-down", true, "watch_history_blindgame", "resume_watching_blindgame",
       "watch_blindhistory_til_end"},
  };
  const auto event = [](const std::string& name) {
    return "logEventWithFirebase(\"" + name + "\")";
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.isFaceDown) {
      storeFaceDownGames({kFaceDownGame});
      UserModel::getInstance()->setHistoryMode(HISTORY_BLIND_CHESS);
    } else {
      storeGames({kNormalGame});
      UserModel::getInstance()->setHistoryMode(HISTORY_CHESS);
    }
    // The pause event has one name for both variants; the other three differ.
    EXPECT_THAT(
        c.isFaceDown ? watchToTheEnd<BlindHistoryWatchScene>() : watchToTheEnd<HistoryWatchScene>(),
        ElementsAre(event(c.started), event("pause_watching_game"), event(c.resumed),
                    event(c.watchedToEnd)));
  }
}

}  // namespace
