#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "popups/PopUpDelegate.h"

// The base of the popups laid over a screen as its children: a question, a message, a result or
// a menu that ends with exactly one report to its delegate, made before the popup leaves the
// tree. Made by a subclass's create(), which builds the widgets in loadLayer() and starts the
// entrance; a button closes it with disappear(button).
class PopUpLayer : public engine::Layer {
 public:
  PopUpLayer(const PopUpLayer&) = delete;
  PopUpLayer& operator=(const PopUpLayer&) = delete;

  // Entrance and exit. The base grows in from nothing and, on closing, swells and fades before
  // it reports; a tap during that exit starts another, and the first to end reports the button
  // stored last.
  virtual void appear();
  virtual void disappear();
  virtual void disappear(POPUP_BUTTON_TYPE button);

  // Builds the widgets and ends with appear(). False when a picture is missing.
  virtual bool loadLayer() = 0;

  // Fields. Every report carries POPUP_TYPE_LAYER, whatever the type holds.
  virtual PopUpDelegate* getPopUpDelegate() const { return popUpDelegate_; }
  virtual void setPopUpDelegate(PopUpDelegate* value) { popUpDelegate_ = value; }
  virtual POPUP_TYPE getType() const { return type_; }
  virtual void setType(POPUP_TYPE value) { type_ = value; }
  virtual POPUP_BUTTON_TYPE getSelectBtnType() const { return selectBtnType_; }
  virtual void setSelectBtnType(POPUP_BUTTON_TYPE value) { selectBtnType_ = value; }

  // The banners are the screens' business; these stay empty.
  void hideAdmob() {}
  void showAdmobBanner() {}

 protected:
  PopUpLayer();

  bool init() override;

  // The visible screen, taken when the popup was made; subclasses lay out against it.
  engine::Size visibleSize() const { return visibleSize_; }
  // Dims the screen under an invisible button that keeps every touch from it and does nothing.
  // False when its picture is missing.
  bool blockScreen();
  // Reports the stored button to the delegate, when there is one, then leaves the tree.
  void reportAndLeave();

 private:
  PopUpDelegate* popUpDelegate_ = nullptr;
  POPUP_TYPE type_ = POPUP_TYPE_LAYER;
  POPUP_BUTTON_TYPE selectBtnType_ = BUTTON_NONE;
  engine::Size visibleSize_;
};
