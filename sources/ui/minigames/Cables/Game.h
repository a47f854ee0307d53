#pragma once
// The cable panel (the ship's hatch in level 14): four loose plugs to plug into four sockets.
// A tap selects a plug or a socket (tinted red); a tap on one of the other kind connects the
// two: the cable from the plug's outlet into that socket shows, the loose plug goes and a
// plug sits in the socket, which takes no more taps. There is no undo. A connection scores +1
// when the plug's colour is the socket's and -1 otherwise, so the score reaches 4 only when
// every plug sits in its own socket, and the ready light comes on then.
//
// The panel never closes by itself: its close button hides it and reports resultCallback(panel,
// score == 4) once. It is fully visible from its making; show raises it to the front, holds
// the hero and pops the close button in when the (ineffective) fade-in ends. Its backdrop
// swallows every touch. The panel removes itself after its fade-out: the opener makes a new one
// at each use.
#include <array>
#include <memory>

#include "sources/ui/minigames/MiniGame.h"

namespace tiptoe {

class SpriteButton;

namespace cables {

class Game : public MiniGame {
 public:
  static constexpr const char* kFolder = "images/UI/minigames/zzk/";
  static constexpr const char* kClosePicture = "images/UI/pause/quit_icon.png";

  // The panel at (x, y), inserted into parent when one is given (openers pass none).
  static std::shared_ptr<Game> create(eng::ParentRef parent, float x, float y);

  std::shared_ptr<SpriteButton> closeBtn;
  std::array<std::shared_ptr<SpriteButton>, 4> plugs;     // plug id - 1
  std::array<std::shared_ptr<SpriteButton>, 4> contacts;  // socket id - 1
  std::array<std::array<eng::ImagePtr, 4>, 4> cables;     // [plug - 1][socket - 1]
  std::array<eng::ImagePtr, 4> ww;                        // the plug seated in socket c
  eng::ImagePtr dioda1, dioda2;                           // ready, not ready

  int cablesConnected = 0;
  int activePlug = 0;     // the selected plug's id, 0 for none
  int activeContact = 0;  // the selected socket's id, 0 for none

  // What a tap on a plug or a socket does (their buttons call these).
  void tapPlug(int plugID);
  void tapContact(int contactID);
  // Cable p -> c shown, loose plug p hidden, a plug seated in c.
  void connect(int plugID, int contactID);
  // Scores a connection and lights the ready light at 4.
  void connectCallback(bool match);
  // The close button: hides the panel and reports the result, once.
  void close();
  void sendCallback();

  bool plugConnected(int plugID) const;
  bool contactConnected(int contactID) const;
  bool solved() const { return cablesConnected == 4; }

 protected:
  void onShowing() override;
  void onShown() override;

 private:
  void select(std::shared_ptr<SpriteButton>& button, bool on);
  std::array<bool, 4> plugDone_{}, contactDone_{};
  bool closing_ = false;
};

}  // namespace cables
}  // namespace tiptoe
