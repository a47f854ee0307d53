/*
 * Builds a pushable computer from overlaid pictures and changes its look by switching their
 * visibility. create() makes plain pictures for variant 2, and for other values a usable floppy
 * spot and a group for the lit state. init() offers the computer itself and, where the spot
 * exists, adds that to the scene as a second usable object.
 */
#include "sources/devices/computer/Computer.h"

#include "sources/base/UseSpot.h"
#include "sources/devices/Base/WorkThen.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/custom_scene.h"
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/Screen/Class.h"

namespace tiptoe {

namespace {
constexpr const char* kComputer = "images/new_scene14/komputer2.png";
constexpr const char* kOn = "images/new_scene14/komputer3.png";

eng::ImagePtr picture(eng::Group* parent, const char* path, float x = 0, float y = 0) {
  auto p = eng::newImage(parent, path);
  p->x = x;
  p->y = y;
  return p;
}
}  // namespace

std::shared_ptr<Computer> Computer::create(eng::ParentRef parent, float x, float y, float scale,
                                           const std::string& state, int variant) {
  auto c = std::make_shared<Computer>();
  c->name = "computer";
  c->variant = variant;
  Computer* g = c.get();
  c->mic = picture(g, "images/new_scene15/mic2.png", -290, -95);
  c->mic->isVisible = false;
  c->trolley = picture(g, "images/new_scene14/wozek.png", variant == 2 ? 37.0f : 40.0f, 3);
  c->broken = picture(g, kComputer);
  if (variant == 2) {
    c->repaired = picture(g, kComputer);
    c->turnedOn = picture(g, kOn);
    c->screen = Screen::create(g, -42, 0, 1);
    c->screen->isVisible = false;
  } else {
    c->floppySpot = UseSpot::create(g, 0, 0, kFloppyRadius);
    c->floppySpot->addPicture(kComputer);
    // The spot doubles as the repaired picture, so showing or hiding the repaired state shows or
    // hides the spot with it.
    c->repaired = c->floppySpot;
    // The lit picture and the screen share a group, so one visibility flag switches both.
    auto on = eng::newGroup(g);
    picture(on.get(), kOn);
    c->screen = Screen::create(on, -42, 0, 1);
    c->turnedOn = on;
    c->dyskietka2 = picture(g, "images/new_scene14/dyskietka2.png", 5, 95);
  }
  c->screen->alpha = 0.7f;
  c->screen->time = 0;
  c->showState(state);
  // Assembled without a parent first, so the object is already placed and pushable when it is
  // inserted below.
  assemble(c, nullptr, x, y, scale);
  c->makePushable(1.5f, 457, 700, -82, 80);
  if (parent.group) parent.group->insert(c);
  return c;
}

void Computer::showState(const std::string& state) {
  broken->isVisible = state == "broken";
  repaired->isVisible = state == "fixed";
  turnedOn->isVisible = state == "turnedOn";
}

void Computer::init(CustomScene& scene) {
  avatar = trolley;
  offer(scene, kRadius, kOffsetX, 0);
  // Variant 2 has no floppy spot and is done here.
  if (!floppySpot) return;
  // The computer owns the spot and the spot owns these hooks, so a strong pointer in them would
  // form a cycle.
  std::weak_ptr<Computer> weak = std::static_pointer_cast<Computer>(shared_from_this());
  floppySpot->onUse = [weak](const std::string&, const std::shared_ptr<Character>& user) {
    auto c = weak.lock();
    if (!c || c->removed()) return false;
    return workThen<Computer>(user, *c, kWorkMs, [](Computer& computer) {
      if (Inventory* bar = sharedInventory()) bar->addItem(kIcon, kItem);
      computer.dyskietka2->isVisible = false;
    });
  };
  floppySpot->tune = [weak](IItem& spot) {
    spot.globalPos = true;
    spot.shineIntensity = 0.5;
    // The cast works here because turnedOn is a group whenever the spot exists.
    if (auto c = weak.lock()) spot.groupAvatar = std::dynamic_pointer_cast<eng::Group>(c->turnedOn);
  };
  scene.addObject(floppySpot);
}

void Computer::turnOn() {
  broken->isVisible = false;
  repaired->isVisible = false;
  turnedOn->isVisible = true;
  screen->isVisible = true;
}

void Computer::turnOff() {
  broken->isVisible = false;
  turnedOn->isVisible = false;
  repaired->isVisible = true;
}

void Computer::fix() {
  // turnOff() hides the broken picture as well as the lit one and shows the repaired one, which is
  // also the look of a fixed computer.
  turnOff();
  if (fixedCallback) {
    // The hook is called through a copy, so it may replace or clear fixedCallback while it runs.
    auto hook = fixedCallback;
    hook(*this);
  }
}

void Computer::addMic() {
  mic->isVisible = true;
  ready = true;
}

}  // namespace tiptoe
