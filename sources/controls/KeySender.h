#pragma once
// The key events the on-screen buttons send: the same app-wide "key" record a hardware key makes.
#include <string>

#include "core/Engine.h"

namespace tiptoe {

inline void sendKey(const std::string& phase, const std::string& keyName) {
  eng::Event e;
  e.name = "key";
  e.phase = phase;
  e.keyName = keyName;
  eng::runtime().dispatch(e);
}

}  // namespace tiptoe
