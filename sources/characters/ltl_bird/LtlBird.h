#pragma once
// A little bird perched on a branch: a sprite with a resting look and a flapping one. It has no
// motion of its own; its scene moves it from perch to perch.
//
//   auto bird = LtlBird::create("yellow", x, y);   // the caller inserts it; resting
//   bird->fly();                                   // flapping
//   bird->stop();                                  // resting again
//
// Its frames stop on the app-wide pause and play again on resume.
#include <memory>
#include <string>

#include "render/Factories.h"

namespace tiptoe {

class LtlBird : public eng::Group {
 public:
  static constexpr int kFrameWidth = 90, kFrameHeight = 73, kFrames = 3;
  static constexpr double kFlapMs = 150;
  static constexpr float kScale = 0.4f, kAnchorX = 0.28f;
  static constexpr const char* kObjectName = "LtlBrd";

  // The sheet of a colour ("red", "yellow", "orange"); empty for any other.
  static std::string sheetOf(const std::string& color);
  // An unknown colour throws std::invalid_argument.
  static std::shared_ptr<LtlBird> create(const std::string& color, float x = 0, float y = 0);

  void fly();
  void stop();
  const std::string objectName = kObjectName;
  eng::SpritePtr sprite;
};

}  // namespace tiptoe
