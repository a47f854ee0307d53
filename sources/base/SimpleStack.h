#pragma once
// The stack on which the panel stack keeps its open panels. Entries are handles (shared or raw
// pointers); an empty handle is never pushed.
#include <algorithm>
#include <vector>

namespace tiptoe {

template <class T>
class SimpleStack {
 public:
  void push(const T& entry) {
    if (!entry) return;
    entries.push_back(entry);
  }
  // The top entry, removed; an empty handle when the stack is empty.
  T pop() {
    if (entries.empty()) return T{};
    T e = entries.back();
    entries.pop_back();
    return e;
  }
  T top() const { return entries.empty() ? T{} : entries.back(); }
  // Removes the first match from the bottom only: an entry pushed twice needs two removes.
  void remove(const T& entry) {
    auto it = std::find(entries.begin(), entries.end(), entry);
    if (it != entries.end()) entries.erase(it);
  }
  int size() const { return static_cast<int>(entries.size()); }
  bool empty() const { return entries.empty(); }

  std::vector<T> entries;  // bottom first
};

}  // namespace tiptoe
