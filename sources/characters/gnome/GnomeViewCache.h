#pragma once
// What the hero module keeps for the whole run, made when it is first used: the footstep
// sounds, the view pictures (preloaded), the hidden parking group outside every scene and the
// five views, which pass from one hero to the next.
#include <array>
#include <memory>

#include "audio/Audio.h"
#include "core/Engine.h"
#include "sources/characters/gnome/GnomeView.h"

namespace tiptoe {

class GnomeViewCache {
 public:
  explicit GnomeViewCache(eng::Engine& engine);

  static constexpr const char* kFootstep1 = "sounds/StoneFootstep1.wav";
  static constexpr const char* kFootstep2 = "sounds/StoneFootstep2.wav";

  // The cached view, or a freshly loaded one when there is none or its group went with a scene.
  std::shared_ptr<GnomeView> take(GnomeViewId id, bool& fromCache);
  // The hero the views now draw. A hero made while the last one still exists (parked by the
  // restart scene) takes the views over.
  void setUser(const void* hero) { user_ = hero; }
  bool usedBy(const void* hero) const { return user_ == hero; }
  // Views wait hidden in the parking group between heroes.
  void park();
  // Forgets every view, so that the next hero loads them again.
  void forget();
  const std::shared_ptr<GnomeView>& cached(GnomeViewId id) const { return views_[static_cast<int>(id)]; }

  eng::GroupPtr parking;
  std::array<eng::AudioHandle, 2> footsteps;
  std::array<eng::TexturePtr, kGnomeViewCount> pictures;

 private:
  std::array<std::shared_ptr<GnomeView>, kGnomeViewCount> views_;
  const void* user_ = nullptr;
};

inline GnomeViewCache& gnomeViewCache() { return eng::Engine::current().service<GnomeViewCache>(); }

}  // namespace tiptoe
