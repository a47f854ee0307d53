#pragma once
// The kit tests' engine: the shared engine fixture with its documents folder named "ui".
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "anim/Tween.h"
#include "core/Engine.h"
#include "fixtures/EngineFixture.h"
#include "input/Input.h"

namespace ui_test {

struct UiFixture : game_test::EngineFixture {
  UiFixture() : EngineFixture("ui") {}
};

}  // namespace ui_test
