/*
 * Builds a tile from its square of the picture, a shading and a frame, and turns touches on it
 * into moves of the board. A press shrinks the tile, a swipe hands its direction to
 * SlideGame::processMove, and a tap first asks getDirToVoid where the gap lies. The game decides
 * whether a move is legal; the tile holds it weakly and tests that it is there and not disabled
 * before asking.
 */
#include "sources/ui/minigames/SlideGame/SlideTile.h"

#include "anim/Tween.h"
#include "sources/ui/minigames/SlideGame/SlideGame.h"

namespace tiptoe {

namespace {

constexpr float kPressedScale = 0.95f;
constexpr double kPressMs = 100;
// The picture square is offset a little from the frame's centre, under its bevel.
constexpr float kPictureOffsetX = 0.75f, kPictureOffsetY = -0.95f;

}  // namespace

// The game must already be owned by a shared_ptr, because shared_from_this is called on it here.
std::shared_ptr<SlideTile> SlideTile::create(SlideGame& game, const std::string& picture, int column, int row) {
  auto tile = eng::make<SlideTile>(&game);
  tile->name = "tile " + std::to_string(column) + "," + std::to_string(row);
  tile->game = std::static_pointer_cast<SlideGame>(game.shared_from_this());
  tile->posX = tile->correctX = column;
  tile->posY = tile->correctY = row;

  const float cell = game.cell();
  // The picture is two units smaller than the frame, so its edge stays under the frame's border.
  // With size 3 a cell is about 51.7, the frame 50.6 and the picture 48.6.
  const float side = cell * 0.98f - 2, h = side / 2;
  const float n = static_cast<float>(game.size);
  // The home cell's part of the picture, each edge pulled in by one picture unit.
  const float inset = 1 / SlideGame::kWidth;
  // For column 1 of 3, u runs from 0.333 + 0.006 to 0.667 - 0.006, so no strip of the neighbouring
  // tile's picture shows at the edge.
  const float u0 = column / n + inset, u1 = (column + 1) / n - inset;
  const float v0 = row / n + inset, v1 = (row + 1) / n - inset;
  eng::MeshData mesh;
  mesh.texture = picture;
  const float ox = kPictureOffsetX, oy = kPictureOffsetY;
  mesh.vertices = {{ox - h, oy - h}, {ox + h, oy - h}, {ox + h, oy + h},
                   {ox - h, oy - h}, {ox + h, oy + h}, {ox - h, oy + h}};
  mesh.uvs = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v0}, {u1, v1}, {u0, v1}};
  tile->picturePart = eng::newMesh(tile.get(), mesh);
  tile->shading = eng::newImageRect(tile.get(), std::string(SlideGame::kFolder) + "gradnient.png", side, side);
  tile->shading->x = ox;
  tile->shading->y = oy;
  tile->frame = eng::newImageRect(tile.get(), std::string(SlideGame::kFolder) + "bok.png", cell * 0.98f, cell * 0.98f);

  tile->implementTouchController(*tile);
  tile->onPress = [](TouchController& c, eng::TouchEvent&) { static_cast<SlideTile&>(c).pressed(); };
  tile->onRelease = [](TouchController& c, eng::TouchEvent& ev) { static_cast<SlideTile&>(c).swiped(ev.x, ev.y); };
  tile->onEnd = [](TouchController& c, eng::TouchEvent& ev) { static_cast<SlideTile&>(c).ended(ev); };
  return tile;
}

void SlideTile::scaleTo(float scale) {
  // Only the look's own tween: a slide of the tile goes on under it.
  press_.cancel();
  press_ = eng::transition().to(shared_from_this(), eng::TweenOptions::over(kPressMs, eng::easing::inOutQuad)
                                                        .set(eng::TweenProp::xScale, scale)
                                                        .set(eng::TweenProp::yScale, scale));
}

void SlideTile::slideTo(float toX, float toY, double ms) {
  slide_.cancel();
  slide_ = eng::transition().to(shared_from_this(), eng::TweenOptions::over(ms, eng::easing::inOutQuad)
                                                        .set(eng::TweenProp::x, toX)
                                                        .set(eng::TweenProp::y, toY));
}

void SlideTile::pressed() { scaleTo(kPressedScale); }

void SlideTile::swiped(float fx, float fy) {
  auto g = game.lock();
  if (!g || g->disabled()) return;
  auto keep = shared_from_this();
  g->processMove(posX, posY, getDir(fx, fy));
  // Set even when processMove found the way blocked, so ended does not take the same touch for a
  // tap.
  moved = true;
}

void SlideTile::ended(eng::TouchEvent&) {
  // The move may end the game, so the tile holds itself until the last line has run.
  auto keep = shared_from_this();
  // A tap: the touch ends on the tile and no swipe of it has moved the tile.
  if (down && !moved) {
    if (auto g = game.lock(); g && !g->disabled()) {
      const std::string dir = g->getDirToVoid(posX, posY);
      if (dir != "none") g->processMove(posX, posY, dir);
    }
  }
  // Grows back after a swipe, a tap or a refused move alike.
  if (!removed()) scaleTo(1);
  moved = false;
}

}  // namespace tiptoe
