#pragma once

// The chat flag of a game or spectator scene, handed to its in-game menu. It gates the spectators'
// chat lines beside the user's own chat setting; the scenes switch it on when they are built and
// nothing switches it off.
class ChatConfigDelegate {
 public:
  virtual ~ChatConfigDelegate() = default;

  virtual bool getChatEnabled() const { return chatEnabled_; }
  virtual void setChatEnabled(bool value) { chatEnabled_ = value; }

 private:
  bool chatEnabled_ = false;
};
