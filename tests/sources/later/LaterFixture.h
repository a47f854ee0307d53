#pragma once
// The devices' test scene with the run's inventory bar, from which items can be handed to the
// hero and selected.
#include <memory>
#include <string>

#include "sources/sharedData.h"
#include "sources/ui/Inventory/Inventory.h"
#include "tests/sources/devices/DeviceFixture.h"

namespace later_test {

struct LaterFixture : device_test::DeviceFixture {
  std::shared_ptr<tiptoe::Inventory> bar;

  void SetUp() override {
    DeviceFixture::SetUp();
    bar = tiptoe::Inventory::create(nullptr, 0, 90, 1);
    tiptoe::sharedData().inventory = bar;
  }
  void TearDown() override {
    tiptoe::sharedData().inventory.reset();
    bar.reset();
    DeviceFixture::TearDown();
  }
  // The item lands in the bar and is the selected one.
  void give(const std::string& name) {
    bar->addItem("images/UI/INV/ser.png", name, true);
    ms(1500);
    ASSERT_TRUE(bar->isSelected(name)) << name;
  }
  bool has(const std::string& name) { return bar->contains(name); }
  bool arriving(const std::string& name) {
    for (auto& item : bar->arrivingItems())
      if (item->itemName == name) return true;
    return has(name);
  }
};

}  // namespace later_test
