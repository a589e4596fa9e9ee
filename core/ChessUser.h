/*
 * Holds a player's name, photo address, result counts and rating, all starting empty or at zero.
 * The accessors are virtual, so a subclass can change how a value is read or kept, and
 * copyOtherUser() goes through them. reset() instead assigns this class's own fields directly, so
 * overridden setters do not notice it.
 */
#pragma once

#include <string>
#include <utility>

// One player's public record, as the screens show it.
class ChessUser {
 public:
  virtual ~ChessUser() = default;

  virtual std::string getName() const { return name_; }
  virtual void setName(std::string value) { name_ = std::move(value); }
  virtual std::string getPhotoUrl() const { return photoUrl_; }
  virtual void setPhotoUrl(std::string value) { photoUrl_ = std::move(value); }
  virtual int getWin() const { return win_; }
  virtual void setWin(int value) { win_ = value; }
  virtual int getLoose() const { return loose_; }
  virtual void setLoose(int value) { loose_ = value; }
  virtual int getDraw() const { return draw_; }
  virtual void setDraw(int value) { draw_ = value; }
  virtual int getElo() const { return elo_; }
  virtual void setElo(int value) { elo_ = value; }

  // Takes the other's name and photo address; the results stay.
  void copyOtherUser(const ChessUser& other);
  void reset();

 private:
  std::string name_;
  std::string photoUrl_;
  int win_ = 0;
  int loose_ = 0;
  int draw_ = 0;
  int elo_ = 0;
};
