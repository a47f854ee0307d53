#pragma once
// A printer that prints once it has paper and a computer connection, and can blow up.
//
//   auto printer = Printer::create(layer, x, y, s);   // its print clock starts now
//   printer->effectparent = world;                      // where its burst is drawn
//   scene.addObject(printer);                           // init: the "paper" item
//   printer->printCallback = [](Printer&) { ... };
//   printer->connect();                                 // the computer is on
//
// The print clock asks every 2 s whether to print; it prints once, the first time it finds
// both inputs there. The clock stops when the printer is removed.
#include <functional>
#include <memory>

#include "anim/Timers.h"
#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class Printer : public WorldObject {
 public:
  static constexpr const char* kPicture = "images/new_scene15/drukara.png";
  static constexpr const char* kPaper = "paper";
  static constexpr double kPrintEveryMs = 2000, kWorkMs = 2000;
  static constexpr int kPrintChecks = 100000;
  static constexpr float kRadius = 50;

  static std::shared_ptr<Printer> create(eng::ParentRef parent, float x, float y, float scale);
  void init(CustomScene& scene) override;
  // Takes the selected paper; the hero works 2 s, then the paper is in. Stays usable.
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;

  void connect();
  void check();
  void print();
  void explode();

  bool ready() const { return ready_; }
  bool paperReady() const { return paperReady_; }
  bool compReady() const { return compReady_; }
  bool printed() const { return paper_; }
  const eng::Timer& printClock() const { return printClock_; }

  std::function<void(Printer&)> readyCallback, printCallback, explodeCallback, inkInsertedCallback;
  std::weak_ptr<eng::Group> effectparent;  // where the burst is drawn; unset: the printer's parent
  eng::ImagePtr picture;

 private:
  bool ready_ = false, paperReady_ = false, compReady_ = false, paper_ = false;
  eng::Timer printClock_;
};

}  // namespace tiptoe
