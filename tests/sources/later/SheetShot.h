#pragma once
// The end of an object sheet test: the sheet drawn on a light backdrop and saved as `file`
// (into TIPTOE_SCREENSHOT_DIR when it is set, to look at), and something of every placed
// object drawn near where it stands. `placed` holds entries with a name, x and y.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "render/Renderer.h"
#include "sources/controls/controls.h"

namespace sheet_test {

template <class Placed>
void shootSheet(const std::string& file, const Placed& placed) {
  auto& r = eng::renderer();
  tiptoe::controls().hide();
  r.setClearColor({0.93f, 0.9f, 0.85f, 1});
  r.renderNow();
  std::string shot = ::testing::TempDir() + file;
  if (const char* dir = std::getenv("TIPTOE_SCREENSHOT_DIR")) shot = std::string(dir) + "/" + file;
  EXPECT_TRUE(r.screenshot(shot)) << shot;
  for (const auto& p : placed) {
    SCOPED_TRACE(p.name);
    int drawn = 0;
    for (float dy = -30; dy <= 10; dy += 4)
      for (float dx = -24; dx <= 24; dx += 4) {
        eng::Color c = r.pixelAt(p.x + dx, p.y + dy);
        if (std::abs(c.r - 0.93f) + std::abs(c.g - 0.9f) + std::abs(c.b - 0.85f) > 0.12f) ++drawn;
      }
    EXPECT_GT(drawn, 6);
  }
}

}  // namespace sheet_test
