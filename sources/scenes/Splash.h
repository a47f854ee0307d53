#pragma once
// The first scene after the set-up: the developer's logo, then the partner's, then the main
// menu, which is built meanwhile without its loading picture. A touch skips ahead: the first
// one to the partner's logo, the next one straight to the main menu. Every touch is swallowed.
//
// A plain scene of the scene manager (not built on the scene base).
#include "anim/Timers.h"
#include "render/Factories.h"
#include "scene/SceneManager.h"

namespace tiptoe::scenes {

class Splash : public eng::Scene {
 public:
  ~Splash() override;

  static constexpr double kLogoMs = 1500;
  static constexpr double kGrowMs = 800;
  static constexpr double kFirstLogoDelayMs = 100;
  static constexpr float kDeveloperScale = 0.32f, kPartnerScale = 0.4f;

  void create(eng::SceneEvent& e) override;
  void show(eng::SceneEvent& e) override;
  void destroy(eng::SceneEvent& e) override;

  eng::RectPtr backdrop;
  eng::ImagePtr vlm_logo, bkf_logo;

 private:
  bool onTouch(eng::TouchEvent& t);
  void nextLogo();
  void close();
  void cancelTimers();

  eng::Timer logoTimer_, closeTimer_;
  bool logoPending_ = false, closePending_ = false;
  bool listening_ = false;
};

}  // namespace tiptoe::scenes
