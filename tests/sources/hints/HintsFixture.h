#pragma once
// A headless engine on the fixed-step clock with the game's resources and a private documents
// folder, plus synthetic taps.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/Engine.h"
#include "fixtures/EngineFixture.h"
#include "input/Input.h"

namespace hints_test {

struct HintsFixture : game_test::EngineFixture {
  HintsFixture() : EngineFixture("hints") {}
};

}  // namespace hints_test
