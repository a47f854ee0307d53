/*
 * Lends one set of views to successive heroes: take() reuses a live slot or refills it, park()
 * moves surviving groups under a hidden parent, and forget() empties the slots.
 */
#include "sources/characters/gnome/GnomeViewCache.h"

#include "render/Factories.h"
#include "render/Textures.h"
#include "sources/base/customAudio.h"

namespace tiptoe {

GnomeViewCache::GnomeViewCache(eng::Engine&) {
  footsteps[0] = gameAudio().loadSfx(kFootstep1);
  footsteps[1] = gameAudio().loadSfx(kFootstep2);
  for (int i = 0; i < kGnomeViewCount; ++i)
    pictures[static_cast<size_t>(i)] = eng::textures().load(gnomeViewSpec(static_cast<GnomeViewId>(i)).pageImage);
  parking = eng::newGroup(nullptr);
  parking->isVisible = false;
  parking->name = "gnome_views_parking";
}

std::shared_ptr<GnomeView> GnomeViewCache::take(GnomeViewId id, bool& fromCache) {
  auto& slot = views_[static_cast<int>(id)];
  // A view whose group was removed counts as absent, so take() overwrites its slot with a new load
  // and sets fromCache to false.
  fromCache = slot && !slot->group()->removed();
  if (!fromCache) slot = GnomeView::load(id);
  return slot;
}

void GnomeViewCache::park() {
  if (parking->removed()) return;
  for (auto& v : views_)
    if (v && !v->group()->removed()) parking->insert(v->group());
  user_ = nullptr;
}

void GnomeViewCache::forget() {
  for (auto& v : views_) v.reset();
  user_ = nullptr;
}

}  // namespace tiptoe
