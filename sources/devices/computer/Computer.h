#pragma once
// The computer on its trolley: the hero pushes it (x from 457 to 700), and in variant 1 takes the
// floppy disk from it once (2 s of work at the repaired computer). It shows one of three
// pictures by its state: "broken", "fixed" or "turnedOn" (any other state shows none).
#include <functional>
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/base/PushableObject.h"

namespace tiptoe {

class Screen;
class UseSpot;

class Computer : public PushableObject {
 public:
  static constexpr float kRadius = 35, kOffsetX = -50;
  static constexpr float kFloppyRadius = 40;
  static constexpr double kWorkMs = 2000;
  static constexpr const char* kItem = "floppy";
  static constexpr const char* kIcon = "images/UI/INV/dyskietka.png";

  static std::shared_ptr<Computer> create(eng::ParentRef parent, float x, float y, float scale,
                                          const std::string& state = "broken", int variant = 1);

  eng::ImagePtr mic, trolley, broken, dyskietka2;
  eng::DisplayPtr repaired;  // the floppy's usable spot in variant 1, a picture in variant 2
  eng::DisplayPtr turnedOn;  // a group in variant 1, a picture in variant 2
  std::shared_ptr<Screen> screen;
  std::shared_ptr<UseSpot> floppySpot;
  bool ready = false;
  int variant = 1;
  std::function<void(Computer&)> fixedCallback, takenCallback;

  void init(CustomScene& scene) override;
  void turnOn();
  void turnOff();
  void fix();
  void addMic();
  void showState(const std::string& state);
};

}  // namespace tiptoe
