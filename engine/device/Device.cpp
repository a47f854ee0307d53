#include "device/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "device/AlertView.h"
#include "render/Renderer.h"

namespace eng {

struct Device::Impl {
  struct Alert {
    int id;
    AlertView view;
    std::function<void(int)> onChoice;
  };
  Engine& engine;
  // The last entry is the newest alert, the one that chooseAlert() and alertView() act on.
  std::vector<Alert> alerts;  // oldest first
  int nextAlert = 1;
  std::vector<std::function<void(bool)>> socialPending;
  bool installReported = false;
  Engine::HookId frontHook = 0, socialHook = 0;

  explicit Impl(Engine& e) : engine(e) {}

  // An unknown id or an index outside 1 to the button count is ignored, so a second pick on a
  // closed alert has no effect.
  void pick(int id, int index) {
    auto it = std::find_if(alerts.begin(), alerts.end(), [&](const Alert& a) { return a.id == id; });
    if (it == alerts.end()) return;
    if (index < 1 || index > static_cast<int>(it->view.buttons.size())) return;
    // The alert is taken out of the list and off the stage before its callback runs, so the
    // callback can show or cancel alerts without disturbing this one.
    Alert a = std::move(*it);
    alerts.erase(it);
    a.view.group->removeSelf();
    if (a.onChoice) engine.errors().run("alert callback", [&] { a.onChoice(index); });
  }
};

namespace {
// Accepts http and https in any letter case, with something after the scheme that does not start
// with a slash, and no spaces or control characters.
bool isHttpUrl(const std::string& url) {
  std::string lower(url.size(), ' ');
  // Only the copy is lowered for the scheme test; callers go on using the address as given.
  std::transform(url.begin(), url.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  size_t rest;
  if (lower.rfind("https://", 0) == 0) rest = 8;
  else if (lower.rfind("http://", 0) == 0) rest = 7;
  else return false;
  if (url.size() <= rest || url[rest] == '/') return false;  // needs a host
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

SDL_Window* gameWindow(Engine& engine) {
  // Tries the renderer's window first, then the window of the current GL context, then SDL's
  // window number 1. The result may be null.
  if (auto* r = engine.findService<Renderer>())
    if (r->window()) return r->window();
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return nullptr;
  if (SDL_Window* w = SDL_GL_GetCurrentWindow()) return w;
  return SDL_GetWindowFromID(1);
}
}  // namespace

Device::Device(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {
  // Alerts stay above everything the game makes, also objects made after them. Physics is the
  // last phase before the stage is drawn.
  impl_->frontHook = engine.addFrameHook(
      Phase::Physics, [this] { for (auto& a : impl_->alerts) a.view.group->toFront(); }, FrameOrder::kAlertsToFront);
  impl_->socialHook = engine.addFrameHook(Phase::Timers, [this] {
    // The queue is emptied before the callbacks run, so a callback that calls socialInit() again
    // is answered in a later frame and does not change the list being walked.
    auto pending = std::move(impl_->socialPending);
    impl_->socialPending.clear();
    for (auto& done : pending)
      if (done) impl_->engine.errors().run("social init", [&] { done(true); });
  }, FrameOrder::kSocial);
}

Device::~Device() {
  // Both hooks capture this device, so they must go before impl_ does.
  impl_->engine.removeFrameHook(impl_->frontHook);
  impl_->engine.removeFrameHook(impl_->socialHook);
}

// Yields two lower-case letters: "de_AT.UTF-8" gives "de". Anything that does not start with two
// ASCII letters falls back to "en".
std::string Device::languageOf(const std::string& locale) {
  std::string lower;
  for (unsigned char c : locale) lower += static_cast<char>(std::tolower(c));
  // "C", "C.UTF-8" and "POSIX" name no language ("po" would even read as Polish).
  if (lower.size() < 2 || lower.rfind("posix", 0) == 0) return "en";
  if (lower[0] < 'a' || lower[0] > 'z' || lower[1] < 'a' || lower[1] > 'z') return "en";
  return lower.substr(0, 2);
}

// The override wins, then the first locale SDL reports, then the environment.
std::string Device::preferredLanguage() const {
  if (!languageOverride_.empty()) return languageOf(languageOverride_);
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // Copied before the list is freed, since the text belongs to SDL's allocation.
    std::string first = locales[0].language ? locales[0].language : "";
    SDL_free(locales);
    if (!first.empty()) return languageOf(first);
  }
  // The first variable that is set and not empty decides, even when it names no language: LC_ALL=C
  // gives "en" without looking at LANG.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return languageOf(v);
  }
  return "en";
}

void Device::setIdleTimer(bool enabled) {
  idleTimer_ = enabled;
  if (enabled) SDL_EnableScreenSaver();
  else SDL_DisableScreenSaver();
}

void Device::setImmersive(bool on) {
  // The wish is recorded even when there is no window to change, as in headless runs.
  immersive_ = on;
  if (impl_->engine.config().headless) return;
  SDL_Window* w = gameWindow(impl_->engine);
  if (!w) return;
  if (SDL_SetWindowFullscreen(w, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    log(std::string("device: full-screen toggle failed (") + SDL_GetError() + ")");
}

int Device::showAlert(const std::string& title, const std::string& message,
                      const std::vector<std::string>& buttons, std::function<void(int)> onChoice) {
  int id = impl_->nextAlert++;
  // An alert without buttons could not be dismissed by a tap, so it gets one.
  std::vector<std::string> labels = buttons.empty() ? std::vector<std::string>{"OK"} : buttons;
  log("alert: " + title + ": " + message);
  Impl* impl = impl_.get();
  // The buttons carry the alert's id and not its place in the list, because places shift as other
  // alerts close.
  auto view = buildAlertView(title, message, labels, [impl, id](int index) { impl->pick(id, index); });
  impl_->alerts.push_back({id, std::move(view), std::move(onChoice)});
  return id;
}

bool Device::alertShowing() const { return !impl_->alerts.empty(); }
int Device::alertCount() const { return static_cast<int>(impl_->alerts.size()); }

bool Device::chooseAlert(int index) {
  if (impl_->alerts.empty()) return false;
  auto& top = impl_->alerts.back();
  // pick() tests the range as well but returns nothing; testing here lets the caller learn that
  // the choice was refused.
  if (index < 1 || index > static_cast<int>(top.view.buttons.size())) return false;
  // This erases the entry that top refers to, so top must not be used afterwards.
  impl_->pick(top.id, index);
  return true;
}

void Device::cancelAlert(int id) {
  auto& v = impl_->alerts;
  auto it = std::find_if(v.begin(), v.end(), [&](const Impl::Alert& a) { return a.id == id; });
  if (it == v.end()) return;
  // Keeps the group alive past the erase, which destroys the alert that held it.
  auto group = it->view.group;
  v.erase(it);
  group->removeSelf();
}

GroupPtr Device::alertView() const {
  return impl_->alerts.empty() ? nullptr : impl_->alerts.back().view.group;
}

bool Device::openUrl(const std::string& url) {
  // Checked before the headless branch, so tests see the same refusals as a real run.
  if (!isHttpUrl(url)) {
    log("open url refused: " + url);
    return false;
  }
  if (impl_->engine.config().headless) {
    log("open url: " + url);
    return true;
  }
  // A failed launch is only logged: a true result means the address was accepted, not that a page
  // opened.
  if (SDL_OpenURL(url.c_str()) != 0) log(std::string("open url failed: ") + url + " (" + SDL_GetError() + ")");
  return true;
}

void Device::showStorePage(const std::string& storeId) {
  // A full web address is opened as it is; anything else is treated as an id to put into the store
  // template.
  if (isHttpUrl(storeId)) {
    openUrl(storeId);
    return;
  }
  auto at = storeTemplate_.find("{id}");
  if (storeId.empty() || at == std::string::npos) {
    log("store page: no store address for \"" + storeId + "\"");
    return;
  }
  // Ids are plain names; anything else would change the address.
  for (unsigned char c : storeId) {
    if (!std::isalnum(c) && c != '.' && c != '_' && c != '-') {
      log("store page: refused store id \"" + storeId + "\"");
      return;
    }
  }
  std::string url = storeTemplate_;
  // Replaces the four characters of the "{id}" mark, and only its first occurrence. openUrl() then
  // checks the finished address.
  url.replace(at, 4, storeId);
  openUrl(url);
}

// The desktop has no in-app rating sheet: the store page is where ratings are given.
void Device::showRatingPopup(const std::string& storeId) { showStorePage(storeId); }

void Device::socialInit(std::function<void(bool ok)> done) {
  log("social: local stand-in, initialised without network");
  // The answer comes from the Timers hook and not from inside this call, so the caller can finish
  // its own setup first.
  impl_->socialPending.push_back(std::move(done));
}

void Device::socialReportInstall() {
  // Reports once in the life of this device; later calls do nothing.
  if (impl_->installReported) return;
  impl_->installReported = true;
  log("social: install reported");
}

}  // namespace eng
