/*
 * Shows a list that fills in two stages. Opening it builds the dimmed screen, the frame, an empty
 * scroll view and a spinner; the host's spectators then gather in two parallel vectors until a
 * short uid triggers the drawing of the rows. A tap on a row asks the host for the full profile
 * and puts a card on this layer under a fixed name. Later answers find the card by that name, so
 * those that come after it has closed are dropped.
 */
#include "popups/AudiencePopUp.h"

#include <algorithm>
#include <cstddef>

#include "bridge/PluginHelper.h"
#include "core/ChessUser.h"
#include "core/Fonts.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ClipBox.h"
#include "engine/widgets/Label.h"
#include "kit/Buttons.h"
#include "kit/HardKeyLayer.h"
#include "popups/OtherProfilePopUp.h"

namespace {

constexpr std::uint8_t kDimAlpha = 63;
// The host ends a batch with a uid this short; a row needs a longer one to open a card.
constexpr std::size_t kLongestEndMarker = 2;
// A uid of 3 bytes falls between the two limits: it is listed, but its row opens nothing.
constexpr std::size_t kShortestProfileUid = 4;

}  // namespace

AudiencePopUp* AudiencePopUp::create() { return finishCreate(new AudiencePopUp); }

// The layer is built before it is attached, so a list whose frame picture is missing never reaches
// the screen.
AudiencePopUp* AudiencePopUp::openOn(engine::Node& screen) {
  AudiencePopUp* list = create();
  if (!list || !list->loadLayer()) return nullptr;
  list->setGlobalZOrder(kGlobalZOrder);
  screen.attachNamed(list, kNodeName);
  return list;
}

// The frame must come before the scroll view and the spinner, which are both measured from it and
// attached to it.
bool AudiencePopUp::loadLayer() {
  attach(HardKeyLayer::create(this));
  dimLayer_ = engine::ColorLayer::create({0, 0, 0, kDimAlpha});
  attach(dimLayer_.get());
  if (!addFrame()) return false;
  addScrollView();
  startLoading();
  return true;
}

// Name and uid are pushed together, so one index means the same spectator in both vectors. A
// 3-byte uid is stored; a 2-byte or empty one ends the batch, and the name that came with it is
// dropped.
void AudiencePopUp::addAnAudience(const std::string& uid, const std::string& name) {
  if (uid.size() > kLongestEndMarker) {
    pendingNames_.push_back(name);
    pendingUids_.push_back(uid);
    return;
  }
  showAudiences(audienceNum_, pendingNames_);
}

void AudiencePopUp::showAudiences(int count, const std::vector<std::string>& names) {
  // Without a frame there is no scroll view either, so an end marker that comes before loadLayer
  // has nothing to draw on.
  if (!cardFrame_) return;
  cardFrame_->detachAllNamed(kLoadingSpinner);
  // A second end marker draws the list again, not a second list over the first.
  scrollView_->content().detachChildren();
  if (count > kMostRows) {
    engine::log("popups", "showAudiences: " + cuti::doubleToString(count) + " rows asked; " +
                              cuti::doubleToString(kMostRows) + " drawn");
  }
  // A negative count draws no rows, and 700 draws 500.
  const int rows = std::clamp(count, 0, kMostRows);
  // The content is sized before the rows are added because addRow measures down from its top. Ten
  // rows give a height of 10 * 120 + 20 = 1220.
  scrollView_->resizeContent({frameSize().width, rows * kRowHeight + 20});

  const UserModel* model = UserModel::getInstance();
  for (int i = 0; i < rows; ++i) {
    const auto index = static_cast<std::size_t>(i);
    // The count comes separately from the batch, so it may exceed what arrived. With a count of 5
    // and 3 spectators, rows 3 and 4 read "[unknown]" and carry an empty uid, which openProfile
    // refuses.
    const std::string name = index < names.size() ? names[index] : model->getText("[unknown]");
    const std::string uid = index < pendingUids_.size() ? pendingUids_[index] : "";
    addRow(i, uid, name);
  }
}

// Passes the answer to the open card, leaving out the photo's address and the flag.
void AudiencePopUp::syncFullUserInfo(const std::string& uid, const std::string& name,
                                     const std::string&, int elo, int wins, int losses,
                                     int blindElo, int blindWins, int blindLosses, bool) {
  auto* card = childNamed<OtherProfilePopUp>(OtherProfilePopUp::kNodeName);
  if (!card) return;
  card->syncFullInfo(uid, name, elo, wins, losses, blindElo, blindWins, blindLosses);
  // Only the card's own player is offered a challenge.
  const UserModel* model = UserModel::getInstance();
  // The user's own card gets no challenge buttons, nor does that of a player whom the user model
  // lists as having refused.
  if (uid == card->getOtherUid() && uid != model->getUserID() && !model->didPlayerRejected(uid)) {
    card->addChallengeBtns();
  }
}

void AudiencePopUp::onSpriteDownloaded(engine::Sprite* sprite) {
  if (auto* card = childNamed<OtherProfilePopUp>(OtherProfilePopUp::kNodeName)) {
    card->syncAvatar(sprite);
  }
}

void AudiencePopUp::onDoubleKey() { engine::director().endApplication(); }

// The dimming layer is null until loadLayer has run, hence the test.
void AudiencePopUp::layerAutoShow() {
  if (dimLayer_) dimLayer_->detach();
  isAutoShow_ = true;
}

void AudiencePopUp::startAvatarLoading() {
  if (auto* card = childNamed<OtherProfilePopUp>(OtherProfilePopUp::kNodeName)) {
    card->startAvatarLoading();
  }
}

bool AudiencePopUp::didPlayerRejected(const std::string& uid) const {
  return std::find(rejectedPlayers_.begin(), rejectedPlayers_.end(), uid) != rejectedPlayers_.end();
}

// The count is read once, here. Each end marker draws this many rows, or the number given to
// setAudienceNum since, whatever the batch's length.
AudiencePopUp::AudiencePopUp() : audienceNum_(UserModel::getInstance()->getAudienceCount()) {}

bool AudiencePopUp::init() {
  // addFrame centres the frame on this size, so it has to be known before loadLayer runs.
  visibleSize_ = engine::director().visibleSize();
  return true;
}

bool AudiencePopUp::addFrame() {
  cardFrame_ = engine::Sprite::create("menu_frame_tall.png");
  engine::Button* closeButton = engine::Button::create("ok_circle_btn.png");
  if (!cardFrame_) return false;
  cardFrame_->setPosition(visibleSize_.center());
  attachTagged(cardFrame_.get(), kFrameTag);
  const engine::Size frame = frameSize();

  engine::Label* title =
      engine::Label::create(UserModel::getInstance()->getText("Audience List"), kPlainFont, 90);
  title->setTextColor(engine::kBlack);
  title->setAnchor({0.5f, 1});
  title->setPosition({0.45f * frame.width, 0.925f * frame.height});
  cardFrame_->attach(title);

  closeButton->setAnchor({0.5f, 0});
  closeButton->setPosition({0.45f * frame.width, 0.24f * frame.height});
  // The profile card is a child of this layer, so closing the list takes an open card away with
  // it.
  onRelease(*closeButton, [this] { detach(); });
  cardFrame_->attach(closeButton);
  return true;
}

void AudiencePopUp::addScrollView() {
  const engine::Size frame = frameSize();
  // Hung by its top at 0.835 of the frame's height and 0.475 of it high, the view ends at 0.36,
  // above the foot of the close button at 0.24.
  scrollView_ = engine::ScrollView::create({frame.width, 0.475f * frame.height});
  scrollView_->setBounces(true);
  scrollView_->setBarHideDelay(0.1f);
  // A provisional height that holds only until showAudiences sizes the content to its rows.
  scrollView_->resizeContent({frame.width, 0.8f * frame.height});
  scrollView_->setAnchor({0.5f, 1});
  scrollView_->setPosition({0.5f * frame.width - 60, 0.835f * frame.height});
  cardFrame_->attach(scrollView_.get());
}

void AudiencePopUp::startLoading() {
  engine::Sprite* spinner = engine::Sprite::create("player_thinking_3.png");
  // The spinner is only a sign of waiting: without its picture the list still loads and draws.
  if (!spinner) return;
  spinner->setPosition({0.45f * frameSize().width, 0.6f * frameSize().height});
  spinner->setScale(0.35f);
  spinner->play(engine::actions::forever(engine::actions::rotateBy(360, 4)));
  cardFrame_->attachNamed(spinner, kLoadingSpinner);
}

void AudiencePopUp::addRow(int index, const std::string& uid, const std::string& name) {
  // The user's own row is starred.
  const std::string text = (uid == UserModel::getInstance()->getUserID() ? "* " : "- ") + name;
  engine::Button* bar = engine::Button::create("input_bar.png");
  if (!bar) return;
  bar->setScale(0.8f, 0.5f);
  // Read after the scaling, since the row's centre and the clip's width depend on the bar's shown
  // size.
  const engine::Size shown = bar->boundsInParent().size;
  // Rows run downwards from the content's top. With a content height of 1220 and a bar shown 80
  // high, row 0 is centred at 1220 - 32 = 1188 and row 1 at 1068.
  const engine::Point center{
      0.49f * frameSize().width,
      scrollView_->content().size().height - kRowHeight * index - 0.4f * shown.height};
  bar->setPosition(center);
  // The uid and name are captured as copies, because the tap comes long after the references
  // passed in have ended.
  onRelease(*bar, [this, uid, name] { openProfile(uid, name); });
  scrollView_->content().attach(bar);

  // A long name is cut at the bar's edges rather than wrapped.
  engine::ClipBox* clip = engine::ClipBox::create({0.8f * shown.width, shown.height});
  clip->setAnchor(engine::kCenterAnchor);
  clip->setPosition(center);
  clip->setCascadesOpacity(true);
  clip->setCascadesTint(true);
  engine::Label* label = engine::Label::create(text, kPlainFont, 60);
  label->setTextColor(engine::kWhite);
  label->setAnchor(engine::kCenterAnchor);
  label->setPosition(clip->size().center());
  clip->attach(label);
  scrollView_->content().attach(clip);
}

// Sends the request, then opens a card that has just the row's name and a spinner until
// syncFullUserInfo brings the rest.
void AudiencePopUp::openProfile(const std::string& uid, const std::string& name) {
  if (uid.size() < kShortestProfileUid) return;
  PluginHelper* plugin = PluginHelper::getInstance();
  plugin->logFireBaseEvent("get_audience_full_profile");
  plugin->getFullUserInfo(uid);

  ChessUser record;
  record.setName(name);
  OtherProfilePopUp* card = OtherProfilePopUp::create();
  if (!card) return;
  // syncFullUserInfo compares the answer's uid with this one before it offers a challenge.
  card->setOtherUid(uid);
  card->loadLayer(&record, nullptr);
  card->hideNextBtn();
  card->startLoading();
  attachNamed(card, OtherProfilePopUp::kNodeName, 999);
}
