#pragma once
// Names of the scenes the code refers to: the module path of each scene under sources/scenes,
// compared as whole texts. Everything else about a scene is in its row of SceneTable.
namespace tiptoe::scenes::names {

inline constexpr const char* kSplash = "sources/scenes/Splash";
inline constexpr const char* kMenu = "sources/scenes/menu";
inline constexpr const char* kLevelMenu = "sources/scenes/menu2";
inline constexpr const char* kIntro = "sources/scenes/Intro";
inline constexpr const char* kSettings = "sources/scenes/settings";
inline constexpr const char* kFirstForest = "sources/scenes/firstForest";
inline constexpr const char* kFoxForest = "sources/scenes/foxForest";
// The old level-1 forest and the parallax test scene: only the scene step reaches them.
inline constexpr const char* kScene1 = "sources/scenes/scene1";
inline constexpr const char* kParalaxScene = "sources/scenes/paralax_scene";
inline constexpr const char* kScene2 = "sources/scenes/scene2";
inline constexpr const char* kScene3 = "sources/scenes/scene3";
inline constexpr const char* kScene4 = "sources/scenes/scene4";
inline constexpr const char* kScene5 = "sources/scenes/scene5";
inline constexpr const char* kDemo = "sources/scenes/Demo";
inline constexpr const char* kScene23 = "sources/scenes/scene23";
inline constexpr const char* kScene24 = "sources/scenes/scene24";
inline constexpr const char* kEndScene = "sources/scenes/EndScene";
// What the ending asks for last; no scene of this edition has the name.
inline constexpr const char* kOutro = "Outro";
inline constexpr const char* kRestart = "sources/scenes/gotcha_scene";

}  // namespace tiptoe::scenes::names
