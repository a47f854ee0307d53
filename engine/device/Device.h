#pragma once
// Device services: language preference, idle timer, immersive mode, native alerts, store and
// web pages, and the social-network plug-in stand-in.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"

namespace eng {

class Device {
 public:
  explicit Device(Engine& engine);
  ~Device();
  // Two-letter lower-case language code of the user's first preferred locale ("pl", "en"),
  // from SDL's preferred locales, else LC_ALL/LC_MESSAGES/LANG; "en" when unknown. Tests may
  // override.
  std::string preferredLanguage() const;
  void setLanguageOverride(const std::string& code) { languageOverride_ = code; }
  // The rule used above for one locale name such as "pl_PL.UTF-8", "de-AT" or "C".
  static std::string languageOf(const std::string& locale);

  void setIdleTimer(bool enabled);  // false keeps the screen awake
  bool idleTimer() const { return idleTimer_; }
  // Desktop full-screen toggle of the game's window (when there is one; headless: noted only).
  void setImmersive(bool on);
  bool immersive() const { return immersive_; }
  void setStatusBarHidden(bool) {}   // no status bar on the desktop
  void setMultitouch(bool on) { multitouch_ = on; }
  bool multitouch() const { return multitouch_; }

  // A non-blocking alert drawn above everything (a dim backdrop that swallows touches, a box,
  // the title, the message and one button per choice). `onChoice` (may be empty) gets the
  // 1-based button index, on the engine thread, after the alert has closed. Gives the alert's
  // id. Several alerts stack, the newest on top.
  int showAlert(const std::string& title, const std::string& message,
                const std::vector<std::string>& buttons, std::function<void(int)> onChoice);
  bool alertShowing() const;
  int alertCount() const;
  // Picks button `index` (1-based) of the topmost alert, as a tap on it would. False when no
  // alert shows or the index is out of range.
  bool chooseAlert(int index);
  // Closes an alert without calling its callback.
  void cancelAlert(int id);
  // The topmost alert's view (for tests and the script driver); null when none shows.
  GroupPtr alertView() const;

  // Addresses and store ids are settings passed by the game. Only http(s) addresses are
  // opened, through SDL's URL opener; headless runs log "open url: <url>" and open nothing.
  // Gives false for a refused address.
  bool openUrl(const std::string& url);
  // The store page: `storeId` is either a full http(s) address or an id put into the store
  // address template (its "{id}" replaced).
  void setStoreUrlTemplate(const std::string& tmpl) { storeTemplate_ = tmpl; }
  void showRatingPopup(const std::string& storeId);
  void showStorePage(const std::string& storeId);

  // Social-network plug-in stand-in: no network, no credentials. socialInit reports done(true)
  // on the next frame; the install report is only logged (once).
  void socialInit(std::function<void(bool ok)> done);
  void socialReportInstall();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string languageOverride_;
  std::string storeTemplate_;
  bool idleTimer_ = true, multitouch_ = false, immersive_ = false;
};

inline Device& device() { return Engine::current().service<Device>(); }

}  // namespace eng
