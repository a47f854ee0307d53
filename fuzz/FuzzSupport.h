#pragma once
// What every fuzz program shares: a quiet headless engine for the readers that log or draw
// random numbers, and the input as text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Engine.h"
#include "core/Log.h"

namespace fuzz {

// Made once per process; the readers only need it to be current.
inline eng::Engine& engine() {
  static std::unique_ptr<eng::Engine> e = [] {
    eng::setLogEcho(false);
    auto c = eng::EngineConfig::forTests();
    c.resourceDir = TIPTOE_RESOURCE_DIR;
    return std::make_unique<eng::Engine>(c);
  }();
  return *e;
}

inline std::string text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// A fault the sanitizers cannot see (a broken promise of the reader): stop with a report.
[[noreturn]] inline void fail(const char* what) {
  __builtin_fprintf(stderr, "fuzz: %s\n", what);
  __builtin_trap();
}

}  // namespace fuzz
