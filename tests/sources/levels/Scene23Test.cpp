// The unfinished forest level in the running game: each exchange takes only the right item and
// happens once where it should, the climbs end as they should, and every line of talk is
// translated in both languages and shown as text, never as its key.
#include "fixtures/GameLaunchConfig.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Log.h"
#include "render/Renderer.h"
#include "render/Text.h"
#include "scene/SceneManager.h"
#include "sources/Game.h"
#include "sources/base/TranslationLoader/Class.h"
#include "sources/base/Translator/Class.h"
#include "sources/characters/Squirrel/Squirrel.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/SceneNames.h"
#include "sources/base/UseSpot.h"
#include "sources/scenes/scene23.h"
#include "sources/sharedData.h"
#include "sources/ui/Dialog/Dialog.h"
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/PanelController/Controller.h"
#include "sources/ui/SummaryPanel/Panel.h"
#include "sources/ui/dialogue.h"

using namespace tiptoe;
using scenes::scene23;

namespace {

class UnfinishedForest : public ::testing::Test {
 protected:
  static eng::EngineConfig config() { return game_test::gameLaunchConfig("scene23"); }
  // The sink is added before the switch, so the scene's own opening lines are caught too. The
  // scene and the bar are looked up once and kept for the whole test, which stays in this scene.
  void SetUp() override {
    ms(Game::kLaunchDelayMs + 50);
    ASSERT_TRUE(game.launched());
    for (int i = 0; i < 60 * 20 && manager.currentName() != scenes::names::kMenu; ++i) game.step();
    logSink = eng::addLogSink([this](const std::string& l) { logLines.push_back(l); });
    manager.gotoScene(scenes::names::kScene23, {.params = {{"position", std::string("left")}}, .time = 0});
    ms(1000);
    ASSERT_EQ(manager.currentName(), scenes::names::kScene23);
    // Nothing here looks at the pictures: the frames need not be drawn.
    eng::renderer().setDrawing(false);
    s = std::dynamic_pointer_cast<scene23>(manager.getScene(scenes::names::kScene23));
    ASSERT_TRUE(s);
    bar = sharedInventory();
    ASSERT_TRUE(bar);
  }
  void TearDown() override {
    eng::removeLogSink(logSink);
    std::filesystem::remove_all(game.engine().config().documentsDir);
  }

  void ms(double t) { game.engine().advanceMs(t); }
  bool logged(const std::string& text) const {
    return std::any_of(logLines.begin(), logLines.end(), [&](auto& l) { return l.find(text) != std::string::npos; });
  }
  std::shared_ptr<Gnome> hero() const { return sharedData().gnome; }
  // The hero uses the thing as the action button would: its item checks the selected item.
  void use(const std::shared_ptr<UseSpot>& spot) {
    // The user and the user object are filled in before use(), so the item acts for the hero. A
    // missing spot, or one without an item, fails here and goes no further.
    ASSERT_TRUE(spot);
    auto item = spot->iparent();
    ASSERT_TRUE(item);
    item->user = IItem::kHeroName;
    item->userObj = hero();
    item->use();
  }
  // An item in the bar, landed.
  void carry(const char* name, const char* picture) {
    // addItem() takes the picture first and the name second, the other way round from this helper.
    // The first item put into an empty bar becomes the selected one, and a later one does not take
    // its place; the tests rely on that order.
    bar->addItem(picture, name);
    ms(1500);
    ASSERT_TRUE(bar->contains(name));
  }
  void select(const char* name) {
    for (auto& item : bar->getItems())
      if (item->itemName == name) bar->itemTapped(*item);
    ms(300);
    ASSERT_TRUE(bar->isSelected(name));
  }
  // The speech bubble showing the line, if one is up: over a thing, or stuck to the hero.
  std::shared_ptr<CharacterBubble> bubble(const std::string& key) const {
    // Lines over things are children of the objects layer, while those stuck to the hero are in
    // his parent group, which may be null. A bubble that is closing can still be a child, so
    // closed ones are passed over.
    for (eng::Group* layer : {s->objects.get(), hero() ? hero()->parent() : nullptr}) {
      if (!layer) continue;
      for (auto& c : layer->children())
        if (auto b = std::dynamic_pointer_cast<CharacterBubble>(c); b && b->name == key && !b->closed()) return b;
    }
    return nullptr;
  }
  static std::string shownText(const CharacterBubble& b) {
    for (auto& c : b.children())
      if (auto t = std::dynamic_pointer_cast<eng::Text>(c)) return t->text();
    return {};
  }
  void closeMoleBubble() {
    ASSERT_TRUE(s->moleBubble);
    s->moleBubble->close(true);
    ms(400);
  }
  // The mole asked, answered with the umbrella, and its line over.
  void moleGivesGlasses() {
    use(s->mole);
    ms(3000);
    closeMoleBubble();
    carry(scene23::kUmbrellaItem, scene23::kUmbrella);
    use(s->mole);
    // Two seconds for handing over the umbrella and a little more for the bubble to open. The
    // glasses do not exist until that line has run for kLineMs.
    ms(2000 + 200);
    ASSERT_TRUE(bubble(scene23::kMoleThanks));
    ms(scene23::kLineMs + 400);
    ASSERT_TRUE(s->glasses && !s->glasses->removed());
  }

  Game game{config()};
  eng::SceneManager& manager = eng::composer();
  int logSink = 0;
  std::vector<std::string> logLines;
  std::shared_ptr<scene23> s;
  Inventory* bar = nullptr;
};

}  // namespace

TEST_F(UnfinishedForest, TheMoleTakesOnlyTheUmbrellaAndOnlyOnce) {
  // The first use makes the mole ask; the umbrella counts from the second use on. The hero has no
  // keys until the question is closed.
  use(s->mole);
  ms(3000);
  ASSERT_TRUE(s->moleBubble) << "the mole asks in a picture bubble";
  EXPECT_FALSE(hero()->keysEnabled()) << "no keys while the mole asks";
  closeMoleBubble();
  EXPECT_TRUE(hero()->keysEnabled());

  // Without the umbrella the hero only wonders.
  use(s->mole);
  ms(2500);
  EXPECT_FALSE(s->moleServed);

  // The glasses go in first so that they are the selected item. The umbrella then lies in the bar
  // unselected, and the mole must not take it from there.
  carry(scene23::kGlassesItem, scene23::kGlasses);
  carry(scene23::kUmbrellaItem, scene23::kUmbrella);
  ASSERT_TRUE(bar->isSelected(scene23::kGlassesItem));
  use(s->mole);
  ms(2500);
  EXPECT_FALSE(s->moleServed) << "the glasses are not what the mole asked for";
  EXPECT_TRUE(bar->contains(scene23::kUmbrellaItem));

  select(scene23::kUmbrellaItem);
  use(s->mole);
  // Checked before any time passes: the exchange is settled inside use(), and the item is disabled
  // at once, so no second use fits into the 2 seconds that follow.
  EXPECT_TRUE(s->moleServed);
  EXPECT_FALSE(bar->contains(scene23::kUmbrellaItem)) << "the umbrella is used up";
  ASSERT_TRUE(s->heldUmbrella);
  EXPECT_TRUE(s->mole->iparent()->disabled) << "the mole's second use is one-shot";
  ms(2000 + 200);
  EXPECT_TRUE(bubble(scene23::kMoleThanks));
  EXPECT_FALSE(s->glasses) << "the glasses come when the line is over";
  ms(scene23::kLineMs + 400);
  ASSERT_TRUE(s->glasses);
  EXPECT_NEAR(s->glasses->x, s->mole->x + 30, 0.01);
  use(s->glasses);
  ms(1500);
  EXPECT_FALSE(s->glasses) << "the scene forgets what was taken";
  EXPECT_TRUE(bar->contains(scene23::kGlassesItem));
}

TEST_F(UnfinishedForest, TheResinMendsOnlyTheGlassesAndStaysUsable) {
  carry(scene23::kUmbrellaItem, scene23::kUmbrella);
  carry(scene23::kGlassesItem, scene23::kGlasses);
  ASSERT_TRUE(bar->isSelected(scene23::kUmbrellaItem));
  use(s->resin);
  // The work at the resin, then time for a mended pair to land in the bar. The same wait is used
  // where nothing should happen, so a late change would show.
  ms(scene23::kResinWorkMs + 1600);
  EXPECT_TRUE(bar->contains(scene23::kGlassesItem)) << "with the umbrella held the resin does nothing";
  EXPECT_FALSE(bar->contains(scene23::kFixedGlassesItem));

  select(scene23::kGlassesItem);
  use(s->resin);
  ms(scene23::kResinWorkMs + 1600);
  EXPECT_FALSE(bar->contains(scene23::kGlassesItem));
  EXPECT_TRUE(bar->contains(scene23::kFixedGlassesItem));
  EXPECT_TRUE(bar->contains(scene23::kUmbrellaItem));
  EXPECT_FALSE(s->resin->iparent()->disabled) << "the resin can be used again";

  // Again, with a second pair: mended the same way.
  carry(scene23::kGlassesItem, scene23::kGlasses);
  select(scene23::kGlassesItem);
  use(s->resin);
  ms(scene23::kResinWorkMs + 1600);
  EXPECT_FALSE(bar->contains(scene23::kGlassesItem));
}

TEST_F(UnfinishedForest, TheFoxTurnsTheCrackedGlassesDownAndTradesTheMendedOnesOnce) {
  struct Case {
    const char* carried;
    const char* line;
    bool trades;
  };
  const Case cases[] = {
      {scene23::kGlassesItem, scene23::kFoxBroken, false},
      {scene23::kFixedGlassesItem, scene23::kFoxThanks, true},
  };
  // The rows share one scene and have to run in this order: the refusal must leave the fox ready
  // for the trade. Both carry the same picture, so the item's name decides.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.carried);
    carry(c.carried, scene23::kGlasses);
    use(s->fox);
    EXPECT_TRUE(bubble(c.line));
    EXPECT_EQ(bar->contains(c.carried), !c.trades) << "only the mended glasses are taken";
    EXPECT_TRUE(s->fox->iparent()->disabled) << "no second use while the fox speaks";
    ms(scene23::kLineMs + 400);
    EXPECT_FALSE(bubble(c.line));
    // The item is disabled during either line. Afterwards it comes back if the glasses were turned
    // down and stays disabled if they were traded.
    EXPECT_EQ(s->fox->iparent()->disabled, c.trades) << "the trade happens once";
    EXPECT_EQ(s->nuts != nullptr, c.trades);
    // The fox left the cracked pair in the bar. It is taken out by hand so that the mended pair
    // lands in an empty bar and is selected.
    if (!c.trades) bar->useItem(c.carried);
    ms(100);
  }
  ASSERT_TRUE(s->nuts);
  use(s->nuts);
  ms(1500);
  EXPECT_TRUE(bar->contains(scene23::kNutsItem));
  EXPECT_FALSE(s->nuts);
}

TEST_F(UnfinishedForest, TheFoxWithNothingToOfferTalksWithTheHeroAndHandsTheKeysBack) {
  use(s->fox);
  EXPECT_FALSE(hero()->keysEnabled());
  // The length of the walk depends on where he stands, so the greeting is awaited in steps of 100
  // ms, for at most 20 seconds.
  for (int i = 0; i < 200 && !bubble(scene23::kHeroHello); ++i) ms(100);
  ASSERT_TRUE(bubble(scene23::kHeroHello)) << "the hero walks over and says hello";
  EXPECT_NEAR(hero()->x, eng::display().centerX() + scene23::kFoxStandDx, 12);
  EXPECT_TRUE(hero()->busy());
  ms(scene23::kLineMs + 400);
  EXPECT_TRUE(bubble(scene23::kFoxBlind));
  // The two lines run one after the other, kLineMs apiece, and the keys come back after the
  // second. Until then the hero is busy.
  ms(scene23::kLineMs + 400);
  EXPECT_TRUE(hero()->keysEnabled());
  EXPECT_FALSE(hero()->busy());
  EXPECT_FALSE(s->nuts);
}

TEST_F(UnfinishedForest, TheRightTreeGivesTheUmbrellaOnceAndThenLeavesTheHeroHanging) {
  use(s->rightTree);
  ms(8000);
  EXPECT_TRUE(logged("scene23: umbrella taken"));
  EXPECT_FALSE(s->umbrella);
  ms(1500);
  EXPECT_TRUE(bar->contains(scene23::kUmbrellaItem));
  EXPECT_FALSE(hero()->climbing()) << "let go at the top with the umbrella";

  // He let go at the top, so he is still falling; the second climb has to start from the ground.
  // The wait is at most 10 seconds.
  for (int i = 0; i < 100 && !hero()->onGround(); ++i) ms(100);
  use(s->rightTree);
  ms(8000);
  EXPECT_TRUE(hero()->climbing()) << "nothing to take: he hangs at the top until a key moves him";
  EXPECT_NEAR(hero()->y, eng::display().centerY() + scene23::kRightClimbTopDy, 2);
  // One item in the bar means the second climb added no other umbrella.
  EXPECT_EQ(bar->getItems().size(), 1u);
}

TEST_F(UnfinishedForest, TheLeftTreeClimbsWithoutTheNutsAndMakesTheSquirrelSpeakWithThem) {
  use(s->leftTree);
  ms(800);
  ASSERT_TRUE(hero()->climbing());
  const float y = hero()->y;
  use(s->leftTree);  // climbing without the nuts: nothing new
  EXPECT_FALSE(bubble(scene23::kSquirrelNuts));

  // Added directly, since carry() would wait 1500 ms and he is climbing all the while. The 1400 ms
  // here and the 800 before make 2200 ms, which still leaves him on the trunk.
  bar->addItem(scene23::kAcorns, scene23::kNutsItem);
  ms(1400);
  ASSERT_TRUE(hero()->climbing()) << "still below the squirrel's corner";
  // y grows downwards, so a smaller value means he has climbed on.
  EXPECT_LT(hero()->y, y);
  use(s->leftTree);
  auto first = bubble(scene23::kSquirrelNuts);
  EXPECT_TRUE(first) << "with the nuts the squirrel speaks, even while the hero climbs";
  EXPECT_NEAR(first ? first->x : 0, s->squirrel->x + 30, 0.01);
  // A further use while the line is up must give back the same bubble object, not a second one
  // over it.
  use(s->leftTree);
  EXPECT_EQ(bubble(scene23::kSquirrelNuts), first) << "one bubble at a time";
}

TEST_F(UnfinishedForest, EveryLineIsTranslatedInBothFilesAndShownAsText) {
  TranslationLoader loader;
  // Both files keep their lines under the key PL, so the file and not the key tells the languages
  // apart. at() throws if the key is missing.
  const auto polish = loader.load(Translator::kPolishFile).at("PL");
  const auto english = loader.load(Translator::kEnglishFile).at("PL");
  for (const char* key : scene23::kLines) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(polish.count(key));
    ASSERT_TRUE(english.count(key));
    EXPECT_NE(polish.at(key), english.at(key));
  }

  for (const char* language : {"EN", "PL"}) {
    SCOPED_TRACE(language);
    // The language is set before say(), because the bubble is read right after it is made and has
    // to hold the new language's text. Each bubble is removed before the next, so they do not pile
    // up in the scene.
    translator().setCurrentLanguage(language);
    const auto& table = std::string(language) == "PL" ? polish : english;
    for (const char* key : scene23::kLines) {
      auto b = s->say(key, 0, 0);
      EXPECT_EQ(shownText(*b), table.at(key)) << key;
      b->removeSelf();
    }
  }
  translator().setCurrentLanguage("EN");
}

// Every step leaves a single item in the bar, so the right one is selected without a tap:
// umbrella, glasses, mended glasses, nuts. The waits of kLineMs let the fox finish speaking, as he
// cannot be used meanwhile.
TEST_F(UnfinishedForest, TheChainPlaysThroughToTheSquirrel) {
  moleGivesGlasses();
  use(s->glasses);
  ms(1500);
  use(s->fox);
  EXPECT_TRUE(bubble(scene23::kFoxBroken));
  ms(scene23::kLineMs + 400);
  use(s->resin);
  ms(scene23::kResinWorkMs + 1600);
  use(s->fox);
  EXPECT_TRUE(bubble(scene23::kFoxThanks));
  ms(scene23::kLineMs + 400);
  use(s->nuts);
  ms(1500);
  use(s->leftTree);
  EXPECT_TRUE(bubble(scene23::kSquirrelNuts));
  // The panel is already made and knows its next scene, although no panel is open.
  ASSERT_TRUE(s->summaryPanel);
  EXPECT_EQ(s->summaryPanel->nextScene, scenes::names::kScene1);
  EXPECT_EQ(openPanelCount(), 0) << "the level has no ending yet: its summary never shows";
}
