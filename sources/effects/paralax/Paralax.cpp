/*
 * Layers are groups in the view, and their x adds up dx times the rate over successive calls of
 * move.
 */
#include "sources/effects/paralax/Paralax.h"

namespace tiptoe {

std::shared_ptr<Paralax> Paralax::create(const eng::GroupPtr& view) {
  auto set = std::make_shared<Paralax>();
  set->view = view;
  return set;
}

int Paralax::createLayer(double rate) {
  auto layer = std::make_shared<ParalaxLayer>();
  layer->beta = rate;
  layer->name = "paralaxLayer" + std::to_string(layers.size() + 1);
  // Without a view the layer is still kept and counted, so indices stay in step.
  if (view) view->insert(layer);
  layers.push_back(layer);
  return static_cast<int>(layers.size());
}

void Paralax::insert(int index, const eng::DisplayPtr& object) {
  if (index < 1 || index > static_cast<int>(layers.size()) || !object) return;
  layers[static_cast<size_t>(index - 1)]->insert(object);
}

void Paralax::move(double dx) {
  // With dx -4, a layer of rate 0.5 shifts by -2.
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) (*it)->x += static_cast<float>(dx * (*it)->beta);
}

}  // namespace tiptoe
