/*
 * Builds a card from a covered and a picture group inside one view, and animates its turn.
 * switchSide only sets a target angle; update moves the current angle toward it, picks the visible
 * group and squeezes the view to match. setBLColor chooses the glow, while update pulses all three
 * alike, so a change of colour keeps the rhythm.
 */
#include "sources/ui/minigames/Memory/Tile/Tile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tiptoe::memory {

namespace {

eng::ImagePtr part(const eng::GroupPtr& parent, const std::string& name) {
  auto image = eng::newImage(parent, std::string(Tile::kFolder) + name);
  image->xScale = image->yScale = Tile::kScale;
  return image;
}

}  // namespace

std::shared_ptr<Tile> Tile::create(eng::ParentRef parent, float x, float y, int id) {
  auto tile = eng::make<Tile>(parent.group);
  tile->name = "Tile";
  tile->id = id;
  tile->x = x;
  tile->y = y;
  tile->view = eng::newGroup(tile.get());
  tile->frontSide = eng::newGroup(tile->view);
  part(tile->frontSide, "zakryty_tlo.png");
  part(tile->frontSide, "klocek.png");
  tile->backSide = eng::newGroup(tile->view);
  // After a full turn the view's scale is cos(pi) = -1; this second mirroring cancels it.
  tile->backSide->xScale = -1;
  tile->blueBL = part(tile->backSide, "niebieski_bl.png");
  tile->greenBL = part(tile->backSide, "zielone_bl.png");
  tile->redBL = part(tile->backSide, "czerwone_bl.png");
  tile->picture = part(tile->backSide, std::to_string(id) + ".png");
  part(tile->backSide, "klocek.png");
  tile->backSide->isVisible = false;
  tile->setBLColor("");
  tile->implementBaseButton(*tile);
  return tile;
}

void Tile::switchSide(const std::string& to) {
  // The side is the state asked for and runs ahead of the drawing: a half turn at kTurnRate takes
  // a third of a second.
  side = to;
  targetRotation = to == "front" ? 0 : std::numbers::pi;
}

void Tile::setBLColor(const std::string& colour) {
  blueBL->isVisible = colour == "blue";
  greenBL->isVisible = colour == "green";
  redBL->isVisible = colour == "red";
}

void Tile::update(double dt) {
  time += dt;
  const double step = kTurnRate * dt;
  // The min and max stop the turn exactly on its target. At 60 frames a second a step is pi / 20,
  // so a half turn takes 20 frames.
  if (currentRotation < targetRotation) currentRotation = std::min(currentRotation + step, targetRotation);
  else if (currentRotation > targetRotation) currentRotation = std::max(currentRotation - step, targetRotation);
  currentRotation = std::clamp(currentRotation, 0.0, std::numbers::pi);
  // The groups change places at a quarter turn, where the cosine is near zero and the card is too
  // thin for the swap to show.
  const bool pictureUp = currentRotation >= std::numbers::pi / 2;
  frontSide->isVisible = !pictureUp;
  backSide->isVisible = pictureUp;
  // The alpha swings between 0.5 and 1, once in 2 pi / 8, about 0.79 seconds.
  const float pulse = static_cast<float>(0.75 + 0.25 * std::cos(8 * time));
  blueBL->alpha = greenBL->alpha = redBL->alpha = pulse;
  view->xScale = static_cast<float>(std::cos(currentRotation));
}

}  // namespace tiptoe::memory
