#pragma once
// A shown level with a working hero, the action button and the pocket bar, for the objects
// that open a mini-game and act on its result.
#include <memory>
#include <string>

#include "sources/sharedData.h"
#include "sources/ui/Inventory/Inventory.h"
#include "tests/sources/devices/DeviceFixture.h"

namespace opener_test {

struct OpenersFixture : device_test::DeviceFixture {
  std::shared_ptr<tiptoe::Inventory> bar;

  void SetUp() override {
    DeviceFixture::SetUp();
    bar = tiptoe::Inventory::create(nullptr, 0, 90, 1);
    tiptoe::sharedData().inventory = bar;
  }
  void TearDown() override {
    tiptoe::sharedData().inventory.reset();
    tiptoe::sharedData().vents.clear();
    bar.reset();
    DeviceFixture::TearDown();
  }
  // Gives the hero an item and waits until it has landed in the bar.
  void give(const std::string& name) {
    bar->addItem("images/UI/INV/klucz.png", name, true);
    ms(1600);
  }
};

}  // namespace opener_test
