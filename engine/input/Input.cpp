/*
 * Turns SDL events and injected ones into the game's touches, keys, text and system events. pump
 * runs in each frame's input phase and feeds handleSdlEvent, which ends in the same inject calls
 * that tests can use. A touch is remembered by id from "began" to "ended" or "cancelled"; it goes
 * to the object holding its focus, else to the objects under the point, and last to the runtime's
 * listeners. While a text receiver is set, key presses go to it instead of the runtime.
 */
#include "input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace eng {

Input::Input(Engine& engine) : engine_(engine) {
  // Touch and mouse stay separate: no synthetic events in either direction.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  hook_ = engine_.addFrameHook(Phase::Input, [this] { pump(); });
}

Input::~Input() {
  // The hook captures `this`, so it must go before the object does.
  engine_.removeFrameHook(hook_);
  if (textReceiver_ && SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

// There is one receiver at a time: a new one replaces the last. The receiver is kept even without
// SDL video, so injected text works in headless runs.
void Input::beginTextInput(TextReceiver receiver) {
  textReceiver_ = std::move(receiver);
  if (textReceiver_ && SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void Input::endTextInput() {
  // Ending twice does nothing, so callers need not know who ended the entry first.
  if (!textReceiver_) return;
  textReceiver_ = nullptr;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

bool Input::injectText(const std::string& utf8) {
  if (!textReceiver_ || utf8.empty()) return false;
  TextReceiver r = textReceiver_;  // it may end the entry while it runs
  r({"text", utf8});
  return true;
}

// Other keys are swallowed with true: a letter's press is not the text itself, which comes
// separately through injectText.
bool Input::textKey(const std::string& keyName) {
  const char* kind = keyName == "return" || keyName == "keypad enter" ? "submit"
                     : keyName == "backspace"                        ? "backspace"
                     : keyName == "escape"                           ? "cancel"
                                                                     : nullptr;
  if (kind) {
    // Copied because the receiver may end the entry, which clears the member while it runs.
    TextReceiver r = textReceiver_;
    r({kind, {}});
  }
  return true;
}

// The start event waits for the first frame instead of the constructor, and comes before any SDL
// event. It is sent in headless runs too.
void Input::pump() {
  if (!started_) {
    started_ = true;
    systemEvent("applicationStart");
  }
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) handleSdlEvent(ev);
}

void Input::systemEvent(const std::string& type) {
  Event e;
  e.name = "system";
  e.phase = type;
  e.time = engine_.now();
  e.set("type", type);
  engine_.runtime().dispatch(e);
}

// The listed keys get fixed names; the rest use SDL's name in lower case, so "Return" becomes
// "return", the spelling textKey compares with.
std::string Input::keyNameFor(int key) {
  switch (key) {
    case SDLK_LEFT: return "left";
    case SDLK_RIGHT: return "right";
    case SDLK_UP: return "up";
    case SDLK_DOWN: return "down";
    case SDLK_SPACE: return "space";
    case SDLK_LCTRL: return "leftControl";
    case SDLK_RCTRL: return "rightControl";
    case SDLK_AC_BACK: return "back";
    case SDLK_VOLUMEUP: return "volumeUp";
    case SDLK_VOLUMEDOWN: return "volumeDown";
    default: break;
  }
  std::string n = SDL_GetKeyName(key);
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
  return n;
}

// Points become pixels, then content units. With a window 800 points wide, 1600 pixels, scale 4
// and origin 0, wx = 100 gives 100 * 2 / 4 = 50. Without a window the ratio stays 1.
Vec2 Input::windowToContent(float wx, float wy) const {
  const auto& m = engine_.metrics();
  // Mouse coordinates are in window points; the drawable may have more pixels (high DPI).
  float ratio = 1;
  if (SDL_Window* w = SDL_GL_GetCurrentWindow()) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    if (ww > 0) ratio = static_cast<float>(m.pixelWidth) / ww;
  }
  return {m.screenOriginX + wx * ratio / m.scale, m.screenOriginY + wy * ratio / m.scale};
}

// Touches are cancelled before the suspend event, so handlers finish their drags first. suspended_
// lets a minimize followed by a background event report just one suspend.
void Input::toBackground() {
  cancelAllTouches();
  mouseDown_ = false;
  if (suspended_) return;
  suspended_ = true;
  systemEvent("applicationSuspend");
}

void Input::toForeground() {
  if (!suspended_) return;
  suspended_ = false;
  systemEvent("applicationResume");
}

void Input::focusLost() {
  cancelAllTouches();
  // The button's later release is then ignored, as its touch has already been cancelled.
  mouseDown_ = false;
}

// "focusGained" is accepted but changes nothing; only an unknown name gives false.
bool Input::injectWindow(const std::string& event) {
  if (event == "focusLost") focusLost();
  else if (event == "minimized") toBackground();
  else if (event == "restored") toForeground();
  else if (event != "focusGained") return false;
  return true;
}

bool Input::handleSdlEvent(const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_QUIT:
      systemEvent("applicationExit");
      engine_.quit();
      return true;
    case SDL_WINDOWEVENT:
      switch (ev.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          int w = ev.window.data1, h = ev.window.data2;
          // The event carries window points, while setPixelSize wants pixels; the points serve
          // only when the window isn't found.
          if (SDL_Window* win = SDL_GetWindowFromID(ev.window.windowID)) SDL_GL_GetDrawableSize(win, &w, &h);
          engine_.setPixelSize(w, h);
          return true;
        }
        // On a desktop the focus comes and goes while the game stays on screen: losing it only
        // lets go of the touches, and regaining it is no return from the background.
        case SDL_WINDOWEVENT_FOCUS_LOST:
          focusLost();
          return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          return true;
        case SDL_WINDOWEVENT_MINIMIZED:
          toBackground();
          return true;
        case SDL_WINDOWEVENT_RESTORED:
          toForeground();
          return true;
        default:
          return false;
      }
    case SDL_APP_WILLENTERBACKGROUND:
      toBackground();
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      toForeground();
      return true;
    case SDL_TEXTINPUT:
      return injectText(ev.text.text);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Held backspace repeats while typing, as in any text field.
      if (ev.key.repeat && !(textReceiver_ && ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_BACKSPACE))
        return true;
      return injectKey(ev.type == SDL_KEYDOWN ? "down" : "up", keyNameFor(ev.key.keysym.sym));
    case SDL_MOUSEBUTTONDOWN:
      // Mouse events that SDL makes from touches are dropped, or one finger would count twice.
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) return false;
      mouseDown_ = true;
      {
        Vec2 p = windowToContent(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
        return injectTouch("began", 0, p.x, p.y);
      }
    case SDL_MOUSEMOTION:
      // Moving without the button held is no touch.
      if (ev.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return false;
      {
        Vec2 p = windowToContent(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y));
        return injectTouch("moved", 0, p.x, p.y);
      }
    case SDL_MOUSEBUTTONUP:
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT || !mouseDown_) return false;
      mouseDown_ = false;
      {
        Vec2 p = windowToContent(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
        return injectTouch("ended", 0, p.x, p.y);
      }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int ww = 0, wh = 0;
      SDL_Window* win = SDL_GL_GetCurrentWindow();
      if (win) SDL_GetWindowSize(win, &ww, &wh);
      // SDL gives finger positions as fractions of the window: 0.5 across 800 points is 400.
      Vec2 p = windowToContent(ev.tfinger.x * ww, ev.tfinger.y * wh);
      // Finger ids start above the mouse's id 0.
      int64_t id = static_cast<int64_t>(ev.tfinger.fingerId) + 1;
      const char* phase = ev.type == SDL_FINGERDOWN ? "began" : ev.type == SDL_FINGERUP ? "ended" : "moved";
      return injectTouch(phase, id, p.x, p.y);
    }
    default:
      return false;
  }
}

bool Input::injectKey(const std::string& phase, const std::string& keyName) {
  // Only presses are diverted; releases still reach the runtime during text entry.
  if (textReceiver_ && phase == "down") return textKey(keyName);
  Event e;
  e.name = "key";
  e.phase = phase;
  e.keyName = keyName;
  e.time = engine_.now();
  return engine_.runtime().dispatch(e);
}

void Input::tap(float x, float y, int64_t id) {
  injectTouch("began", id, x, y);
  injectTouch("ended", id, x, y);
}

// Began at (10, 20) and moved to (15, 20), a touch reports x 15 and xStart 10. A second "began"
// with the same id starts the record afresh.
bool Input::injectTouch(const std::string& phase, int64_t id, float x, float y) {
  TouchEvent ev;
  ev.phase = phase;
  ev.id = id;
  ev.time = engine_.now();
  ev.x = x;
  ev.y = y;
  if (phase == "began") {
    active_[id] = Active{x, y, x, y};
  } else if (!active_.count(id)) {
    return false;  // a move or end of a touch we never saw begin
  }
  auto& a = active_[id];
  a.x = x;
  a.y = y;
  ev.xStart = a.xStart;
  ev.yStart = a.yStart;
  bool handled = deliver(ev);
  // Forgotten only after delivery, so the focused object still receives the end of its touch.
  if (phase == "ended" || phase == "cancelled") {
    active_.erase(id);
    focus_.erase(id);
  }
  return handled;
}

void Input::cancelAllTouches() {
  // A copy, because each cancel erases its entry from active_. An id that a handler ended
  // meanwhile is simply refused by injectTouch.
  auto ids = active_;
  for (auto& [id, a] : ids) injectTouch("cancelled", id, a.x, a.y);
}

bool Input::deliverTo(DisplayObject* obj, TouchEvent& ev) {
  if (!obj || !obj->touch) return false;
  // The handler may remove the object it belongs to; this reference keeps it alive until the call
  // returns.
  auto keep = obj->shared_from_this();
  auto handler = obj->touch;  // the member as it is now; the handler may replace it
  // Stays false unless the handler runs to its end and says otherwise.
  bool handled = false;
  ev.target = obj;
  errorBoundary().run("touch", [&] { handled = handler(ev); });
  return handled;
}

// Gathers the leaves under the point, last child first, so the front-most come first. Groups are
// never hit themselves; deliver adds them as ancestors of a leaf.
void Input::collectHits(const DisplayPtr& obj, Vec2 p, std::vector<DisplayObject*>& leaves) {
  if (obj->removed()) return;
  if (obj->isGroup()) {
    // A hidden group hides its subtree, unless the group itself is hit-testable.
    if ((!obj->isVisible || obj->alpha <= 0) && !obj->isHitTestable) return;
    auto kids = static_cast<Group*>(obj.get())->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) collectHits(*it, p, leaves);
    return;
  }
  // isHitTestable lets an invisible leaf take touches.
  bool visible = obj->isVisible && obj->alpha > 0;
  if ((visible || obj->isHitTestable) && obj->hitTest(p)) leaves.push_back(obj.get());
}

bool Input::deliver(TouchEvent& ev) {
  // A focus whose object is gone is dropped, and the touch falls back to the hit test below.
  auto fit = focus_.find(ev.id);
  if (fit != focus_.end()) {
    auto f = fit->second.lock();
    if (f && !f->removed()) return deliverTo(f.get(), ev);
    focus_.erase(fit);
  }
  std::vector<DisplayObject*> leaves;
  collectHits(engine_.stage().root(), {ev.x, ev.y}, leaves);
  std::vector<DisplayObject*> order;
  for (auto* leaf : leaves) {
    // Each leaf is followed by its ancestors, and repeats are skipped. Overlapping A (in front)
    // and B in a group G give A, G, G's ancestors, then B.
    for (DisplayObject* o = leaf; o; o = o->parent()) {
      if (std::find(order.begin(), order.end(), o) == order.end()) order.push_back(o);
    }
  }
  // Keep everything alive during delivery: handlers may remove objects.
  std::vector<DisplayPtr> keep;
  for (auto* o : order) keep.push_back(o->shared_from_this());
  for (auto& o : keep) {
    // An earlier handler in this loop may have removed the object or taken its handler away.
    if (o->removed() || !o->touch) continue;
    // A handler may take the focus and still pass the "began" on: the objects below get it
    // too, and the focus decides where the rest of the touch goes.
    if (deliverTo(o.get(), ev)) return true;
  }
  // Nobody took the touch, so the runtime's listeners get it as a plain event.
  Event e;
  e.name = "touch";
  e.phase = ev.phase;
  e.time = ev.time;
  e.set("id", ev.id).set("x", ev.x).set("y", ev.y).set("xStart", ev.xStart).set("yStart", ev.yStart);
  return engine_.runtime().dispatch(e);
}

// Each touch id has its own focus, so two fingers can drag two objects. Null clears the entry.
void Input::setFocus(DisplayObject* obj, int64_t id) {
  if (!obj) {
    focus_.erase(id);
    return;
  }
  if (obj->removed()) return;
  focus_[id] = obj->shared_from_this();
}

// A negative id frees the object from every touch it holds. Entries whose object has died are
// swept out on the way.
void Input::releaseFocus(DisplayObject* obj, int64_t id) {
  for (auto it = focus_.begin(); it != focus_.end();) {
    auto f = it->second.lock();
    bool match = !f || (f.get() == obj && (id < 0 || it->first == id));
    it = match ? focus_.erase(it) : std::next(it);
  }
}

// An object that is removed but still referenced elsewhere counts as no focus.
DisplayObject* Input::focusOf(int64_t id) const {
  auto it = focus_.find(id);
  if (it == focus_.end()) return nullptr;
  auto f = it->second.lock();
  return f && !f->removed() ? f.get() : nullptr;
}

}  // namespace eng
