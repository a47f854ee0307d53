/*
 * Carries out the steps level scenes share: placing the hero, running talks, steering the parrot,
 * leaving for another scene and ending the level. The hero is kept in sharedData, so he can pass
 * from one scene to the next until levelDestroy() lets him go. takeControl() is undone by
 * giveControl(), which handBack() calls at the end of a talk. leaving_ blocks a second exit until
 * the scene is hidden or resetLeaving() runs, while completed_ stays set once the level has ended.
 */
#include "sources/scenes/level/LevelScene.h"

#include <algorithm>
#include <cmath>

#include "anim/Tween.h"
#include "core/Log.h"
#include "sources/base/customAudio.h"
#include "sources/camera/FollowCamera.h"
#include "sources/characters/Parrot/Class.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/controls/controls.h"
#include "sources/other/GameManager.h"
#include "sources/other/RateManager.h"
#include "sources/sharedData.h"
#include "sources/ui/NewDialog/Class.h"
#include "sources/ui/SummaryPanel/Panel.h"

namespace tiptoe {

int starsForFailures(int failures) {
  if (failures <= 0) return 3;
  if (failures <= 2) return 2;
  return 1;
}

bool recordLevelResult(GameManager& progress, int levelNumber, int stars) {
  // Level numbers count from 1, so 0 and anything past the stored list are refused before the
  // record is touched.
  if (levelNumber < 1 || levelNumber > static_cast<int>(progress.levels.size())) return false;
  Level& record = progress.level(levelNumber);
  // The new stars are clamped first and then compared, so a replay worth 1 leaves a stored 2 as it
  // is.
  record.points = std::max(record.points, std::clamp(stars, 0, Level::kMaxPoints));
  record.finished = true;
  return true;
}

std::string LevelScene::entryPosition(const eng::SceneEvent& e) { return e.get<std::string>("position"); }

void LevelScene::logEntry(const eng::SceneEvent& e, float heroX) const {
  const auto slash = ownName.rfind('/');
  const std::string shortName = slash == std::string::npos ? ownName : ownName.substr(slash + 1);
  eng::log(shortName + " entered from " + entryPosition(e) + " at x " + std::to_string(static_cast<int>(std::lround(heroX))));
}

std::shared_ptr<Gnome> LevelScene::gnome() const { return sharedData().gnome; }

std::shared_ptr<Gnome> LevelScene::takeHero() {
  auto& shared = sharedData();
  if (!shared.gnome || shared.gnome->gone()) shared.gnome = Gnome::create();
  return shared.gnome;
}

void LevelScene::mountHero(const eng::GroupPtr& gameplay) {
  auto hero = takeHero();
  gameplay->insert(hero);
  hero->insertSkeleton();
  if (camera) {
    // The order of modes matters: in "basic" the single update() lands on the hero, and "smooth"
    // takes over only then, so the view does not glide in from the camera's former place.
    camera->setMode("basic");
    camera->setPosition(hero->x, hero->y);
    camera->update();
    camera->setMode("smooth");
  }
  hero->update(FrameEvent{0, eng::Engine::current().now()});
}

void LevelScene::takeControl() {
  controls().hide();
  if (auto hero = gnome()) hero->disableKeyInput();
}

void LevelScene::giveControl() {
  controls().show();
  if (auto hero = gnome()) hero->enableKeyInput();
}

void LevelScene::playConversation(ConversationRows rows, double delayMs, std::function<void()> closeCallback) {
  auto open = [this, rows = std::move(rows), closeCallback = std::move(closeCallback)]() mutable {
    // A talk still open is removed in favour of this one. The test is made at opening time, so it
    // also catches a talk that opened during the delay.
    if (conversation_ && !conversation_->removed()) conversation_->removeSelf();
    const auto& m = eng::display();
    // The log line reads the rows before they are moved into the dialog below.
    eng::log("talk: " + (rows.empty() ? std::string() : rows.front().key) + " (" + std::to_string(rows.size()) + " rows)");
    conversation_ = NewDialog::create(nullptr, m.centerX(), m.centerY(), std::move(rows));
    conversation_->closeCallback = std::move(closeCallback);
  };
  if (delayMs <= 0) open();
  else clock().after(delayMs, std::move(open));
}

void LevelScene::handBack(std::optional<Tutorial> tutorial) {
  // This drops the reference only; the dialog is not taken off the screen here.
  conversation_.reset();
  giveControl();
  parrotGetOut();
  if (tutorial) HintDialog::getInstance()->showTutorial(std::move(*tutorial));
}

void LevelScene::makeParrot(const eng::GroupPtr& layer, float x, float y) {
  try {
    // If creation throws, parrot keeps its earlier value, null in a fresh scene. The other parrot
    // methods test for null, so the level plays on without it.
    parrot = Parrot::create(layer, x, y);
  } catch (const std::exception& e) {
    eng::log(std::string("level: no parrot: ") + e.what());
  }
}

void LevelScene::parrotFollow(float topLimit) {
  auto hero = gnome();
  if (!parrot || !hero) return;
  // y grows downwards, so max() is what enforces the upper limit: a hero at 100 with topLimit 20
  // gives max(-20, 20) = 20.
  const float y = std::max(hero->y - 120, topLimit);
  if (hero->direction() == Direction::Left) parrot->goTo(hero->x - 50, y);
  else if (hero->direction() == Direction::Right) parrot->goTo(hero->x + 50, y);
}

void LevelScene::parrotGetOut() {
  if (parrot) parrot->getOut(eng::display().centerX(), -300);
}

void LevelScene::parrotGetIn(float topLimit) {
  auto hero = gnome();
  if (parrot && hero) parrot->getIn(hero->x - 50, std::max(hero->y - 120, topLimit));
}

void LevelScene::exitTo(const std::string& scene, const std::string& position) {
  if (leaving_) return;
  leaving_ = true;
  eng::SceneOptions go;
  go.params = eng::Params{{"position", position}};
  eng::composer().gotoScene(scene, go);
}

void LevelScene::fadeInScene(double ms) {
  view->alpha = 0;
  clock().tween(view, eng::TweenOptions::over(ms).set(eng::TweenProp::alpha, 1));
}

void LevelScene::completeLevel(int levelNumber, double summaryDelayMs) {
  if (completed_) return;
  completed_ = true;
  auto& shared = sharedData();
  // Without a rate context the run counts as having no failures, which gives three stars.
  stars_ = shared.rateContext ? shared.rateContext->rate() : starsForFailures(0);
  // A level number that the progress does not hold skips the save, but the celebration below still
  // runs.
  if (shared.gameManager && recordLevelResult(*shared.gameManager, levelNumber, stars_)) shared.gameManager->saveState();
  eng::log("level " + std::to_string(levelNumber) + " complete: " + std::to_string(stars_) + " stars");
  if (auto hero = gnome()) hero->happyFE();
  gameAudio().playSfx(customScene().finishSfx);
  const int stars = stars_;
  clock().after(summaryDelayMs, [this, stars] {
    if (summaryPanel && !summaryPanel->removed() && summaryPanel->show) summaryPanel->show(PanelArgs{stars});
  });
}

void LevelScene::levelDidHide() {
  if (auto bar = HintDialog::instance()) bar->clear();
  // A hidden scene can be shown again, so its exit has to work once more.
  leaving_ = false;
}

void LevelScene::levelDestroy(bool clearHero) {
  // With clearHero false he stays in the shared slot, where the next takeHero() finds him.
  if (clearHero) sharedData().gnome.reset();
  if (conversation_ && !conversation_->removed()) conversation_->removeSelf();
  conversation_.reset();
  if (summaryPanel && !summaryPanel->removed()) summaryPanel->removeSelf();
}

}  // namespace tiptoe
