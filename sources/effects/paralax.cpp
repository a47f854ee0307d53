/*
 * Each layer is a group inside the view, and a move shifts it by its own share of the distance.
 * Layers are only ever added, so an index from createLayer stays valid as long as the set.
 */
#include "sources/effects/paralax.h"

namespace tiptoe {

std::shared_ptr<Paralax> Paralax::create(const eng::GroupPtr& view) {
  // The constructor is private, which std::make_shared cannot reach, hence the plain new.
  return std::shared_ptr<Paralax>(new Paralax(view));
}

int Paralax::createLayer(float rate) {
  auto layer = eng::make<ParalaxLayer>(view_);
  layer->beta = rate;
  layers_.push_back(layer);
  return static_cast<int>(layers_.size());
}

ParalaxLayerPtr Paralax::layer(int index) const {
  if (index < 1 || index > static_cast<int>(layers_.size())) return nullptr;
  return layers_[static_cast<size_t>(index - 1)];
}

bool Paralax::insert(int index, const eng::DisplayPtr& object) {
  auto target = layer(index);
  if (!target || !object) return false;
  target->insert(object);
  return true;
}

std::vector<eng::ImagePtr> Paralax::mirroredPair(int index, const std::string& path, float scale, float x, float y,
                                                 std::optional<float> groundY) {
  std::vector<eng::ImagePtr> made;
  for (int copy = 0; copy < 2; ++copy) {
    auto picture = eng::newImage(nullptr, path);
    const float w = picture->width() * scale, h = picture->height() * scale;
    picture->xScale = copy == 0 ? scale : -scale;
    picture->yScale = scale;
    // For a picture 1000 wide at scale 0.5 and x 200, the first copy spans -50 to 450. The flipped
    // one is centred at 700 and spans 450 to 950, so equal edges meet.
    picture->x = x + copy * w;
    picture->y = groundY ? *groundY - h / 2 : y;
    insert(index, picture);
    made.push_back(picture);
  }
  return made;
}

void Paralax::move(float dx) {
  if (dx == 0) return;
  for (auto it = layers_.rbegin(); it != layers_.rend(); ++it) (*it)->x += dx * (*it)->beta;
}

}  // namespace tiptoe
