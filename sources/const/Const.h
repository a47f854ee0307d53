#pragma once
// The constant tables under one record (registry key "Constants").
#include "sources/base/customAudioSounds.h"
#include "sources/const/ActionType.h"
#include "sources/const/Languages.h"
#include "sources/const/WebPages.h"

namespace tiptoe {

struct Const {
  using ActionType = tiptoe::ActionType;
  static constexpr const auto& Language = tiptoe::Language;
  WebPage webPage = WebPage::fromSettings();
  SoundTable Music;  // filled when the constant tables load
};

}  // namespace tiptoe
