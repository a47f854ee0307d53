#pragma once
// Touches, keys and window events.
//
// A "began" is offered to the objects under the point from the topmost down: each hit leaf,
// then its ancestor groups, until a `touch` handler reports it handled. An object that holds
// the focus for a touch id receives every later event of that touch alone. Events nobody
// handles go to the runtime bus as "touch". Keys go to the runtime bus as "key" with phase
// "down"/"up" and keyName ("left", "right", "up", "down", "space", "leftControl",
// "rightControl", "back", others by their lower-case name); auto-repeats are dropped.
// Window events become runtime "system" events whose phase is "applicationStart",
// "applicationSuspend" (minimised, or the platform's background event), "applicationResume"
// (restored, or the platform's foreground event; the window merely regaining the focus is
// not a return) or "applicationExit".
//
// Text entry (what a native text field needs): while a receiver is set, SDL's text input is on
// and the typed text and the editing keys go to the receiver instead of the runtime: "text"
// with the typed UTF-8, "backspace", "submit" (Return or the keypad's Enter) and "cancel"
// (Escape). Other key downs are swallowed, so typing never moves the hero; key ups still pass,
// so no key stays held.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/Engine.h"
#include "input/Touch.h"

union SDL_Event;

namespace eng {

class Input {
 public:
  explicit Input(Engine& engine);
  ~Input();

  // Synthetic input (tests, the script driver); delivered at once.
  bool injectTouch(const std::string& phase, int64_t id, float x, float y);
  void tap(float x, float y, int64_t id = 0);  // began + ended
  bool injectKey(const std::string& phase, const std::string& keyName);
  // Synthetic window event, as the window would send it: "focusLost", "focusGained",
  // "minimized", "restored". False for any other name (nothing happens then).
  bool injectWindow(const std::string& event);

  struct TextInputEvent {
    std::string kind;  // "text", "backspace", "submit", "cancel"
    std::string text;  // the typed UTF-8 ("text" only)
  };
  using TextReceiver = std::function<void(const TextInputEvent&)>;
  // Replaces any receiver there was. The receiver may end the text entry from inside.
  void beginTextInput(TextReceiver receiver);
  void endTextInput();
  bool textInputActive() const { return static_cast<bool>(textReceiver_); }
  // Typed text, as SDL's text event brings it; false when no receiver listens.
  bool injectText(const std::string& utf8);

  void setFocus(DisplayObject* obj, int64_t id);
  void releaseFocus(DisplayObject* obj, int64_t id = -1);  // -1: every id the object holds
  DisplayObject* focusOf(int64_t id) const;

  // Cancels every touch still down (sent "cancelled" to its receivers).
  void cancelAllTouches();
  // Dispatches a runtime "system" event.
  void systemEvent(const std::string& type);

  // Translates one SDL event; returns true when it was consumed.
  bool handleSdlEvent(const SDL_Event& ev);

  static std::string keyNameFor(int sdlKeycode);

 private:
  struct Active {
    float xStart = 0, yStart = 0, x = 0, y = 0;
  };
  void pump();
  // Minimised or sent to the background by the platform, and back; each sent once.
  void toBackground();
  void toForeground();
  void focusLost();
  bool deliver(TouchEvent& ev);
  bool deliverTo(DisplayObject* obj, TouchEvent& ev);
  void collectHits(const DisplayPtr& obj, Vec2 p, std::vector<DisplayObject*>& leaves);
  Vec2 windowToContent(float wx, float wy) const;
  bool textKey(const std::string& keyName);

  Engine& engine_;
  Engine::HookId hook_ = 0;
  std::map<int64_t, DisplayWeak> focus_;
  std::map<int64_t, Active> active_;
  bool started_ = false, suspended_ = false, mouseDown_ = false;
  TextReceiver textReceiver_;
};

inline Input& input() { return Engine::current().service<Input>(); }

}  // namespace eng
