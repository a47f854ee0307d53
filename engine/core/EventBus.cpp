/*
 * Keeps listeners in one list in registration order and calls those whose name matches a
 * dispatched event. Removal marks an entry dead first and compact() erases it later, so a running
 * dispatch can tell that a listener in its snapshot has gone.
 */
#include <algorithm>

#include "core/Engine.h"
#include "core/Event.h"

namespace eng {

EventBus::Id EventBus::add(const std::string& name, Listener fn, const DisplayPtr& owner) {
  auto e = std::make_shared<Entry>();
  e->id = nextId_++;
  e->name = name;
  e->fn = std::make_shared<Listener>(std::move(fn));
  e->owner = owner;
  // An expired weak pointer looks the same as one that was never set; this flag tells a lost owner
  // from no owner.
  e->owned = owner != nullptr;
  entries_.push_back(e);
  return e->id;
}

void EventBus::remove(Id id) {
  for (auto& e : entries_)
    if (e->id == id) e->alive = false;
  compact();
}

void EventBus::removeAll(const std::string& name) {
  for (auto& e : entries_)
    if (e->name == name) e->alive = false;
  compact();
}

bool EventBus::dispatch(Event& event) {
  std::vector<std::shared_ptr<Entry>> snapshot;
  for (auto& e : entries_)
    if (e->alive && e->name == event.name) snapshot.push_back(e);
  // A handled event still goes to the remaining listeners; the flag only collects the result.
  bool handled = false;
  ++depth_;
  for (auto& e : snapshot) {
    if (!e->alive) continue;
    if (e->owned) {
      auto o = e->owner.lock();
      if (!o || o->removed()) {
        e->alive = false;
        continue;
      }
    }
    auto fn = e->fn;  // keep the callable alive even if the listener removes itself
    errorBoundary().run(event.name.c_str(), [&] {
      if ((*fn)(event)) handled = true;
    });
  }
  --depth_;
  compact();
  return handled;
}

// An entry whose owner has gone still counts until a dispatch of its name marks it dead.
size_t EventBus::count(const std::string& name) const {
  return std::count_if(entries_.begin(), entries_.end(),
                       [&](auto& e) { return e->alive && e->name == name; });
}

void EventBus::compact() {
  // Nested dispatches raise the depth, so dead entries stay in the list until it is back at 0.
  if (depth_ > 0) return;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->alive; }),
                 entries_.end());
}

}  // namespace eng
