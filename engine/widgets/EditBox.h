#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "engine/cache/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"

namespace engine {

// A one-line text field over a stretched picture, anchored at its centre. A tap begins editing,
// which lasts until the return key is pressed or the box leaves the stage.
class EditBox : public Node {
 public:
  enum class ReturnKey { Plain, Done, Send, Search, Go };

  static EditBox* create(Size size, const std::string& backgroundFile);

  // Contents. Text beyond the limit, counted in characters, is refused.
  const std::string& text() const { return textLabel_->text(); }
  void setText(const std::string& text);
  void setCharacterLimit(std::size_t limit) { characterLimit_ = limit; }

  // Looks. The placeholder shows while the box is empty.
  void setFont(const std::string& family, float size, Color color);
  Label& placeholder() const { return *placeholder_; }
  const std::optional<SpriteFrame>& background() const { return background_; }
  ReturnKey returnKey() const { return returnKey_; }
  void setReturnKey(ReturnKey key) { returnKey_ = key; }

  // Reports
  void setEditingBeganHandler(std::function<void()> handler);
  void setReturnHandler(std::function<void()> handler);

  // From the on-screen keyboard; ignored unless the box is being edited.
  bool isEditing() const { return isEditing_; }
  void type(const std::string& typed);
  void pressReturn();

 protected:
  EditBox(Size size, const std::string& backgroundFile);

  void onExit() override { isEditing_ = false; }

 private:
  Label* addLabel();
  void beginEditing();

  std::optional<SpriteFrame> background_;
  Retained<Label> textLabel_;
  Retained<Label> placeholder_;
  std::size_t characterLimit_ = std::numeric_limits<std::size_t>::max();
  ReturnKey returnKey_ = ReturnKey::Plain;
  std::function<void()> editingBeganHandler_;
  std::function<void()> returnHandler_;
  bool isEditing_ = false;
};

}  // namespace engine
