/*
 * Makes the group, runs init before the removal listener is attached, and writes a log line for
 * each.
 */
#include "sources/base/Finalizable.h"

#include "core/Log.h"

namespace tiptoe {

std::shared_ptr<Finalizable> Finalizable::create(eng::Group* parent) {
  auto g = eng::make<Finalizable>(parent);
  g->init();
  g->addFinalizeListener([](eng::DisplayObject&) { eng::log("Finalizable::finalize"); });
  return g;
}

void Finalizable::init() { eng::log("Finalizable::init"); }

}  // namespace tiptoe
