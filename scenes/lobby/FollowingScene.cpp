/*
 * Lists the followed players and fills each row from the host's answers. loadLayer builds the
 * panel and scroll list; reloadPages then empties the list and calls addUser per player, which
 * asks for that player's room under a fresh request number. syncPlayStatus uses that number to
 * find the row in awaitedRows_, so answers may come in any order, and sorts the rows when
 * pendingStatusCount_ reaches zero. A row's tag is both its place from the top and its index in
 * inRoomFlags_, so places, tags and flags have to change together.
 */
#include "scenes/lobby/FollowingScene.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "bridge/PluginHelper.h"
#include "core/Fonts.h"
#include "core/UserModel.h"
#include "engine/Engine.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "kit/Buttons.h"
#include "kit/HardKeyLayer.h"
#include "kit/Pictures.h"
#include "popups/ConfirmPopUp.h"
#include "scenes/CannotJoinMessage.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/lobby/PlayerCard.h"
#include "scenes/lobby/ThemeLoadingScene.h"
#include "scenes/watch/BlindWatchScene.h"
#include "scenes/watch/WatchScene.h"

namespace {

// A room id this long or longer names a room; a seat text this long or longer offers a seat.
constexpr std::size_t kShortestRoomId = 3;
constexpr std::size_t kShortestSeat = 3;
constexpr char kAskedSeat[] = "createPlayer";
constexpr float kRowScale = 2;
// Rows stand this many row heights apart.
constexpr float kRowStep = 1.125f * kRowScale;
constexpr float kTabletHeight = 2304;
constexpr float kTallestScaledPanel = 1.6f;
constexpr float kDotRadius = 14;
constexpr engine::Color kInRoomDot{0, 200, 0};
constexpr engine::Color kAwayDot{150, 150, 150};

engine::Button* createRowButton(const std::string& picture) {
  engine::Button* button = engine::Button::create(picture);
  button->setZoomsWhenPressed(true);
  button->setSwallowsTouches(true);
  return button;
}

}  // namespace

engine::Scene* FollowingScene::createScene() {
  engine::Scene* scene = createScreenScene(finishCreate(new FollowingScene));
  UserModel::getInstance()->setIsFollowingScene(true);
  return scene;
}

bool FollowingScene::init() {
  setFill(engine::kWhite);
  visibleSize_ = engine::director().visibleSize();
  loadLayer();
  return true;
}

// Rows are made here and not in loadLayer, so each entry asks the host afresh where the players
// are.
void FollowingScene::onEnter() { reloadPages(); }

void FollowingScene::loadLayer() {
  UserModel* model = UserModel::getInstance();
  if (!model->getAdRequested()) model->setAdRequested(true);
  attach(HardKeyLayer::create(this));

  engine::Sprite* topBar = pictureOrBlank("top_bamboo.png");
  topBar->setAnchor({0.5f, 1});
  topBar->setPosition({0.5f * visibleSize_.width, visibleSize_.height});
  attach(topBar);

  listBackground_ = pictureOrBlank("setting_bg.png");
  listBackground_->setPosition(visibleSize_.center());
  attach(listBackground_.get());
  addHeader(*topBar);
}

// Clears rows, flags, awaited answers and the count before the first addUser. An empty list, or
// uids and names of different lengths, ends the load before any of that, since row i pairs uids[i]
// with names[i].
void FollowingScene::reloadPages() {
  const UserModel* model = UserModel::getInstance();
  const std::vector<std::string> uids = model->getFollowing();
  const std::vector<std::string> names = model->getFriendNames();
  if (uids.empty() || uids.size() != names.size()) {
    if (!listBackground_->childTagged(kEmptyListTag)) addEmptyLabel();
    return;
  }
  rowList_->content().detachChildren();
  engine::Sprite* spinner = createSpinner(0.45f);
  spinner->setPosition(visibleSize_.center());
  attachNamed(spinner, kLoadingSpinner);
  PluginHelper::getInstance()->clearCachedRoom();
  inRoomFlags_.clear();
  // With the previous load's request numbers forgotten, a late answer to one of them finds no row
  // in syncPlayStatus and is dropped.
  awaitedRows_.clear();
  rowCount_ = 0;
  for (std::size_t i = 0; i < uids.size(); ++i) {
    inRoomFlags_.push_back(false);
    addUser(uids[i], names[i]);
  }
}

void FollowingScene::addUser(const std::string& uid, const std::string& name) {
  UserModel* model = UserModel::getInstance();
  engine::Button* row = createRowButton("chat_frame.png");
  const engine::Size rowSize = row->size();
  const int index = rowCount_++;
  // The count lives in UserModel, so numbers carry on across loads and scenes: if a load of 4
  // players began at 10, the next begins at 14. The row is filed under its number before the host
  // is asked.
  const int request = model->getFollowRequestCount();
  model->setFollowRequestCount(request + 1);
  awaitedRows_[request] = row;
  PluginHelper::getInstance()->findUserRoom(request, uid, 0, TIME_15_MIN, kAskedSeat);

  // The list is no longer empty, whether a reload or the host added the row.
  while (engine::Node* empty = listBackground_->childTagged(kEmptyListTag)) empty->detach();
  const float listWidth = listBackground_->size().width;
  // The first row sizes the content for the whole followed list. With a row height of 100 and 4
  // players it becomes 100 * 2.25 * 4 = 900 high.
  if (index == 0) {
    detachAllNamed(kLoadingSpinner);
    pendingStatusCount_ = static_cast<int>(model->getFollowing().size());
    rowList_->resizeContent(
        {listWidth, rowSize.height * kRowStep * static_cast<float>(pendingStatusCount_)});
  }

  const float innerHeight = rowList_->content().size().height;
  row->setAnchor({0.5f, 1});
  // Tops step down from the content's top: at 900 high, indexes 0, 1 and 2 land at 900, 675 and
  // 450. A row drawn 200 high leaves a gap of 25.
  row->setPosition({0.525f * listWidth, innerHeight - kRowStep * rowSize.height * index});
  row->setTag(index);
  row->setScale(kRowScale);
  row->setPressZoom(0.02f);
  onRelease(*row, [this, uid, name] { openProfile(uid, name); });
  rowList_->content().attach(row);

  engine::Label* nameLabel = engine::Label::create(name, kPlainFont, 35);
  nameLabel->setAnchor({0, 1});
  nameLabel->setPosition({0.02f * rowSize.width, 0.9f * rowSize.height});
  nameLabel->wrapAt(0.5f * rowSize.width);
  row->attach(nameLabel);

  engine::Button* unfollow = createRowButton("exit_btn.png");
  unfollow->setAnchor({1, 0.5f});
  unfollow->setPosition({0.9875f * rowSize.width, 0.5f * rowSize.height});
  unfollow->setScale(0.2f);
  onRelease(*unfollow, [this, uid, name, row] { askToUnfollow(uid, name, *row); });
  row->attach(unfollow);

  // The row's scale of 2 also enlarges its children, so dividing by it brings the spinner back to
  // 0.1 in the list.
  engine::Sprite* spinner = createSpinner(0.1f / kRowScale);
  spinner->setPosition({0.45f * rowSize.width, 0.3f * rowSize.height});
  row->attachNamed(spinner, kLoadingSpinner);
}

void FollowingScene::syncPlayStatus(int row, const std::string& roomId, int isBlind,
                                    TIME_MODE timeMode, const std::string& seat) {
  const auto awaited = awaitedRows_.find(row);
  if (awaited == awaitedRows_.end()) {
    engine::log("lobby", "onFollowRoomFound: request " + std::to_string(row) +
                             " is not one of this list's; answer dropped");
    return;
  }
  // Erasing the entry drops the map's hold on the row, so this handle keeps it alive for the rest
  // of the method. A second answer to the same number finds nothing.
  const engine::Retained<engine::Button> button = awaited->second;
  awaitedRows_.erase(awaited);
  // A row unfollowed while its answer was on the way has no parent any more and gets no dot or
  // button.
  if (!button->parent()) return;

  const bool isInRoom = roomId.size() >= kShortestRoomId;
  const engine::Size rowSize = button->size();
  engine::Canvas* dot = engine::Canvas::create();
  dot->addDot({{0.45f * rowSize.width, 0.3f * rowSize.height},
               kDotRadius,
               isInRoom ? kInRoomDot : kAwayDot});
  button->attachNamed(dot, kStatusDot);
  button->detachAllNamed(kLoadingSpinner);

  const int index = button->tag();
  // reloadPages pushes the flags, so a row that another caller of addUser made may have none; the
  // range check covers that.
  if (index >= 0 && static_cast<std::size_t>(index) < inRoomFlags_.size()) {
    inRoomFlags_[index] = isInRoom;
  }
  // Sorting waits for the last answer, so the rows change places in one go. The status button
  // added afterwards hangs on the row itself, wherever that now stands.
  if (--pendingStatusCount_ == 0) sortRowsInRoomFirst();
  if (isInRoom) addStatusButton(*button, {roomId, isBlind, timeMode, seat});
}

// If the card was closed before the answer came, the answer is dropped; the avatar callbacks below
// do the same.
void FollowingScene::syncFullUserInfo(const std::string& uid, const std::string& name, int elo,
                                      int wins, int losses, int blindElo, int blindWins,
                                      int blindLosses) {
  if (auto* card = shownPlayerCard(*this)) {
    card->syncFullInfo(uid, name, elo, wins, losses, blindElo, blindWins, blindLosses);
  }
}

void FollowingScene::onFailToJoin() { showCannotJoinMessage(*this, 0); }

void FollowingScene::startAvatarLoading() {
  if (auto* card = shownPlayerCard(*this)) {
    card->startAvatarLoading();
  }
}

// Tags move along with positions, so a tag goes on naming a place. If either row is not found,
// neither moves. Updating the flags is left to the caller.
void FollowingScene::swapCellPos(int a, int b) {
  engine::Button* first = rowTagged(a);
  engine::Button* second = rowTagged(b);
  if (!first || !second) return;
  const engine::Point place = first->position();
  first->setPosition(second->position());
  second->setPosition(place);
  first->setTag(b);
  second->setTag(a);
}

// Any button but yes leaves the list untouched. The row goes only after the model has removed the
// player.
void FollowingScene::onPopUpClose(POPUP_TYPE, POPUP_BUTTON_TYPE button) {
  if (button != BUTTON_EXIT_YES) return;
  PluginHelper::getInstance()->logFireBaseEvent("friend_removed");
  UserModel* model = UserModel::getInstance();
  if (!model->removeFollowing(unfollowUid_)) return;
  model->commitSetting();
  if (unfollowRow_) unfollowRow_->detach();
  unfollowRow_ = nullptr;
}

void FollowingScene::onSpriteDownloaded(engine::Sprite* sprite) {
  if (auto* card = shownPlayerCard(*this)) {
    card->syncAvatar(sprite);
  }
}

void FollowingScene::onFirstKeyClick() { leave(); }

void FollowingScene::addHeader(engine::Sprite& topBar) {
  const engine::Size panel = listBackground_->size();
  engine::Label* title =
      engine::Label::create(UserModel::getInstance()->getText("Following"), kTitleFont, 100);
  title->setAnchor({0.5f, 1});
  title->setPosition({0.5f * panel.width, 0.92f * panel.height});
  listBackground_->attach(title);

  const float buttonsY = title->position().y - 1.2f * title->size().height;
  engine::Button* home = engine::Button::create("home_btn.png");
  home->setZoomsWhenPressed(true);
  home->setAnchor({1, 1});
  home->setPosition({0.48f * panel.width, buttonsY});
  onRelease(*home, [this] {
    leave();
    PluginHelper::getInstance()->clearCachedRoom();
  });
  listBackground_->attach(home);

  engine::Button* reload = engine::Button::create("replay_btn.png");
  reload->setZoomsWhenPressed(true);
  reload->setAnchor({0, 1});
  reload->setPosition({0.52f * panel.width, buttonsY});
  reload->setScale(1.1f);
  onRelease(*reload, [this] {
    PluginHelper::getInstance()->logFireBaseEvent("reload_friend_page_btn");
    reloadPages();
  });
  listBackground_->attach(reload);
  // Gives home the drawn width of reload: with pictures 200 and 100 wide, 100 * 1.1 / 200 = 0.55,
  // so both come out 110 wide.
  home->setScale(reload->size().width * 1.1f / home->size().width);

  rowList_ = engine::ScrollView::create({panel.width, 0.6f * panel.height});
  rowList_->setBarHideDelay(0.1f);
  rowList_->setBounces(true);
  rowList_->resizeContent({panel.width, 3 * panel.height});
  rowList_->setAnchor({0.5f, 1});
  rowList_->setPosition({0.5f * panel.width, 0.73f * panel.height});
  listBackground_->attach(rowList_.get());

  if (UserModel::getInstance()->getFollowing().empty()) addEmptyLabel();

  if (UserModel::getInstance()->getIsTablet()) {
    const float scale = visibleSize_.height / kTabletHeight;
    topBar.setScale(scale);
    if (visibleSize_.height / visibleSize_.width <= kTallestScaledPanel) {
      // Multiplying keeps the scale the panel already has. At a screen height of 1152 the factor
      // is 1152 / 2304 = 0.5.
      listBackground_->setScale(listBackground_->scale().x * scale,
                                listBackground_->scale().y * scale);
    }
  }
}

void FollowingScene::addEmptyLabel() {
  engine::Label* empty = engine::Label::create(
      UserModel::getInstance()->getText("Empty Friend List"), kPlainFont, 100);
  empty->setPosition(listBackground_->size().center());
  listBackground_->attachTagged(empty, kEmptyListTag);
}

void FollowingScene::addStatusButton(engine::Button& row, const RoomStatus& status) {
  const engine::Size rowSize = row.size();
  engine::Button* button = createRowButton("long_button.png");
  button->setAnchor({0, 0.5f});
  button->setPosition({0.512f * rowSize.width, 0.5f * rowSize.height});
  button->setScale(0.45f, 0.7f);
  // The status is captured as a copy, because syncPlayStatus passes a temporary that is gone
  // before a tap.
  onRelease(*button, [this, status] { onStatusButton(status); });
  row.attach(button);

  // onStatusButton tests the seat against the same limit to choose between playing and watching,
  // so the label and the action have to stay in step.
  const bool offersSeat = status.seat.size() >= kShortestSeat;
  engine::Label* label = engine::Label::create(
      offersSeat ? "Đánh" : UserModel::getInstance()->getText("Watch"), kPlainFont, 110);
  label->setPosition({0.6f * button->size().width, 0.5f * button->size().height});
  // Evens out the button's stretch: 0.45 * 0.7 across and 0.7 * 0.45 up both give 0.315, so the
  // letters keep their proportions.
  label->setScale(0.7f, 0.45f);
  button->attach(label);

  engine::Sprite* icon =
      pictureOrBlank(status.isBlind != 0 ? "blind_chess_sign.png" : "tuong_do_small.png");
  icon->setAnchor({0, 0.5f});
  icon->setPosition(button->position());
  if (status.isBlind == 0) icon->setScale(0.9f);
  row.attach(icon);
}

// Works in one pass: places below inRoomSeen hold players in a room, those from there up to i hold
// the others. Flags 0, 1, 0, 1 lead to swaps of 1 with 0 and 3 with 1, giving 1, 1, 0, 0. Players
// in a room keep their order among themselves; the others may not.
void FollowingScene::sortRowsInRoomFirst() {
  std::size_t inRoomSeen = 0;
  for (std::size_t i = 0; i < inRoomFlags_.size(); ++i) {
    if (!inRoomFlags_[i]) continue;
    if (inRoomSeen < i) {
      swapCellPos(static_cast<int>(i), static_cast<int>(inRoomSeen));
      inRoomFlags_[i] = false;
      inRoomFlags_[inRoomSeen] = true;
    }
    ++inRoomSeen;
  }
}

void FollowingScene::openProfile(const std::string& uid, const std::string& name) {
  if (hasProfileOpen()) return;
  PluginHelper::getInstance()->logFireBaseEvent("get_friend_info");
  PluginHelper::getInstance()->getFullUserInfo(uid);
  openPlayerCard(*this, uid, name);
}

void FollowingScene::askToUnfollow(const std::string& uid, const std::string& name,
                                   engine::Button& row) {
  if (hasProfileOpen()) return;
  PluginHelper::getInstance()->logFireBaseEvent("remove_friend_btn");
  // The pop-up reports only a type and a button, so the player and the row are kept here for
  // onPopUpClose. The handle also keeps the row alive if a reload detaches it meanwhile.
  unfollowUid_ = uid;
  unfollowRow_ = &row;
  ConfirmPopUp* question = ConfirmPopUp::create();
  if (!question) return;
  question->setYesType(CONFIRM_UNFOLLOW);
  if (UserModel::getInstance()->getLanguage() == LANGUAGE_ENGLISH) {
    question->addInfo("Unfollow", "Remove\n" + name + "\nfrom list?", true);
  } else {
    question->addInfo("Bỏ theo dõi", "Xoá\n" + name + "\nkhỏi danh sách?", true);
  }
  question->setPopUpDelegate(this);
  attach(question);
}

// Watching is pushed on top, so this list stays underneath; playing replaces it. For playing,
// seat, mode and time go into UserModel before the next scene is created from the room id.
void FollowingScene::onStatusButton(const RoomStatus& status) {
  ++playCount_;
  PluginHelper* plugin = PluginHelper::getInstance();
  const bool isBlind = status.isBlind != 0;
  if (status.seat.size() < kShortestSeat) {
    plugin->updateGameMode(status.isBlind);
    plugin->logFireBaseEvent(isBlind ? "watch_blind_following" : "watch_chess_following");
    engine::scenes().push(isBlind ? BlindWatchScene::createScene(status.roomId)
                                  : WatchScene::createScene(status.roomId));
    return;
  }
  UserModel* model = UserModel::getInstance();
  model->setTargetPosition(status.seat);
  plugin->logFireBaseEvent(isBlind ? "play_blind_following" : "play_chess_following");
  model->setGameMode(isBlind ? MODE_BLIND_CHESS : MODE_CHESS);
  model->setTimeMode(status.timeMode);
  engine::scenes().replace(ThemeLoadingScene::createScene(status.roomId));
}

// The interstitial is asked for only if a room was opened from this very list; a newly created one
// counts from zero.
void FollowingScene::leave() {
  if (playCount_ > 0) PluginHelper::getInstance()->showAdmobInterstitial();
  engine::scenes().replace(MenuScene::createScene());
}

bool FollowingScene::hasProfileOpen() const { return shownPlayerCard(*this) != nullptr; }

engine::Button* FollowingScene::rowTagged(int tag) const {
  return rowList_->content().childTagged<engine::Button>(tag);
}
