/*
 * A picture is cut into nine mesh pieces, each with a static body, and eight of them are welded to
 * the first. create builds all of it, but contacts reach the collision hook only after addToScene
 * has attached the listeners. From then on the scene drives the object by switching all pieces
 * together: body type, sensor state, speed and finally the welds.
 */
#include "sources/items/BreakableObject/Object.h"

#include <algorithm>

#include "core/Log.h"
#include "render/Textures.h"
#include "sources/base/customAudio.h"
#include "sources/scenes/custom_scene.h"

namespace tiptoe {

const std::array<eng::Vec2, 9>& BreakableObject::templatePoints() {
  static const std::array<eng::Vec2, 9> points = {{{0, 0},
                                                   {0.7f, 0},
                                                   {1, 0},
                                                   {0.4f, 0.4f},
                                                   {0.2f, 0.6f},
                                                   {1, 0.6f},
                                                   {0, 1},
                                                   {0.6f, 1},
                                                   {1, 1}}};
  return points;
}

// Neighbouring triangles name the same template points, so the cuts meet exactly. The last one,
// {1, 5, 2}, is the top right corner: (0.7, 0), (1, 0.6) and (1, 0). The order matters, because
// the first triangle becomes the piece that the others are welded to.
const std::array<std::array<int, 3>, BreakableObject::kPieces>& BreakableObject::triangles() {
  // P1..P9 of the template as indices 0..8.
  static const std::array<std::array<int, 3>, kPieces> tris = {{{0, 6, 4},
                                                                {6, 7, 4},
                                                                {7, 8, 5},
                                                                {4, 7, 3},
                                                                {3, 7, 5},
                                                                {0, 4, 3},
                                                                {3, 5, 1},
                                                                {0, 3, 1},
                                                                {1, 5, 2}}};
  return tris;
}

BreakableSounds::BreakableSounds(eng::Engine&) : shatter(gameAudio().loadSfx(BreakableObject::kShatterSound)) {}

std::shared_ptr<BreakableObject> BreakableObject::create(eng::ParentRef parent, const std::string& imagePath, float x,
                                                         float y, float scale, eng::CollisionFilter filter) {
  // Asking for the service now loads the sound with the first object made, not at the moment
  // something shatters.
  eng::Engine::current().service<BreakableSounds>();
  auto holder = std::make_shared<BreakableObject>();
  holder->name = "breakable " + imagePath;
  holder->x = x;
  holder->y = y;
  // Only the size is wanted: the texture stays in the cache for the pieces.
  eng::TexturePtr texture = eng::textures().load(imagePath);
  // A picture that gives no texture counts as size 0; the sensor below still gets at least one
  // unit each way.
  const float W = static_cast<float>(texture ? texture->width : 0) * scale;
  const float H = static_cast<float>(texture ? texture->height : 0) * scale;
  holder->pictureWidth = W;
  holder->pictureHeight = H;
  auto& physics = eng::physics();

  holder->sensor = eng::newRect(parent, x, y, std::max(W, 1.0f), std::max(H, 1.0f));
  holder->sensor->isVisible = false;
  holder->sensor->name = "breakable sensor";
  holder->sensorBody = physics.addBody(*holder->sensor, eng::BodyType::Static, {eng::FixtureDef::objectBox().sensor()});

  const auto& points = templatePoints();
  for (const auto& tri : triangles()) {
    eng::Vec2 corner[3];
    // The bounds start inside out, so the first corner sets both ends.
    eng::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (int i = 0; i < 3; ++i) {
      const eng::Vec2 uv = points[tri[i]];
      // The template is centred on (x, y). With a 100 by 80 picture at (200, 300), the point (0.7,
      // 0) lands on (220, 260).
      corner[i] = {x + (uv.x - 0.5f) * W, y + (uv.y - 0.5f) * H};
      lo = {std::min(lo.x, corner[i].x), std::min(lo.y, corner[i].y)};
      hi = {std::max(hi.x, corner[i].x), std::max(hi.y, corner[i].y)};
    }
    // Each piece sits at the centre of its triangle's bounds, so it turns about itself.
    const eng::Vec2 centre{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
    eng::MeshData data;
    data.textureRef = texture;
    data.x = centre.x;
    data.y = centre.y;
    std::vector<eng::Vec2> outline;
    for (int i = 0; i < 3; ++i) {
      // Corners become relative to the piece's centre. In the same example the last triangle is
      // bounded by 220 to 250 and 260 to 308, so its centre is (235, 284) and the corner (220,
      // 260) becomes (-15, -24).
      const eng::Vec2 local{corner[i].x - centre.x, corner[i].y - centre.y};
      data.vertices.push_back(local);
      data.uvs.push_back(points[tri[i]]);
      // Only the physics outline shrinks, here from -15 to -14.85. The drawn mesh keeps its full
      // size, so the cuts do not show as gaps in the whole picture.
      outline.push_back({local.x * kShrink, local.y * kShrink});
    }
    auto piece = eng::newMesh(parent, data);
    piece->name = "breakable piece";
    eng::FixtureDef f = eng::FixtureDef::polygon(outline).withFriction(kFriction).withBounce(kBounce);
    f.filter = filter;
    // Pieces start static, so the object hangs in place until fallDown.
    holder->pieceBodies.push_back(physics.addBody(*piece, eng::BodyType::Static, {f}));
    holder->pTriangles.push_back(piece);
  }
  // The welds form a star around piece 0, all anchored at the picture's centre. No other pair is
  // joined, so the pieces hold together only through the first.
  for (int k = 1; k < kPieces; ++k)
    holder->joints.push_back(physics.weld(*holder->pTriangles[0], holder->pTriangles[k].get(), {x, y}));
  return holder;
}

void BreakableObject::listen(eng::DisplayObject& part) {
  // The parts live in the parent's display tree and may outlast the holder, so the listener keeps
  // only a weak reference. Contacts after the holder has gone, or while no hook is set, do
  // nothing.
  std::weak_ptr<BreakableObject> weak = std::static_pointer_cast<BreakableObject>(shared_from_this());
  eng::physics().addCollisionListener(part, [weak](eng::CollisionEvent& e) {
    if (auto self = weak.lock(); self && self->collision) {
      auto hook = self->collision;  // the hook may replace itself
      hook(e);
    }
    return true;
  });
}

void BreakableObject::addToScene(CustomScene& scene) {
  // pieceBodies and pTriangles are filled side by side in create, so one index serves both.
  for (size_t i = 0; i < pTriangles.size(); ++i) {
    scene.addBodyToScene(pieceBodies[i]);
    listen(*pTriangles[i]);
  }
  scene.addBodyToScene(sensorBody);
  listen(*sensor);
}

void BreakableObject::fallDown() {
  // All pieces must change together: one left static would hold up the rest through its weld.
  for (auto& b : pieceBodies) b.setType(eng::BodyType::Dynamic);
}

void BreakableObject::setSensor(bool on) {
  for (auto& b : pieceBodies) b.setSensor(on);
}

void BreakableObject::setLinearVelocity(float vx, float vy) {
  // Equal speeds on all pieces leave the welds nothing to pull back into line.
  for (auto& b : pieceBodies) b.setLinearVelocity(vx, vy);
}

void BreakableObject::removeJoints() {
  for (auto& j : joints) j.remove();
}

void BreakableObject::playShatterSfx() {
  eng::log("play");
  gameAudio().playSfx(eng::Engine::current().service<BreakableSounds>().shatter);
}

bool BreakableObject::isPiece(const eng::DisplayObject* object) const {
  // Pieces are told by identity, and null is no piece.
  return object && std::any_of(pTriangles.begin(), pTriangles.end(), [&](const eng::MeshPtr& p) { return p.get() == object; });
}

}  // namespace tiptoe
