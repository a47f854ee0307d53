/*
 * Builds every picture the panel can need up front, all sixteen cables included, and plays by
 * showing and hiding them. Button taps reach tapPlug and tapContact, which share activePlug and
 * activeContact; at most one of these is set, and a tap of the other kind turns the two into a
 * connection. connect records and shows it, then connectCallback scores it. Closing hides the
 * panel first and then reports whether the score is 4.
 */
#include "sources/ui/minigames/Cables/Game.h"

#include "core/Log.h"
#include "render/Image.h"
#include "sources/ui/SpriteButton/Button.h"
#include "sources/ui/minigames/Cables/Colours.h"
#include "sources/ui/minigames/Cables/Layout.h"

namespace tiptoe::cables {

namespace {

std::string picture(const std::string& name) { return std::string(Game::kFolder) + name; }

eng::ImagePtr decoration(eng::Group* parent, const std::string& name, float x, float y) {
  auto image = eng::newImage(parent, picture(name));
  image->xScale = image->yScale = kPictureScale;
  image->x = x;
  image->y = y;
  return image;
}

}  // namespace

std::shared_ptr<Game> Game::create(eng::ParentRef parent, float x, float y) {
  auto game = eng::make<Game>(parent.group);
  game->name = "Cables";
  eng::Group* self = game.get();
  // The panel owns the buttons whose handlers capture this, so a strong pointer would form a cycle
  // and the panel would never be freed.
  std::weak_ptr<Game> weak = game;
  game->makeBackdrop(kBackdropAlpha, true);
  decoration(self, "panel.png", 0, 0);
  decoration(self, "odpiete.png", 0, 0);

  ButtonOptions close;
  close.onClick = [weak](BaseButton&) {
    if (auto g = weak.lock()) g->close();
  };
  game->closeBtn = SpriteButton::create(self, kCloseX, kCloseY, kClosePicture, kPictureScale, true, close);

  for (int c = 1; c <= kPlugs; ++c) {
    ButtonOptions o;
    o.onClick = [weak, c](BaseButton&) {
      if (auto g = weak.lock()) g->tapContact(c);
    };
    o.userData = c;
    game->contacts[c - 1] = SpriteButton::create(self, kColumnX[c - 1], kSocketY,
                                                 picture("i" + std::to_string(c) + ".png"), kPictureScale, false, o);
  }
  for (int p = 1; p <= kPlugs; ++p) {
    for (int c = 1; c <= kPlugs; ++c) {
      // A cable picture is centred between its plug's column and its socket's: "2/3.png" lies
      // midway between columns 2 and 3.
      const float midX = (kColumnX[p - 1] + kColumnX[c - 1]) / 2, midY = (kCableTopY + kCableBottomY) / 2;
      auto cable = decoration(self, std::to_string(p) + "/" + std::to_string(c) + ".png", midX, midY);
      cable->isVisible = false;
      game->cables[p - 1][c - 1] = cable;
    }
  }
  for (int o = 1; o <= kPlugs; ++o) decoration(self, "o" + std::to_string(o) + ".png", kColumnX[o - 1], kOutletY);
  // The plugs are inserted in this order, but each is still stored at its id - 1.
  for (int p : {2, 3, 1, 4}) {
    ButtonOptions o;
    o.onClick = [weak, p](BaseButton&) {
      if (auto g = weak.lock()) g->tapPlug(p);
    };
    o.userData = p;
    const LoosePlug& at = kLoosePlugs[p - 1];
    auto plug = SpriteButton::create(self, at.x, at.y, picture("wtyczka3.png"), kPictureScale, false, o);
    plug->rotation = at.rotation;
    game->plugs[p - 1] = plug;
  }
  for (int c = 1; c <= kPlugs; ++c) {
    auto seated = decoration(self, "wtyczka4.png", kColumnX[c - 1], kSeatedY);
    seated->isVisible = false;
    game->ww[c - 1] = seated;
  }
  game->dioda1 = decoration(self, "dioda1.png", kLightX, kLightY);
  game->dioda1->isVisible = false;
  game->dioda2 = decoration(self, "dioda2.png", kLightX, kLightY);

  game->x = x;
  game->y = y;
  game->implement(game);
  return game;
}

void Game::select(std::shared_ptr<SpriteButton>& button, bool on) {
  // Setting green and blue to 0 leaves a red tint; white gives the picture its own colours back.
  if (button && button->sprite) eng::setFillColor(*button->sprite, 1, on ? 0.0f : 1.0f, on ? 0.0f : 1.0f);
}

void Game::tapPlug(int plugID) {
  // The id is checked first because it indexes the array next.
  if (!validId(plugID) || plugDone_[plugID - 1] || hidden) return;
  if (activePlug) {
    // The old tint goes before the new one comes, so tapping the selected plug again leaves it
    // selected and red.
    select(plugs[activePlug - 1], false);
    activePlug = plugID;
    select(plugs[plugID - 1], true);
  } else if (activeContact) {
    const int c = activeContact;
    connect(plugID, c);
    select(contacts[c - 1], false);
    // A used plug is hidden, but its socket stays in view and so has to be disabled.
    if (contacts[c - 1]->disable) contacts[c - 1]->disable();
    activeContact = 0;
    connectCallback(matches(plugID, c));
  } else {
    activePlug = plugID;
    select(plugs[plugID - 1], true);
  }
}

void Game::tapContact(int contactID) {
  if (!validId(contactID) || contactDone_[contactID - 1] || hidden) return;
  if (activeContact) {
    select(contacts[activeContact - 1], false);
    activeContact = contactID;
    select(contacts[contactID - 1], true);
  } else if (activePlug) {
    const int p = activePlug;
    connect(p, contactID);
    select(plugs[p - 1], false);
    if (contacts[contactID - 1]->disable) contacts[contactID - 1]->disable();
    activePlug = 0;
    connectCallback(matches(p, contactID));
  } else {
    activeContact = contactID;
    select(contacts[contactID - 1], true);
  }
}

// The done flags are set here but not tested, and nothing is scored: callers must make sure that
// both ends are free and call connectCallback afterwards.
void Game::connect(int plugID, int contactID) {
  if (!validId(plugID) || !validId(contactID)) return;
  plugDone_[plugID - 1] = true;
  contactDone_[contactID - 1] = true;
  cables[plugID - 1][contactID - 1]->isVisible = true;
  plugs[plugID - 1]->isVisible = false;
  ww[contactID - 1]->isVisible = true;
  eng::log("Cables: plug " + std::to_string(plugID) + " into socket " + std::to_string(contactID));
}

void Game::connectCallback(bool match) {
  // The pairs that score are plug 1 with socket 2, 2 with 4, 3 with 1 and 4 with 3. Two right and
  // two wrong end at 0. Each end is used once, so no fifth connection can take a score of 4 away.
  cablesConnected += match ? 1 : -1;
  if (cablesConnected == 4) {
    dioda1->isVisible = true;
    dioda2->isVisible = false;
    eng::log("Cables: ready");
  }
}

void Game::close() {
  if (closing_ || hidden) return;
  // Set before anything else, so another tap during the fade-out cannot report a second time.
  closing_ = true;
  closeBtn->touchEnabled = false;
  hide();
  sendCallback();
}

void Game::sendCallback() {
  eng::log(std::string("Cables: closed, ") + (solved() ? "all connected" : "not connected"));
  if (!resultCallback) return;
  // The copy keeps the callback alive while it runs, even if it replaces or clears resultCallback.
  auto hook = resultCallback;
  hook(*this, solved());
}

bool Game::plugConnected(int plugID) const { return validId(plugID) && plugDone_[plugID - 1]; }
bool Game::contactConnected(int contactID) const { return validId(contactID) && contactDone_[contactID - 1]; }

void Game::onShowing() { toFront(); }

void Game::onShown() {
  // The panel may have been closed before its fade-in ended, and then the button must not pop in.
  if (!hidden) closeBtn->show();
}

}  // namespace tiptoe::cables
