/*
 * Switches between named scenes, making them from registered factories on demand and animating
 * their views. gotoScene sends the "will" events and starts a transition; a frame hook then poses
 * both views by elapsed time until finishTransition resets them, sends the "did" events and
 * carries out postponed removals. Handlers may call back into the manager, so a switch requested
 * while another is being set up is queued, and removal of a scene taking part in a switch waits
 * for its end.
 */
#include "scene/SceneManager.h"

#include <algorithm>

#include "scene/SceneTransition.h"

namespace eng {

namespace {
// Counts a transition as complete when rounding leaves its progress just short of 1.
constexpr double kDueSlack = 1e-6;

void resetView(Group& v) {
  v.x = v.y = 0;
  v.xScale = v.yScale = 1;
  v.rotation = 0;
  v.alpha = 1;
}

// Maps overall progress to the side's own window: begin 0.25 and end 0.75 turn 0.5 into 0.5 and
// anything from 0.75 on into 1. An empty window is a jump at begin, which also avoids dividing by
// zero.
double windowProgress(const SideMotion& m, double p) {
  if (m.end <= m.begin) return p >= m.begin ? 1 : 0;
  return std::clamp((p - m.begin) / (m.end - m.begin), 0.0, 1.0);
}

// Puts the view in the pose of its side at progress p; scale and rotation keep the content
// centre in place.
void applyMotion(Group& v, const SideMotion& m, double p, float cx, float cy) {
  double q = windowProgress(m, p);
  auto lerp = [q](float a, float b) { return static_cast<float>(a + (b - a) * q); };
  v.xScale = lerp(m.from.xScale, m.to.xScale);
  v.yScale = lerp(m.from.yScale, m.to.yScale);
  v.rotation = lerp(m.from.rotation, m.to.rotation);
  v.alpha = lerp(m.from.alpha, m.to.alpha);
  // Where the content centre lands after scaling and turning about the origin; the offsets below
  // move it back. At scale 0.5 a centre of 160 lands on 80, so x gets 80 added.
  Vec2 c = Affine::trs(0, 0, v.rotation, v.xScale, v.yScale).apply({cx, cy});
  v.x = lerp(m.from.dx, m.to.dx) + cx - c.x;
  v.y = lerp(m.from.dy, m.to.dy) + cy - c.y;
  v.isVisible = !(m.hiddenBefore && p < m.begin) && !(m.hiddenAfter && p >= m.end);
}
}  // namespace

// One running switch. The shared pointers keep both scenes alive until the "did" events are sent;
// from is null if no scene was showing.
struct SceneManager::Transition {
  ScenePtr from, to;
  Params params;
  double start = 0, time = 0;
  TransitionEffect effect;
};

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
  hook_ = engine_.addFrameHook(Phase::Tweens, [this] { step(); }, FrameOrder::kSceneTransition);
}

// The hook captures this and must not outlive the manager.
SceneManager::~SceneManager() { engine_.removeFrameHook(hook_); }

// Registering a name again replaces its factory; a scene already made from the old one stays
// loaded.
void SceneManager::registerScene(const std::string& name, SceneFactory factory) {
  factories_[name] = std::move(factory);
}

bool SceneManager::hasFactory(const std::string& name) const { return factories_.count(name) != 0; }

ScenePtr SceneManager::getScene(const std::string& name) const {
  auto it = scenes_.find(name);
  return it == scenes_.end() ? nullptr : it->second;
}

// Returns copies, so a caller can remove scenes while walking the list.
std::vector<std::string> SceneManager::loadedNames() const {
  std::vector<std::string> out;
  for (auto& [name, s] : scenes_) out.push_back(name);
  return out;
}

void SceneManager::send(const ScenePtr& s, const char* name, const char* phase, const Params& params) {
  if (!s) return;
  SceneEvent ev{name, phase, params};
  std::string n = name;
  errorBoundary().run("scene", [&] {
    if (n == "create") s->create(ev);
    else if (n == "show") s->show(ev);
    else if (n == "hide") s->hide(ev);
    else s->destroy(ev);
  });
}

ScenePtr SceneManager::make(const std::string& name, const Params& params) {
  auto f = factories_.find(name);
  if (f == factories_.end()) return nullptr;
  ScenePtr s;
  SceneFactory factory = f->second;  // the factory may register scenes itself
  errorBoundary().run("scene", [&] { s = factory(); });
  if (!s) {
    log("scene factory made nothing: " + name);
    return nullptr;
  }
  // The view and the scenes_ entry are in place before "create" is sent, so its handler can use
  // the view and find the scene by name. The view stays invisible until a transition shows it.
  s->name_ = name;
  s->view = std::make_shared<Group>();
  s->view->name = name;
  s->view->isVisible = false;
  engine_.stage().sceneLayer()->insert(s->view);
  scenes_[name] = s;
  send(s, "create", "", params);
  return s;
}

bool SceneManager::loadScene(const std::string& name, Params params) {
  // A scene already loaded counts as success, and params are then not delivered.
  if (scenes_.count(name)) return true;
  if (!factories_.count(name)) {
    log("no such scene: " + name);
    return false;
  }
  return make(name, params) != nullptr;
}

bool SceneManager::gotoScene(const std::string& name, SceneOptions opts) {
  if (!scenes_.count(name) && !factories_.count(name)) {
    log("no such scene: " + name);
    return false;
  }
  // Inside another switch the request only joins the queue; true means accepted, not that the
  // scene is showing.
  if (depth_ > 0) {
    queued_.push_back({name, std::move(opts)});
    return true;
  }
  // A running transition jumps to its end first, so its "did" events come before the new switch's
  // "will" events.
  if (transition_) finishTransition();
  ScenePtr next = getScene(name);
  // Refused only while the scene is still loaded; a current scene that was removed can be made
  // again.
  if (next && name == current_) {
    log("scene already showing: " + name);
    return false;
  }
  ++depth_;
  ScenePtr old = getScene(current_);
  // Both names change before the scene is made, so its "create" handler already sees the new
  // state. The saved value lets a failed make restore them.
  std::string oldPrevious = previous_;
  previous_ = current_;
  current_ = name;
  if (!next) next = make(name, opts.params);
  if (!next) {
    current_ = previous_;
    previous_ = oldPrevious;
    --depth_;
    runQueued();
    return false;
  }
  // While the "will" handlers run there is no transition_ yet, so these two tell removeScene that
  // the scenes are in use.
  goingFrom_ = old;
  goingTo_ = next;
  send(old, "hide", "will", opts.params);
  send(next, "show", "will", opts.params);
  goingFrom_.reset();
  goingTo_.reset();
  startTransition(old, next, opts);
  --depth_;
  runQueued();
  return true;
}

void SceneManager::startTransition(ScenePtr from, ScenePtr to, const SceneOptions& opts) {
  auto t = std::make_unique<Transition>();
  t->from = std::move(from);
  t->to = std::move(to);
  t->params = opts.params;
  t->start = engine_.now();
  t->time = opts.time;
  bool animated = !opts.effect.empty() && opts.time > 0;
  if (animated && !lookupTransitionEffect(opts.effect, engine_.metrics().contentWidth,
                                          engine_.metrics().contentHeight, t->effect)) {
    log("unknown scene effect: " + opts.effect + ", using crossFade");
    lookupTransitionEffect("crossFade", 0, 0, t->effect);
  }
  transition_ = std::move(t);
  // Without an effect or a time the switch completes here, and the "did" events go out before
  // gotoScene returns.
  if (!animated) {
    finishTransition();
    return;
  }
  if (transition_->effect.inOnTop) transition_->to->view->toFront();
  // Poses both views at once instead of leaving them unposed until the next frame.
  step();
}

void SceneManager::step() {
  if (!transition_) return;
  auto& t = *transition_;
  // Start 1000, time 500 and now 1250 give 0.5.
  double p = t.time > 0 ? (engine_.now() - t.start) / t.time : 1;
  if (p >= 1 - kDueSlack) {
    finishTransition();
    return;
  }
  const auto& m = engine_.metrics();
  if (t.from && t.from->view) applyMotion(*t.from->view, t.effect.out, p, m.centerX(), m.centerY());
  if (t.to && t.to->view) applyMotion(*t.to->view, t.effect.in, p, m.centerX(), m.centerY());
}

void SceneManager::finishTransition() {
  if (!transition_) return;
  // Taken out of the member first, so a "did" handler that calls gotoScene or removeScene does not
  // meet the finished transition again.
  auto t = std::move(transition_);
  transition_.reset();
  if (t->from && t->from->view) {
    // The views return to a neutral pose because an effect may end with the old one moved, scaled
    // or faded, and the scene may be shown again.
    resetView(*t->from->view);
    t->from->view->isVisible = false;
  }
  if (t->to && t->to->view) {
    resetView(*t->to->view);
    t->to->view->isVisible = true;
  }
  send(t->from, "hide", "did", t->params);
  send(t->to, "show", "did", t->params);
  // Moved to a local list so that requests made by destroy handlers cannot disturb this loop.
  auto pending = std::move(pendingRemoval_);
  pendingRemoval_.clear();
  for (auto& name : pending) destroyNow(name);
}

void SceneManager::removeScene(const std::string& name) {
  ScenePtr s = getScene(name);
  if (!s) return;
  bool inGoTo = s == goingFrom_ || s == goingTo_;
  if (inGoTo || (transition_ && (transition_->from == s || transition_->to == s))) {
    // Asking twice for a postponed removal lists the name once.
    if (std::find(pendingRemoval_.begin(), pendingRemoval_.end(), name) == pendingRemoval_.end())
      pendingRemoval_.push_back(name);
    return;
  }
  destroyNow(name);
}

void SceneManager::destroyNow(const std::string& name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) return;
  // This reference keeps the scene alive through its "destroy" handler after it leaves the map.
  ScenePtr s = it->second;
  // Out of the list first, so a destroy handler that removes it again does nothing.
  scenes_.erase(it);
  send(s, "destroy", "", {});
  if (s->view) s->view->removeSelf();
}

// During a transition the outgoing scene is not the current one, so it is included, but
// removeScene postpones it.
void SceneManager::removeHidden() {
  for (auto& name : loadedNames())
    if (name != current_) removeScene(name);
}

void SceneManager::runQueued() {
  while (depth_ == 0 && !queued_.empty()) {
    Queued q = std::move(queued_.front());
    // Taken off the queue before it runs, because gotoScene calls runQueued itself and would
    // otherwise run the same request again.
    queued_.erase(queued_.begin());
    gotoScene(q.name, std::move(q.opts));
  }
}

}  // namespace eng
