#pragma once
// Small pieces the menu scenes share: the background rule, music, edges of the visible screen.
#include <string>

#include "render/Factories.h"

namespace tiptoe::scenes {

// The first background shows while level 1 is finished and level 15 is not.
bool firstBackgroundShows();
// The visible screen's edges in content units.
struct ScreenEdges {
  float left, top, right, bottom, width, height;
};
ScreenEdges screenEdges();
// Both menu backgrounds at the content centre, each scaled to cover the visible screen.
void addCoverBackgrounds(const eng::GroupPtr& parent, eng::ImagePtr& first, eng::ImagePtr& second);
void showBackground(const eng::ImagePtr& first, const eng::ImagePtr& second);
void playMenuMusic();
void playIntroMusic();
void playGoodbyeMusic();
// The sneaking levels' music.
void playThemeMusic();
void playFictionMusic();
// Hides or shows a shared HUD object when it exists.
void setShown(const eng::DisplayPtr& obj, bool on);
// The text of a translation key, or the key itself when no table has it.
std::string text(const std::string& key);

inline constexpr const char* kMenuFont = "images/UI/fonts/Titan_One/TitanOne-Regular.ttf";

}  // namespace tiptoe::scenes
