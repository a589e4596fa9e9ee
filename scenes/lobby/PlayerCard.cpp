/*
 * Fills the card from a throwaway record before attaching it, and finds it later under the same
 * node name.
 */
#include "scenes/lobby/PlayerCard.h"

#include "core/ChessUser.h"

namespace {

constexpr int kCardZOrder = 999;

}  // namespace

OtherProfilePopUp* openPlayerCard(engine::Node& screen, const std::string& uid,
                                  const std::string& name) {
  OtherProfilePopUp* card = OtherProfilePopUp::create();
  if (!card) return nullptr;
  card->setOtherUid(uid);
  // This record ends with the function, so the card may not keep a pointer to it.
  ChessUser record;
  record.setName(name);
  card->loadLayer(&record, nullptr);
  card->hideNextBtn();
  card->startLoading();
  screen.attachNamed(card, OtherProfilePopUp::kNodeName, kCardZOrder);
  return card;
}

OtherProfilePopUp* shownPlayerCard(const engine::Node& screen) {
  return screen.childNamed<OtherProfilePopUp>(OtherProfilePopUp::kNodeName);
}
