#pragma once
// A set of layers over a view that drift at their own rates against the hero's walk, for the
// scenes that have no camera. Layers are made back to front and known by their index,
// counted from 1; a layer's rate (beta) is the fraction of the hero's move it makes: 0 stands
// still, 0.5 moves half as far.
//
//   auto set = Paralax::create(scene.mainView);
//   int sky = set->createLayer(0.05f);
//   set->insert(sky, picture);
//   set->move(previousHeroX - hero.x);   // once a frame
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Display.h"
#include "render/Factories.h"

namespace tiptoe {

class ParalaxLayer : public eng::Group {
 public:
  float beta = 0;
};
using ParalaxLayerPtr = std::shared_ptr<ParalaxLayer>;

class Paralax {
 public:
  static std::shared_ptr<Paralax> create(const eng::GroupPtr& view);

  // A new layer on top of the others; answers its index.
  int createLayer(float rate);
  // The layer of that index, or null for an index the set does not hold.
  ParalaxLayerPtr layer(int index) const;
  // Into the layer of that index, on top of what it holds; false for an unknown index.
  bool insert(int index, const eng::DisplayPtr& object);
  // A picture at `scale` centred at (x, y) and its mirror image one picture width to its right,
  // so a backdrop goes on seamlessly, both in the layer of that index. With `groundY` set, the
  // pictures stand on that line instead of being centred at y.
  std::vector<eng::ImagePtr> mirroredPair(int index, const std::string& path, float scale, float x, float y,
                                          std::optional<float> groundY = std::nullopt);
  // Every layer's x grows by dx times its rate.
  void move(float dx);

  const std::vector<ParalaxLayerPtr>& layers() const { return layers_; }
  const eng::GroupPtr& view() const { return view_; }

 private:
  explicit Paralax(eng::GroupPtr view) : view_(std::move(view)) {}
  eng::GroupPtr view_;
  std::vector<ParalaxLayerPtr> layers_;
};

}  // namespace tiptoe
