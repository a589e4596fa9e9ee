/*
 * Replays a stored game on a board that the scene owns, from the first move to the result popup.
 * start stores the record and builds the screen, then hands the moves to the board and sets it
 * going; from there the board drives the scene through its delegate calls. The end opens a tagged
 * wait before the result, which a restart cancels. The play button pauses, resumes or swaps in a
 * new board, so handlers read board_ afresh instead of keeping a pointer to it. The ways out meet
 * in leave, which pops once.
 */
#include "scenes/watch/ReplayScene.h"

#include <utility>

#include "board/BlindWatchBoard.h"
#include "board/BoardPicture.h"
#include "board/WatchBoard.h"
#include "bridge/PluginHelper.h"
#include "core/Fonts.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ClipBox.h"
#include "kit/BoardNotice.h"
#include "kit/Buttons.h"
#include "kit/HardKeyLayer.h"
#include "kit/Pictures.h"
#include "kit/ScreenLook.h"
#include "popups/ConfirmPopUp.h"
#include "popups/GameFinishPopUp.h"

namespace actions = engine::actions;

namespace {

constexpr engine::Color kReplayColor{235, 234, 212, 255};
constexpr engine::Color kCounterColor{79, 93, 115, 255};
constexpr int kSpinnerZOrder = 99999;

void showPicture(engine::Button& button, const char* picture) {
  button.setPictures(picture, picture);
}

}  // namespace

template <class Board>
ReplayScene<Board>::ReplayScene() {
  UserModel::getInstance()->setIsGameSceneWaiting(true);
}

// board_ is destroyed after this body has run, so the board first loses its pointer to the scene,
// and its sprite leaves the node tree.
template <class Board>
ReplayScene<Board>::~ReplayScene() {
  if (!board_) return;
  board_->setDelegate(nullptr);
  if (engine::Sprite* sprite = board_->getSprite()) sprite->detach();
}

template <class Board>
bool ReplayScene<Board>::init() {
  if (!engine::ColorLayer::init()) return false;
  setGradient(kReplayColor, kReplayColor);
  visibleSize_ = engine::director().visibleSize();
  boardIdx_ = UserModel::getInstance()->getBoardType();
  panelLayer_ = engine::Layer::create();
  attach(panelLayer_.get());
  // A replay runs without touches, so the device could otherwise turn the screen off halfway.
  engine::device().keepScreenOn(true);
  return true;
}

template <class Board>
void ReplayScene<Board>::start(int recordIndex, std::string moves, PIECE_COLOR color,
                               std::string opponentName, GAME_RESULT result) {
  recordIndex_ = recordIndex;
  myColor_ = color;
  opponentName_ = std::move(opponentName);
  result_ = result;
  historyMoves_ = std::move(moves);
  // A move takes four characters: a string of 120 gives 30 moves. The division drops an incomplete
  // rest, so 10 characters count as 2 moves.
  setTotalMove(static_cast<int>(historyMoves_.size() / 4));
  // The names and the colour must be stored by now, because loadLayer reads them.
  loadLayer();
  if (!board_) return;
  loadReplay();
  board_->watchGame();
}

// Shared by the first start and a restart. historyMoves_ stays untouched, so a new board can parse
// the same moves again.
template <class Board>
void ReplayScene<Board>::loadReplay() {
  board_->parseMoveList(historyMoves_);
  board_->setHistoryResult(result_);
  beforeReplay(*board_);
}

template <class Board>
void ReplayScene<Board>::loadLayer() {
  const engine::Size visible = visibleSize_;
  const float top = screenTop(visible.height);

  attach(HardKeyLayer::create(this));
  // The order matters: addBoard also scales the panel, addGeneralIcons takes its height from the
  // left name frame, and addControls measures the board and the panel.
  addBoard();
  addNameFrame(true, top, UserModel::getInstance()->getUser()->getName());
  addNameFrame(false, top, opponentName_);
  addGeneralIcons();
  addControls(top);
}

template <class Board>
void ReplayScene<Board>::addBoard() {
  board_ = Board::createWithSkin(boardIdx_);
  if (!board_) return;
  engine::Sprite* sprite = board_->getSprite();
  sprite->setAnchor({0.5f, 0.5f});
  sprite->setPosition({visibleSize_.width / 2, visibleSize_.height / 2});
  attach(sprite);
  // The variant's hook comes before the sides are set up, and the delegate is set after them, when
  // the board is ready to report to this scene.
  beforeSides(*board_);
  board_->addAllPlayerHands(myColor_ == RED);
  board_->setDelegate(this);
  scaleBoard(board_.get());
}

// Starts from the theme's own scale on each call, so calling it again after a skin change does not
// shrink the board twice.
template <class Board>
void ReplayScene<Board>::scaleBoard(Board* board) {
  if (!board) return;
  engine::Sprite* sprite = board->getSprite();
  float scale = BoardPicture::themeScale(boardIdx_);
  if (UserModel::getInstance()->getIsTablet()) {
    const float h = visibleSize_.height;
    // Squat tablets get a smaller board: 2048 high by 1536 wide is a ratio of 1.33, so the theme
    // scale is multiplied by 2048 / 2304, about 0.89. The panel scale becomes 2048 / 2560 = 0.8.
    if (h / visibleSize_.width <= 1.6f) scale *= h / 2304;
    panelLayer_->setAnchor({0.5f, 1});
    panelLayer_->setScale(h / 2560);
  }
  sprite->setScale(scale);
}

template <class Board>
void ReplayScene<Board>::updateBoardAndPieceSkin(int theme) {
  if (!board_ || theme == boardIdx_) return;
  // scaleBoard looks up the theme scale by boardIdx_, so the new index has to be stored first.
  boardIdx_ = theme;
  board_->updateSkin(theme);
  scaleBoard(board_.get());
}

template <class Board>
void ReplayScene<Board>::addNameFrame(bool isLeft, float top, const std::string& name) {
  const float w = visibleSize_.width;
  engine::Sprite* frame = pictureOrBlank("long_button.png");
  frame->setAnchor(isLeft ? engine::Point{0, 1} : engine::Point{1, 1});
  frame->setPosition({isLeft ? 10 : w - 10, top - 10});
  panelLayer_->attach(frame);
  const engine::Size frameSize = frame->size();
  if (isLeft && UserModel::getInstance()->getIsTablet()) {
    // Tablets shift the whole panel, once, from the left frame. With a height of 2048, a frame at
    // y 1800 and 120 high, the panel moves to y 2048 - 1920 - 3 = 125. A result of zero or less
    // leaves it in place.
    const float raise = visibleSize_.height - (frame->position().y + frameSize.height) - 3;
    if (raise > 0) panelLayer_->setPosition({panelLayer_->position().x, raise});
  }
  wNameFr_ = 0.98f * frameSize.width;

  engine::ClipBox* clip = engine::ClipBox::create({wNameFr_, frameSize.height});
  clip->setAnchor({0.5f, 0.5f});
  clip->setPosition(frameSize.center());
  frame->attach(clip);
  engine::Label* label = engine::Label::create(name, kPlainFont, 60);
  label->setAnchor({0.5f, 0.5f});
  label->setPosition(clip->size().center());
  // A name wider than the clip box starts at the box's left edge, so its beginning stays readable
  // and the end is cut off. Centred, it would lose both ends.
  if (label->size().width > wNameFr_) {
    label->setAnchor({0, 0.5f});
    label->setPosition({0, clip->size().height / 2});
  }
  clip->attach(label);
  (isLeft ? leftNameLabel_ : rightNameLabel_) = label;
}

template <class Board>
void ReplayScene<Board>::addGeneralIcons() {
  const float w = visibleSize_.width;
  const bool isRed = myColor_ == RED;
  engine::Sprite* left = pictureOrBlank(isRed ? "tuong_do_1.png" : "tuong_xanh_1.png");
  left->setScale(0.7f);
  left->setAnchor({1, 1});
  // The label's parent is the clip box and the parent of that is the name frame, so both icons
  // line up with the frame. addNameFrame(true, ...) must have run before.
  left->setPosition({0.375f * w, leftNameLabel_->parent()->parent()->position().y});
  panelLayer_->attach(left);
  engine::Sprite* right = pictureOrBlank(isRed ? "tuong_xanh_1.png" : "tuong_do_1.png");
  right->setScale(0.7f);
  right->setAnchor({0, 1});
  right->setPosition({0.625f * w, left->position().y});
  panelLayer_->attach(right);
}

// Leaves the button unattached: the caller keeps it in a Retained field and chooses between the
// scene and the panel as its parent.
template <class Board>
engine::Button* ReplayScene<Board>::addRowButton(const char* picture, engine::Point anchor,
                                                 engine::Point position, float scale) {
  engine::Button* button = engine::Button::create(picture, picture);
  button->setZoomsWhenPressed(true);
  button->setSwallowsTouches(true);
  button->setAnchor(anchor);
  button->setPosition(position);
  button->setScale(scale);
  return button;
}

template <class Board>
void ReplayScene<Board>::addControls(float top) {
  const float w = visibleSize_.width;
  const float h = visibleSize_.height;
  const bool isTablet = UserModel::getInstance()->getIsTablet();
  const float panelScale = panelLayer_->scale().x;
  // Without a board this stays 0 and the row of buttons lands at mid-height.
  float b = 0;
  if (board_) b = board_->getSprite()->size().height * board_->getSprite()->scale().y;
  const float f = boardEdgeFactor(boardIdx_);
  // Tablets put the row above the board, centred and anchored by its bottom; phones put it below,
  // to the right, anchored by its top. With h 2000, b 1000 and f 0.5, y is 1500 on a tablet and
  // 500 on a phone.
  const float x = isTablet ? w / 2 : 0.78f * w;
  const float y = isTablet ? h / 2 + b * f : h / 2 - b * f;
  // These three buttons hang on the scene, not on the panel, so the panel's scale has to be
  // multiplied in here.
  const float s = 0.66f * panelScale;
  const float anchorY = isTablet ? 0 : 1;

  playButton_ = addRowButton("pause_btn.png", {0.5f, anchorY}, {x, y}, s);
  if (!playButton_) return;
  attach(playButton_.get());
  onRelease(*playButton_, [this] { onPlayButton(); });

  // Measured from the centre of the play button, in its shown width. Half of that width is the
  // button itself, which leaves a gap of 0.4 widths on either side.
  const float offset = 0.9f * playButton_->size().width * playButton_->scale().x;
  slowerButton_ = addRowButton("rect_btn.png", {1, anchorY}, {x - offset, y}, s);
  fasterButton_ = addRowButton("rect_btn.png", {0, anchorY}, {x + offset, y}, s);
  for (auto [button, title] :
       {std::pair{slowerButton_.get(), "0.8x"}, std::pair{fasterButton_.get(), "1.2x"}}) {
    if (!button) continue;
    setButtonTitle(*button, {title, kPlainFont, 65});
    attach(button);
  }
  if (slowerButton_) {
    onRelease(*slowerButton_, [this] {
      if (board_) board_->slowDown();
    });
  }
  if (fasterButton_) {
    onRelease(*fasterButton_, [this] {
      if (board_) board_->speedUp();
    });
  }

  homeButton_ = addRowButton("home_btn.png", {1, 1}, {0.49f * w - 7, top}, 0.4889f * panelScale);
  if (homeButton_) {
    panelLayer_->attach(homeButton_.get());
    onRelease(*homeButton_, [this] { leave(); });
  }
  deleteButton_ = addRowButton("exit_btn.png", {0, 1}, {0.51f * w + 7, top}, 0.4698f * panelScale);
  if (deleteButton_) {
    panelLayer_->attach(deleteButton_.get());
    onRelease(*deleteButton_, [this] { askToDelete(); });
  }
}

// Counts the move and shows it as "3/30". The label is made at the first move and found by name
// afterwards, so a restarted replay reuses it.
template <class Board>
void ReplayScene<Board>::onPlayerMoved(bool) {
  setMoveIdx(getMoveIdx() + 1);
  const std::string text =
      cuti::doubleToString(getMoveIdx()) + "/" + cuti::doubleToString(getTotalMove());
  auto* counter = childNamed<engine::Label>(kMoveCounterName);
  if (!counter) {
    counter = engine::Label::create(text, kPlainFont, 70);
    counter->setAnchor({0, 0});
    const engine::Sprite* sprite = board_->getSprite();
    // The board is anchored at its centre, so 0.51 of its shown height is just past the top edge:
    // 10 units above it for a board 1000 high.
    counter->setPosition(
        {50, sprite->position().y + sprite->size().height * sprite->scale().y * 0.51f});
    counter->setTextColor(kCounterColor);
    attachNamed(counter, kMoveCounterName);
  }
  counter->setText(text);
}

// Pauses a running replay, and otherwise goes on with the present board or starts over on a new
// one. A result popup is closed in either case.
template <class Board>
void ReplayScene<Board>::onPlayButton() {
  detachAllNamed(GameFinishPopUp::kNodeName);
  if (!board_) return;
  if (board_->getIsWatching()) {
    showPicture(*playButton_, "review_btn.png");
    board_->pauseReplay();
    return;
  }
  // A press while a piece is still moving is ignored, and the button keeps its picture.
  if (board_->getPieceFlying()) return;
  showPicture(*playButton_, "pause_btn.png");
  if (board_->getWatchMoved() == 0) {
    // The wait for the result belongs to the old board's run: its bar and label leave with it.
    stopActionsTagged(kEndWaitTag);
    // The cancelled action would have hidden the spinner. It hangs on the scene, so it does not
    // leave with the board.
    if (loadingSpinner_) loadingSpinner_->setVisible(false);
    board_->setDelegate(nullptr);
    board_->getSprite()->detach();
    board_.reset();
    addBoard();
    if (!board_) return;
    loadReplay();
    // onPlayerMoved adds one to this index, so it must be back at zero before watchGame runs.
    setMoveIdx(0);
    onRestart();
  }
  board_->watchGame();
}

template <class Board>
void ReplayScene<Board>::onPlayerWin(const std::string& result, const std::string&, GAME_WIN_TYPE) {
  // A spinner from an earlier run may still be attached, though hidden; it is removed before the
  // field takes the new one.
  if (loadingSpinner_) loadingSpinner_->detach();
  loadingSpinner_ = createSpinner(0.5f);
  loadingSpinner_->setAnchor({0.5f, 0.5f});
  loadingSpinner_->setPosition({visibleSize_.width / 2, visibleSize_.height / 2 + 250});
  attach(loadingSpinner_.get(), kSpinnerZOrder);

  // The notice stays until the result replaces it.
  BoardNoticeLook look;
  look.barSeconds.reset();
  look.textSeconds.reset();
  const BoardNotice notice = attachBoardNotice(
      *board_->getSprite(), UserModel::getInstance()->getText("Loading Ad..."), look);

  // The callback holds its own references to the scene, the bar and the label, so they outlive the
  // wait even if they are detached meanwhile. The result is copied in, because the parameter's
  // reference may be gone by then.
  const engine::Retained<ReplayScene> self(this);
  const engine::Retained<engine::Sprite> heldBar(notice.bar);
  const engine::Retained<engine::Label> heldNote(notice.text);
  play(actions::sequence({actions::wait(kEndWait), actions::call([self, heldBar, heldNote, result] {
                            self->loadingSpinner_->setVisible(false);
                            if (heldBar) heldBar->setVisible(false);
                            heldNote->setVisible(false);
                            self->showResult(result);
                          })}),
       kEndWaitTag);
}

template <class Board>
void ReplayScene<Board>::showResult(const std::string& result) {
  PluginHelper::getInstance()->showAdmobInterstitial();
  if (GameFinishPopUp* popup = GameFinishPopUp::create()) {
    // The name lets onPlayButton find and remove the popup at the next press.
    attachNamed(popup, GameFinishPopUp::kNodeName);
    popup->addAuditRoomInfo(result);
  }
  if (playButton_) showPicture(*playButton_, "review_btn.png");
  PluginHelper::getInstance()->logFireBaseEvent(variant().watchedToEndEvent);
  onResultShown();
}

template <class Board>
void ReplayScene<Board>::askToDelete() {
  ConfirmPopUp* dialog = ConfirmPopUp::create();
  if (!dialog) return;
  UserModel* model = UserModel::getInstance();
  dialog->addInfo(model->getText("Delete Match"),
                  model->getLanguage() == LANGUAGE_VIETNAMESE ? "Xoá Ván Khỏi Lịch Sử?"
                                                              : "Remove match from history?",
                  false);
  // The answer comes back through onPopUpClose, where a yes to this type of question is expected
  // as BUTTON_DELETE_MATCH_YES.
  dialog->setPopUpDelegate(this);
  dialog->setYesType(CONFIRM_DELETE_MATCH);
  attach(dialog);
}

template <class Board>
void ReplayScene<Board>::onPopUpClose(POPUP_TYPE, POPUP_BUTTON_TYPE button) {
  if (button != BUTTON_DELETE_MATCH_YES) return;
  PluginHelper::getInstance()->logFireBaseEvent(variant().removedWhileWatchingEvent);
  // Removal comes before leaving, so the list underneath no longer finds the record when it reads
  // the store.
  removeRecord(recordIndex_);
  leave();
}

template <class Board>
void ReplayScene<Board>::leave() {
  // The list that pushed the replay lies underneath and reads the store again when it shows.
  if (isLeaving_) return;
  // The home button, the back key, the board's end and a deletion can follow closely on each
  // other. A second pop would take the list away as well.
  isLeaving_ = true;
  engine::scenes().pop();
}

// The method bodies live in this source file, so a replay on another board type needs its own line
// here to link.
template class ReplayScene<WatchBoard>;
template class ReplayScene<BlindWatchBoard>;
