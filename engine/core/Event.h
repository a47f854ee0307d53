#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Display.h"

namespace eng {

// A named event. Common fields are members; anything else goes in `data`.
struct Event {
  std::string name;
  std::string phase;    // "down"/"up" for keys, "began"/... for touches, "will"/"did" for scenes
  std::string keyName;  // key events
  double time = 0;      // ms
  std::unordered_map<std::string, std::any> data;

  template <class T>
  T get(const std::string& key, T fallback = T{}) const {
    auto it = data.find(key);
    if (it == data.end()) return fallback;
    if (auto* v = std::any_cast<T>(&it->second)) return *v;
    return fallback;
  }
  bool has(const std::string& key) const { return data.count(key) != 0; }
  Event& set(const std::string& key, std::any value) {
    data[key] = std::move(value);
    return *this;
  }
};

using Listener = std::function<bool(Event&)>;  // true: handled

// App-wide bus of named events. Dispatch runs the listeners registered when it starts, in
// registration order, skipping any removed meanwhile; listeners may add, remove and dispatch
// re-entrantly. A listener bound to an owner is dropped once the owner is gone or removed.
class EventBus {
 public:
  using Id = uint64_t;
  Id add(const std::string& name, Listener fn, const DisplayPtr& owner = nullptr);
  void remove(Id id);
  void removeAll(const std::string& name);
  // Returns true when any listener reported the event handled.
  bool dispatch(Event& event);
  bool dispatch(const std::string& name) {
    Event e;
    e.name = name;
    return dispatch(e);
  }
  size_t count(const std::string& name) const;

 private:
  struct Entry {
    Id id;
    std::string name;
    std::shared_ptr<Listener> fn;
    DisplayWeak owner;
    bool owned = false;
    bool alive = true;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  Id nextId_ = 1;
  int depth_ = 0;
  void compact();
};

}  // namespace eng
