/*
 * Builds a display cabinet from layered pictures and runs the ways of opening it. Creation places
 * the pictures and the inside group; init adds the bodies and two triggers, and the use trigger
 * leads every use back to the cabinet. The suction cup's visibility, the racoon's hold and isOpen
 * decide what a use does. Opening actions run as delayed work that holds the cabinet weakly and
 * gives up if it has been removed. The enclosing bodies start as sensors and turn solid when a
 * character is put inside.
 */
#include "sources/devices/Cabinet/Cabinet.h"

#include "anim/Easing.h"
#include "anim/Tween.h"
#include "files/Random.h"
#include "physics/Physics.h"
#include "sources/AppDelegate/MainBodies.h"
#include "sources/characters/Base/Character.h"
#include "sources/characters/Base/Holder.h"
#include "sources/characters/Base/NoiseEvent.h"
#include "sources/characters/Base/Thinker.h"
#include "sources/characters/Base/Worker.h"
#include "sources/characters/animal.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/characters/waran.h"
#include "sources/base/UseSpot.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/custom_scene.h"
#include "sources/sharedData.h"
#include "sources/ui/Dialog/Dialog.h"
#include "sources/ui/Inventory/Inventory.h"

namespace tiptoe {

namespace {

constexpr const char* kFolder = "images/new_scene18/";
constexpr float kBubbleScale = 0.224f;
constexpr int kBubbleStyle = 2;

eng::ImagePtr picture(eng::Group* parent, const std::string& path, float x = 0, float y = 0, bool shown = true) {
  auto p = eng::newImage(parent, path);
  p->x = x;
  p->y = y;
  p->isVisible = shown;
  return p;
}

// A character that is neither an Animal nor a Gnome simply does not jump.
void jump(Character& c) {
  if (auto* animal = dynamic_cast<Animal*>(&c)) animal->jump();
  else if (auto* gnome = dynamic_cast<Gnome*>(&c)) gnome->jump();
}

// How far and how long each shard falls, in the order of Cabinet::shards. The starts at 100, 0,
// -100 and -200 plus these distances end at 350, 340, 330 and 320, so the pieces pile up near the
// bottom.
struct Shard {
  float distance;
  double ms;
};
constexpr Shard kShards[] = {{250, 350}, {340, 400}, {430, 450}, {520, 500}};

}  // namespace

std::shared_ptr<Cabinet> Cabinet::create(eng::ParentRef parent, float x, float y, float scale, int variant) {
  auto c = std::make_shared<Cabinet>();
  c->name = "cabinet";
  c->variant = variant;
  Cabinet* g = c.get();
  // Called at a different point for each variant, because the order of insertion sets the drawing
  // order. In variant 2 the contents lie behind the figurine; in the others they lie in front of
  // the background. The pane is added later in all cases and covers them.
  auto newInside = [g] {
    g->inside = eng::newGroup(g);
    g->inside->name = "inside";
  };
  const std::string f = kFolder;
  float paneX = -25, paneY = -28;
  std::string pane = "szyba_warana";
  if (variant == 2) {
    newInside();
    picture(g, f + "figurka.png");
    c->bg = picture(g, f + "gablota_figurki.png");
    pane = "szyba_lewa";
    paneX = -4, paneY = -17;
  } else if (variant == 3) {
    c->bg = picture(g, f + "gablota_warana.png");
    c->waran = Waran::create(-155, 250, 0.42f);
    g->insert(c->waran);
    picture(g, f + "wierzowiec.png", -110, 190);
    picture(g, f + "wierzowiec2.png", -130, 180);
    picture(g, f + "wierzowiec4.png", 117, 165);
    picture(g, f + "wierzowiec3.png", 123, 185);
    picture(g, f + "domek2.png", -123, 245);
    newInside();
    paneX = 0, paneY = -30;
  } else {
    c->pipe = picture(g, f + "rura.png", 45, 160);
    c->bg = picture(g, f + "gablota_rury.png");
    newInside();
  }
  c->glass = picture(g, f + pane + ".png", paneX, paneY);
  c->glass2 = picture(g, f + pane + "_wycieta.png", paneX, paneY, false);
  // Stays hidden until the cup is stuck on. Its visibility is also the state that use checks.
  c->sucker = picture(g, "images/new_scene19/chwytak3.png", -60, 180, false);
  for (float sy : {100.0f, 0.0f, -100.0f, -200.0f}) {
    auto s = picture(g, f + "potluczone_szklo.png", 0, sy);
    s->alpha = 0;
    c->shards.push_back(s);
  }
  assemble(c, parent.group, x, y, scale);
  // Cancels the cabinet's own scale, which must not be 0: at 0.5 the group gets 2, so its contents
  // keep their size.
  c->inside->xScale = c->inside->yScale = 1 / scale;
  // Needs the cabinet already placed by assemble. With an unshifted, unscaled parent and the
  // cabinet at x 300 and scale 0.5, the origin is at -600; a child at 300 then lands at -600 + 2 *
  // 300 = 0, the cabinet's centre.
  eng::Vec2 origin = c->contentToLocal({0, 0});
  c->inside->x = origin.x;
  c->inside->y = origin.y;
  return c;
}

void Cabinet::init(CustomScene& scene) {
  addToScene(scene);
  registerInScene(scene);
}

void Cabinet::addToScene(CustomScene& scene) {
  auto wall = [&](float w, float h, float bx, float by) {
    auto r = eng::make<GroundRect>(inside.get(), w, h);
    r->x = bx;
    r->y = by;
    r->isVisible = false;
    eng::Body b = eng::physics().addBody(*r, eng::BodyType::Static,
                                         {eng::FixtureDef::objectBox().withDensity(1).withFriction(1).withBounce(0)});
    // A sensor does not block, so characters can walk past the cabinet until getInside makes the
    // bodies solid.
    b.setSensor(true);
    addBody(scene, b);
    walls_.push_back(b);
    return r;
  };
  auto floor = wall(100, 5, x, y + 84);
  floor->pObjectID = sharedData().getObjectID();
  body = floor;
  leftWall = wall(5, 180, x - 40, y - 10);
  rightWall = wall(5, 180, x + 40, y - 10);

  pipeTrigger = UseSpot::hiddenCircle(inside.get(), x, y - 20, 20);
  // The cabinet owns the trigger, so a strong pointer in the trigger's handler would form a cycle
  // and keep both alive.
  std::weak_ptr<Cabinet> weak = self();
  pipeTrigger->onUse = [weak](const std::string&, const std::shared_ptr<Character>&) {
    auto c = weak.lock();
    if (!c || c->removed()) return false;
    if (!c->pipeTrigerUsed) return true;
    // The hook is copied before the call so that it may replace or clear itself while running.
    auto hook = c->pipeTrigerUsed;
    return hook(*c);
  };
  // Null in variants 2 and 3, which have no pipe.
  pipeTrigger->avatar = pipe;
  scene.addObject(pipeTrigger);
}

void Cabinet::registerInScene(CustomScene& scene) {
  useTrigger = UseSpot::hiddenCircle(inside.get(), x, y + 80, 20);
  std::weak_ptr<Cabinet> weak = self();
  useTrigger->onUse = [weak](const std::string& name, const std::shared_ptr<Character>& user) {
    auto c = weak.lock();
    return c && !c->removed() && c->use(name, user);
  };
  useTrigger->actionType = ActionType::USE;
  useTrigger->tune = [weak](IItem& item) {
    if (auto c = weak.lock()) item.groupAvatar = std::static_pointer_cast<eng::Group>(c->shared_from_this());
    item.shineIntensity = 0.5;
    item.addUser("racoon");
  };
  scene.addObject(useTrigger);
}

// An open cabinet passes every use to secondUse. A closed one tries the gnome's selected tool,
// while any other user either goes to hold the cup or gets a bubble.
bool Cabinet::use(const std::string& userName, const std::shared_ptr<Character>& user) {
  if (isOpen) {
    if (!secondUse) return false;
    auto hook = secondUse;
    return hook(*this, userName, user);
  }
  if (userName == "gnome") {
    Inventory* bar = sharedInventory();
    if (bar && bar->isSelected(kSucker)) return useWithSucker(user);
    if (bar && bar->isSelected(kCutter)) return useWithClipers(user);
    if (bar && bar->isSelected(kHammer)) return useWithHammer(user);
    if (Thinker* t = user ? user->thinker() : nullptr) {
      auto selected = bar ? bar->getSelectedItem() : nullptr;
      t->dontKnow(selected ? std::optional<std::string>(selected->filename) : std::nullopt);
    }
    return false;
  }
  if (!user) return false;
  if (sucker->isVisible) {
    if (auto* holder = dynamic_cast<Holder*>(user.get())) {
      std::weak_ptr<Character> who = user;
      // Recorded before the walk starts, so being set does not mean that the cup is held yet;
      // useWithClipers therefore asks isHolding as well.
      racoon = user;
      holder->goTo(x - 30, [who] {
        if (auto r = who.lock(); r && !r->removed())
          if (auto* h = dynamic_cast<Holder*>(r.get())) h->hold();
      });
    }
    return false;
  }
  if (auto bubble = Dialog::create(nullptr, 0, 0, kBubbleScale, kBubbleStyle, {})) bubble->stickTo(user, 40, -70);
  return false;
}

// Answers false even when the work starts, unlike the cutter and the hammer, as the pane still has
// to be cut afterwards. The cup is taken from the inventory only when the work is done.
bool Cabinet::useWithSucker(const std::shared_ptr<Character>& user) {
  Worker* worker = user ? user->worker() : nullptr;
  if (!worker) return false;
  std::weak_ptr<Cabinet> weak = self();
  worker->doSth(
      [weak] {
        auto c = weak.lock();
        if (!c || c->removed()) return;
        if (Inventory* bar = sharedInventory()) bar->useItem(kSucker);
        c->sucker->isVisible = true;
      },
      kWorkMs);
  return false;
}

// Cuts the pane out whole if the recorded racoon is holding the cup at this moment; otherwise the
// cut pane falls and breaks. The choice is made before the work starts and is not checked again.
bool Cabinet::useWithClipers(const std::shared_ptr<Character>& user) {
  Worker* worker = user ? user->worker() : nullptr;
  if (!worker) return false;
  std::weak_ptr<Cabinet> weak = self();
  auto holding = racoon.lock();
  auto* holder = dynamic_cast<Holder*>(holding.get());
  if (holder && holder->isHolding() && !holding->removed()) {
    worker->goTo(x + 20, [weak, worker, user] {
      if (user->removed()) return;
      worker->doSth(
          [weak] {
            auto c = weak.lock();
            if (!c || c->removed()) return;
            c->open();
            if (auto item = c->useTrigger->iparent()) {
              item->jumpUseFlag = true;
              // Undoes the addUser made when the trigger was offered, since nobody has to hold the
              // cup any more.
              item->removeUser("racoon");
            }
            c->sucker->isVisible = false;
            // Gives back the cup that useWithSucker took. The breaking path below hides it without
            // returning it.
            if (Inventory* bar = sharedInventory()) bar->addItem(kSuckerIcon, kSucker);
            c->callOpen(true);
          },
          kWorkMs);
    });
    return true;
  }
  worker->doSth(
      [weak] {
        auto c = weak.lock();
        if (!c || c->removed()) return;
        c->sucker->isVisible = false;
        // The hook runs before open here, so it still sees isOpen false; after a whole cut it sees
        // true.
        c->callOpen(false);
        c->open();
        c->broke();
      },
      kWorkMs);
  return true;
}

bool Cabinet::useWithHammer(const std::shared_ptr<Character>& user) {
  Worker* worker = user ? user->worker() : nullptr;
  if (!worker) return false;
  std::weak_ptr<Cabinet> weak = self();
  worker->doSth(
      [weak] {
        auto c = weak.lock();
        if (!c || c->removed()) return;
        // The hammer leaves no cut pane, so glass2 is not shown.
        c->glass->isVisible = false;
        c->sucker->isVisible = false;
        c->callOpen(false);
        c->brokeAll();
      },
      kWorkMs);
  return true;
}

// Calls a copy, so the hook may replace itself.
void Cabinet::callOpen(bool whole) {
  if (!openCallback) return;
  auto hook = openCallback;
  hook(*this, whole);
}

void Cabinet::open() {
  glass->isVisible = false;
  glass2->isVisible = true;
  isOpen = true;
}

void Cabinet::getInside(const std::shared_ptr<Character>& character) {
  // Comes before the checks, so the bodies turn solid even if there is no character to move.
  setSensors(false);
  if (!character) return;
  auto parent = character->parent();
  if (!parent) return;
  // Keeps the group the character came from, which the later insert into inside would otherwise
  // lose.
  e_parent = std::static_pointer_cast<eng::Group>(parent->shared_from_this());
  jump(*character);
  std::weak_ptr<Cabinet> weak = self();
  std::weak_ptr<Character> who = character;
  // A second call within the delay replaces the pending move, so only the latest character is
  // moved.
  insideTimer_.cancel();
  // Tied to the cabinet: removing it cancels the move.
  insideTimer_ = eng::performWithDelay(shared_from_this(), kInsideDelayMs, [weak, who](eng::TimerEvent&) {
    auto c = weak.lock();
    auto ch = who.lock();
    if (!c || c->removed() || !ch || ch->removed()) return;
    c->inside->insert(ch);
    ch->insertSkeleton();
  });
}

void Cabinet::setSensors(bool on) {
  for (auto& b : walls_) b.setSensor(on);
}

// Makes the bodies sensors again, so they no longer hold a character in.
void Cabinet::disablePhysics() { setSensors(true); }

// True only if every body is valid and solid. Before init there are no bodies and the answer is
// false.
bool Cabinet::enclosed() const {
  for (auto& b : walls_)
    if (!b.valid() || b.isSensor()) return false;
  return !walls_.empty();
}

void Cabinet::drop(size_t index, float distance, double ms, float drift, bool noisy) {
  auto s = shards[index];
  s->alpha = 1;
  auto fall = eng::TweenOptions::over(ms, eng::easing::inQuad);
  // The values are added to the shard's current position: the first one, at y 100, falls by 250 to
  // 350.
  fall.delta = true;
  fall.set(eng::TweenProp::y, distance);
  if (drift != 0) fall.set(eng::TweenProp::x, drift);
  if (noisy) fall.onComplete = [](const eng::DisplayPtr&) { sendNoise(1); };
  // Ties the fall to the cabinet rather than to the shard alone.
  fall.owner = shared_from_this();
  eng::transition().to(s, fall);
}

void Cabinet::broke() { drop(0, kShards[0].distance, kShards[0].ms, 0, true); }

// The first shard falls straight and makes the only noise; the rest drift sideways by up to 50
// units. The same index reads shards and kShards, so both need the same length.
void Cabinet::brokeAll() {
  broke();
  auto& random = eng::random();
  for (size_t i = 1; i < shards.size(); ++i)
    drop(i, kShards[i].distance, kShards[i].ms, static_cast<float>(random.range(-50, 50)), false);
}

}  // namespace tiptoe
