/*
 * Builds a sprite from one of three colour sheets and switches it between a resting and a flapping
 * sequence. The sprite's current sequence is the state that fly(), stop() and the resume handler
 * consult, so no separate flag has to be kept in step.
 */
#include "sources/characters/ltl_bird/LtlBird.h"

#include <stdexcept>

#include "core/Engine.h"
#include "render/Sprite.h"

namespace tiptoe {

std::string LtlBird::sheetOf(const std::string& color) {
  if (color == "red") return "images/scene1/redBirdSheet.png";
  if (color == "yellow") return "images/scene1/yellowBirdSheet.png";
  if (color == "orange") return "images/scene1/orangeBirdSheet.png";
  return "";
}

std::shared_ptr<LtlBird> LtlBird::create(const std::string& color, float x, float y) {
  const std::string sheetPath = sheetOf(color);
  // An unknown colour is caught here, before a bird is built or a listener registered.
  if (sheetPath.empty()) throw std::invalid_argument("no little bird of colour \"" + color + "\"");
  auto bird = std::make_shared<LtlBird>();
  bird->name = kObjectName;
  eng::SheetOptions sheet{sheetPath, kFrameWidth, kFrameHeight, kFrames};
  // Resting shows frame 3 alone; flapping alternates frames 1 and 2.
  eng::SpriteSequence idle{"idle", {3}, 1, 1, 0, 0};
  eng::SpriteSequence flap{"fly", {1, 2}, 1, 2, kFlapMs, 0};
  bird->sprite = eng::newSprite(bird.get(), sheet, {idle, flap});
  bird->sprite->anchorX = kAnchorX;
  bird->sprite->setSequence("idle");
  bird->xScale = bird->yScale = kScale;
  bird->x = x;
  bird->y = y;
  std::weak_ptr<eng::Sprite> weak = bird->sprite;
  auto& bus = eng::runtime();
  bus.add(
      "pause",
      [weak](eng::Event&) {
        if (auto s = weak.lock()) s->pause();
        return false;
      },
      bird);
  bus.add(
      "resume",
      [weak](eng::Event&) {
        // Only a bird left in "fly" plays again, so a resting one stays still after a pause.
        if (auto s = weak.lock(); s && s->sequence() == "fly") s->play();
        return false;
      },
      bird);
  return bird;
}

void LtlBird::fly() {
  // A repeated call while flapping returns early, so the flap doesn't restart from its first
  // frame.
  if (sprite->sequence() == "fly" && sprite->isPlaying()) return;
  sprite->setSequence("fly");
  sprite->play();
}

void LtlBird::stop() {
  if (sprite->sequence() == "idle") return;
  sprite->setSequence("idle");
}

}  // namespace tiptoe
