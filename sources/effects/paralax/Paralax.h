#pragma once
// A set of layers that shift at their own rates against the hero's walk (module
// sources/effects/paralax), for the scenes that have no camera. Layers are made back to front
// and known by their index, counted from 1. Each frame the scene calls move with the hero's x
// of the previous frame minus its x now: a layer of rate 0 stays, one of rate 1 moves as far.
//
//   auto set = Paralax::create(view);
//   int far = set->createLayer(0.05), near = set->createLayer(0.5);
//   set->insert(far, hills);
//   set->move(lastX - hero->x);
#include <memory>
#include <vector>

#include "core/Display.h"

namespace tiptoe {

class ParalaxLayer : public eng::Group {
 public:
  double beta = 0;  // the rate, a fraction of the hero's movement
};

class Paralax {
 public:
  static std::shared_ptr<Paralax> create(const eng::GroupPtr& view);

  // A new layer on top of the earlier ones; its index (from 1).
  int createLayer(double rate);
  // Into the layer of that index, on top; an index without a layer changes nothing.
  void insert(int index, const eng::DisplayPtr& object);
  // Every layer's x grows by dx times its rate.
  void move(double dx);

  std::vector<std::shared_ptr<ParalaxLayer>> layers;
  eng::GroupPtr view;
};

}  // namespace tiptoe
