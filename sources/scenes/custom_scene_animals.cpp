// The scene base's side of the companion animal: filling and showing the animal selector when a
// scene finishes showing, and the selector's and the switch's handlers that call an animal in,
// hand the keys and the camera over and send it home.
#include <memory>

#include "core/Log.h"
#include "sources/base/customTimer.h"
#include "sources/characters/Elephant/Elephant.h"
#include "sources/characters/Lizard/Lizard.h"
#include "sources/characters/Racoon/Racoon.h"
#include "sources/characters/Rat/Rat.h"
#include "sources/controls/controls.h"
#include "sources/scenes/custom_scene.h"
#include "sources/sharedData.h"
#include "sources/ui/AnimalSelector/AnimalSelector.h"
#include "sources/ui/AnimalSwitch/Switch.h"
#include "sources/ui/ContextMenu/Menu.h"

namespace tiptoe {

namespace {

constexpr double kSelectorShowDelayMs = 1000;
constexpr double kBubbleHideDelayMs = 50;
constexpr float kElephantAbove = 100;

void hideContextBubbleSoon() {
  trackedTimers().createTimer(kBubbleHideDelayMs, [] {
    auto* c = eng::Engine::current().findService<Controls>();
    if (c && c->contextMenu) c->contextMenu->hide();
  });
}

// A new companion at the hero, in the hero's group; null for a name that is no animal.
std::shared_ptr<Animal> makeAnimal(const std::string& animalName, Character& hero) {
  eng::Group* group = hero.parent();
  auto place = [&](std::shared_ptr<Animal> a) {
    if (group) group->insert(a);
    a->x = hero.x;
    a->y = hero.y;
    return a;
  };
  if (animalName == "lizard") return place(Lizard::create());
  if (animalName == "rat") return place(Rat::create());
  if (animalName == "racoon") return place(Racoon::create());
  if (animalName == "elephant") {
    eng::GroupPtr parent = group ? std::static_pointer_cast<eng::Group>(group->shared_from_this()) : nullptr;
    return Elephant::create(parent, hero.x, hero.y - kElephantAbove);
  }
  return nullptr;
}

}  // namespace

void CustomScene::animalControlsDidShow() {
  auto& selector = sharedData().ASelector;
  if (!selector) return;
  selector->resetAnimals();
  for (const auto& animalName : getAnimals()) selector->addAnimal(animalName);
  // show() does nothing on an empty selector, so a scene without animals starts no timer.
  if (selector->animalCount() == 0) return;
  std::weak_ptr<AnimalSelector> weak = selector;
  trackedTimers().createTimer(kSelectorShowDelayMs, [weak] {
    if (auto s = weak.lock()) s->show();
  });
}

void CustomScene::animalControlsAfterDidShow() {
  auto& sw = sharedData().ASwitch;
  if (!sw) return;
  sw->toFront();
  if (!animal || animal->removed()) sw->hide();
}

void CustomScene::animalSelector(const AnimalSelectorEvent& event) {
  eng::log("animalSelector: " + lastSelectorAnimalName.value_or("") + " -> " + event.animalName);
  if (lastSelectorAnimalName == event.animalName) return;
  lastSelectorAnimalName = event.animalName;
  const bool animalOut = animal && !animal->removed();
  if (animalOut && event.animalName != "gnome") return;
  if (event.animalName == "gnome") {
    if (animalOut) sendAnimalHome(event);
  } else {
    callAnimal(event.animalName, event);
  }
  hideContextBubbleSoon();
}

void CustomScene::callAnimal(const std::string& animalName, const AnimalSelectorEvent& event) {
  auto who = hero();
  if (!who || who->removed()) return;  // no hero to call it to
  auto companion = makeAnimal(animalName, *who);
  if (!companion) return;
  who->insertSkeleton();
  who->disableKeyInput();
  addCharacter(companion);
  blockWalls();
  cameraTarget = companion;
  animalSelector2(event, companion);
  // The new animal has the keys: a switch record naming the hero must reach the scene even
  // when the hero was the last one named before.
  lastAnimalName = animalName;
  if (auto& sw = sharedData().ASwitch) {
    sw->setAnimal(animalName);
    sw->show();
  }
  animal = companion;
}

void CustomScene::sendAnimalHome(const AnimalSelectorEvent& event) {
  auto gone = animal;
  removeCharacter(gone);
  gone->removeSelf();
  animal.reset();
  auto who = hero();
  if (who) who->enableKeyInput();
  restoreWalls();
  cameraTarget = who;
  animalSelector2(event, who);
  if (auto& sw = sharedData().ASwitch) sw->hide();
}

void CustomScene::animalSwitch(const AnimalSwitchEvent& event) {
  if (lastAnimalName == event.animal) return;
  lastAnimalName = event.animal;
  onAnimalSwitch(event);
  eng::log("animalSelector: " + event.animal);
  auto who = hero();
  const bool animalOut = animal && !animal->removed();
  if (event.animal == "gnome") {
    cameraTarget = who;
    // The keys leave one character as they reach the other.
    if (animalOut) animal->disableKeyInput();
    if (who) who->enableKeyInput();
  } else if (animalOut) {
    cameraTarget = animal;
    if (who) who->disableKeyInput();
    animal->enableKeyInput();
  }
}

}  // namespace tiptoe
