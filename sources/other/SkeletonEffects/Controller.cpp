#include "sources/other/SkeletonEffects/Controller.h"

#include <algorithm>
#include <vector>

#include "skeletal/Skeleton.h"

namespace tiptoe {

namespace {

struct Prepared {
  std::weak_ptr<eng::SkeletonObject> group;
  std::weak_ptr<SkeletonHighlight> highlight;
};

// Skeletons that were prepared, by their drawing group. The new flush owns the highlight, so
// an entry goes stale when its skeleton's group goes.
std::vector<Prepared>& prepared() {
  static std::vector<Prepared> list;
  return list;
}

void dropStale() {
  auto& list = prepared();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [](const Prepared& p) { return p.group.expired() || p.highlight.expired(); }),
             list.end());
}

}  // namespace

std::shared_ptr<SkeletonHighlight> SkeletonEffects::implement(eng::Skeleton& skeleton) {
  if (!skeleton.group) return nullptr;
  if (auto existing = highlightOf(skeleton)) return existing;
  dropStale();
  auto h = std::make_shared<SkeletonHighlight>();
  h->baseFlush = skeleton.group->flush;
  eng::SkeletonObject* group = skeleton.group.get();
  // The group owns its flush and the flush owns the highlight; the highlight never holds the
  // group, so nothing keeps itself alive.
  skeleton.group->flush = [h, group](eng::SkeletonBatch& batch) {
    if (h->baseFlush) h->baseFlush(batch);
    if (!h->backlight) return;
    eng::SkeletonBatch* mesh = group->mesh ? group->mesh : &batch;
    mesh->material.effect = eng::FillEffect::Exposure;
    if (h->backLightIntensity) mesh->material.effectAmount = *h->backLightIntensity;
  };
  prepared().push_back({skeleton.group, h});
  return h;
}

std::shared_ptr<SkeletonHighlight> SkeletonEffects::highlightOf(const eng::Skeleton& skeleton) {
  if (!skeleton.group) return nullptr;
  for (const auto& p : prepared()) {
    auto g = p.group.lock();
    if (g && g == skeleton.group) return p.highlight.lock();
  }
  return nullptr;
}

}  // namespace tiptoe
