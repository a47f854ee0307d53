#pragma once
#include <cstdint>
#include <string>

#include "core/Display.h"

namespace eng {

// One touch event record. The same record (id and time) reaches every receiver of one
// delivery, so a receiver can tell a touch it has already seen.
struct TouchEvent {
  std::string phase;  // "began", "moved", "ended", "cancelled"
  int64_t id = 0;     // stable per finger; the mouse is id 0
  double time = 0;    // ms, engine clock
  float x = 0, y = 0;            // content units
  float xStart = 0, yStart = 0;  // where this touch began
  DisplayObject* target = nullptr;  // the object receiving the event right now
};

}  // namespace eng
