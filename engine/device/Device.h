#pragma once
// Device services: language preference, idle timer, immersive mode, native alerts, store and
// web pages, and the social-network plug-in stand-in.
#include <functional>
#include <string>
#include <vector>

#include "core/Engine.h"

namespace eng {

class Device {
 public:
  explicit Device(Engine& engine);
  ~Device();
  // Two-letter lower-case language code of the user's first preferred locale ("pl", "en"),
  // from SDL's preferred locales, else LANG/LC_ALL; "en" when unknown. Tests may override.
  std::string preferredLanguage() const;
  void setLanguageOverride(const std::string& code) { languageOverride_ = code; }

  void setIdleTimer(bool enabled);  // false keeps the screen awake
  bool idleTimer() const { return idleTimer_; }
  void setImmersive(bool on);        // full-screen toggle on the desktop
  void setStatusBarHidden(bool) {}   // no status bar on the desktop
  void setMultitouch(bool on) { multitouch_ = on; }

  // A non-blocking alert drawn above everything; `onChoice` gets the 1-based button index.
  void showAlert(const std::string& title, const std::string& message,
                 const std::vector<std::string>& buttons, std::function<void(int)> onChoice);
  bool alertShowing() const;

  // Addresses and store ids are settings passed by the game. Headless runs only log them.
  void openUrl(const std::string& url);
  void showRatingPopup(const std::string& storeId);
  void showStorePage(const std::string& storeId);

  // Social-network plug-in stand-in: no network, no credentials.
  void socialInit(std::function<void(bool ok)> done);
  void socialReportInstall();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string languageOverride_;
  bool idleTimer_ = true, multitouch_ = false;
};

inline Device& device() { return Engine::current().service<Device>(); }

}  // namespace eng
