#pragma once
// A shown level with a working hero, the action button and the pocket bar, for the objects
// that open a mini-game and act on its result; the bursts they leave go with the test.
#include <string>

#include "sources/sharedData.h"
#include "tests/sources/later/LaterFixture.h"

namespace opener_test {

struct OpenersFixture : later_test::LaterFixture {
  void TearDown() override {
    tiptoe::sharedData().vents.clear();
    LaterFixture::TearDown();
  }
  // Gives the hero an item and waits until it has landed in the bar, selected or not (a second
  // item given does not take the selection from the first).
  void give(const std::string& name) {
    bar->addItem("images/UI/INV/klucz.png", name, true);
    ms(1600);
  }
};

}  // namespace opener_test
