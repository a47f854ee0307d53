// The painting panel, driven by touches: painting and wiping the parts through their areas, the
// verdict on confirming and the paint it uses up, giving up, the held hero, and the pictures
// the areas stand on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fixtures/EngineFixture.h"
#include "render/Factories.h"
#include "render/Renderer.h"
#include "render/Textures.h"
#include "sources/sharedData.h"
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/NewDialog/Hero.h"
#include "sources/ui/SpriteButton/Button.h"
#include "sources/ui/minigames/paintingTool/Figure.h"
#include "sources/ui/minigames/paintingTool/paintingTool.h"
#include "tests/sources/minigames/HeldHero.h"

using namespace tiptoe;
namespace fig = tiptoe::painting;

namespace {

// The parts a right painting has painted: all but torso, head and tail.
const std::set<int> kRight = {fig::kLowerStripe, fig::kMiddleStripe, fig::kUpperStripe, fig::kHeadStripe,
                              fig::kLeftEar,     fig::kRightEar,      fig::kLeftFoot,    fig::kRightFoot,
                              fig::kLeftUpperArm, fig::kRightUpperArm};

// Runs each test on one panel fed with synthetic touches and gathers what comes back: verdicts
// from its result callback, phases from its event and the calls made on the held hero. SetUp puts
// the inventory bar into sharedData before the panel is made, and the helpers then turn part
// numbers into taps and panel state back into sets of part numbers that can be compared whole.
class Painting : public game_test::EngineFixture {
 protected:
  Painting() : EngineFixture("painting") {}
  void SetUp() override {
    EngineFixture::SetUp();
    bar = Inventory::create(nullptr, 0, 90, 1);
    sharedData().inventory = bar;
    // Phases are kept in the order they arrive, so a test compares the whole sequence and notices
    // a doubled or missing event.
    eng::runtime().add(paintingTool::kEvent, [this](eng::Event& e) {
      phases.push_back(e.phase);
      return false;
    });
    tool = make();
  }
  // Lets go in the reverse order of SetUp: the panel, then both handles on the bar, and the base
  // fixture last.
  void TearDown() override {
    tool.reset();
    sharedData().inventory.reset();
    bar.reset();
    EngineFixture::TearDown();
  }

  // Panels made here share one hero and append to the same verdicts, so a test that makes several
  // has to clear verdicts between them.
  std::shared_ptr<paintingTool> make() {
    auto t = paintingTool::create();
    t->holdHero(hero);
    t->resultCallback = [this](MiniGame&, bool right) { verdicts.push_back(right); };
    return t;
  }
  // A failed ASSERT returns from this helper only; the calling test goes on with a panel that did
  // not show.
  void open(paintingTool& t) {
    ASSERT_TRUE(t.show());
    ms(400);
  }
  void givePaint(int n) {
    for (int i = 0; i < n; ++i) bar->addItem("images/UI/INV/farba.png", "black paint");
    ms(1500);  // landed in the bar
  }
  // Each comparison adds 0 or 1, so the result is the number of bar entries under that name.
  int paints() const {
    int n = 0;
    for (const auto& item : bar->getItems()) n += item->itemName == "black paint";
    return n;
  }
  // Maps the object's own origin to content coordinates, the ones taps are given in; ask again
  // after the object has moved.
  static eng::Vec2 at(const eng::DisplayObject& o) { return o.localToContent({0, 0}); }
  // A tap on the middle of the first area of the part.
  void tapPart(paintingTool& t, int item) {
    // An arm is found by its upper arm, the first entry of armOf. For parts outside the arms that
    // entry is 0, which matches no part because their numbers start at 1.
    for (const auto& area : t.areas)
      if (area->item == item || fig::armOf(area->item)[0] == item) {
        // Stops at the first match: a tap on a second area of the same part would wipe it again.
        tap(at(*area));
        return;
      }
    // Without this a part that has no area would be skipped silently, and a test would judge a
    // painting it never made.
    ADD_FAILURE() << "no area paints part " << item;
  }
  // Taps toggle, so each part may be tapped once only, which a set ensures. Name an arm by its
  // upper arm alone, as one tap paints all its pieces.
  void paint(paintingTool& t, const std::set<int>& parts) {
    for (int item : parts) tapPart(t, item);
  }
  // Part numbers start at 1 and items at 0, so part 1 is read from items[0].
  std::set<int> painted(const paintingTool& t) const {
    std::set<int> out;
    for (int i = 1; i <= fig::kPaintable; ++i)
      if (t.items[i - 1].painted) out.insert(i);
    return out;
  }
  // The right set with the arms' forearms and hands, as they are painted along.
  static std::set<int> withArms(std::set<int> parts) {
    // Works on its own copy of the set; inserting the upper arm again along with its other pieces
    // changes nothing.
    for (int arm : {fig::kLeftUpperArm, fig::kRightUpperArm})
      if (parts.count(arm))
        for (int piece : fig::armOf(arm)) parts.insert(piece);
    return parts;
  }

  std::shared_ptr<Inventory> bar;
  std::shared_ptr<paintingTool> tool;
  std::shared_ptr<HeldHero> hero = std::make_shared<HeldHero>();
  // One entry for each report, so the length shows how often the panel reported as well as what it
  // said.
  std::vector<bool> verdicts;
  std::vector<std::string> phases;
};

}  // namespace

// A right painting has to match exactly: a part missing from kRight and a part too many are both
// judged wrong, and so is a figure with nothing painted.
TEST_F(Painting, ConfirmingReportsWhetherThePaintingIsRight) {
  struct Case {
    const char* what;
    std::set<int> paint;
    bool right;
  };
  // Taking out an upper arm leaves the whole arm clean, since its other pieces are painted only
  // along with it.
  auto without = [](int item) {
    std::set<int> s = kRight;
    s.erase(item);
    return s;
  };
  auto with = [](int item) {
    std::set<int> s = kRight;
    s.insert(item);
    return s;
  };
  const Case cases[] = {
      {"every part but torso, head and tail", kRight, true},
      {"the middle stripe left clean", without(fig::kMiddleStripe), false},
      {"the right arm left clean", without(fig::kRightUpperArm), false},
      {"the torso painted too", with(fig::kTorso), false},
      {"the head painted too", with(fig::kHead), false},
      {"a blank figure", {}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    verdicts.clear();
    // The earlier panel has to leave the screen before the next one is made; assigning tool would
    // only drop this handle on it.
    tool->removeSelf();
    tool = make();
    givePaint(1);
    open(*tool);
    paint(*tool, k.paint);
    // Checked before confirming, so a tap that missed its part is not mistaken for a wrong
    // verdict.
    EXPECT_EQ(painted(*tool), withArms(k.paint));
    tap(at(*tool->confirmBtn));
    EXPECT_EQ(verdicts, std::vector<bool>{k.right});
    EXPECT_EQ(paints(), 0) << "confirming uses up the paint, right or wrong";
    // Lets the panel finish closing before the next case removes it.
    ms(400);
  }
}

TEST_F(Painting, ATapPaintsAPartBlackAndASecondWipesIt) {
  open(*tool);
  PaintedPart& stripe = tool->part(fig::kLowerStripe);
  tapPart(*tool, fig::kLowerStripe);
  // The flag and the colour name change with the tap itself; only the tint takes time, so these
  // are checked before any wait.
  EXPECT_TRUE(stripe.painted);
  EXPECT_EQ(stripe.color, "black");
  ms(600);
  EXPECT_FLOAT_EQ(stripe.picture->fill.r, 0.5f) << "tinted with the paint over 500 ms";
  tapPart(*tool, fig::kLowerStripe);
  EXPECT_FALSE(stripe.painted);
  EXPECT_EQ(stripe.color, "");
  // Halfway through the 500 ms back from 0.5 to 1, an even fade would stand at 0.75; the wide
  // bounds do not insist on an even one. The next 300 ms take it past the end.
  ms(250);
  EXPECT_GT(stripe.picture->fill.r, 0.55f);
  EXPECT_LT(stripe.picture->fill.r, 0.95f);
  ms(300);
  EXPECT_FLOAT_EQ(stripe.picture->fill.r, 1);
}

// Each of the 53 areas, tapped on its middle, paints its own part (an arm's the whole arm) and
// nothing else: no area lies hidden under another part's.
TEST_F(Painting, EveryAreaPaintsItsOwnPart) {
  open(*tool);
  // Fatal, because with too few areas the loop would pass without having tried them all.
  ASSERT_EQ(tool->areas.size(), fig::kAreas.size());
  for (size_t i = 0; i < tool->areas.size(); ++i) {
    const auto& area = tool->areas[i];
    SCOPED_TRACE("area " + std::to_string(i) + " of part " + std::to_string(area->item));
    const auto arm = fig::armOf(area->item);
    // A nonzero first entry marks an arm, for which all its pieces are expected; otherwise the
    // area's own part is expected alone.
    std::set<int> expect = arm[0] ? std::set<int>(arm.begin(), arm.end()) : std::set<int>{area->item};
    tap(at(*area));
    EXPECT_EQ(painted(*tool), expect);
    // The second tap on the same spot wipes the part, so the next area starts from a blank figure
    // and its result holds no leftovers.
    tap(at(*area));
    EXPECT_TRUE(painted(*tool).empty());
  }
}

TEST_F(Painting, TheTailHasNoAreaAndCannotBePainted) {
  open(*tool);
  for (const auto& area : tool->areas) EXPECT_NE(area->item, fig::kTail);
  const PaintedPart& tail = tool->part(fig::kTail);
  ASSERT_TRUE(tail.picture);
  // A spot of the tail away from its stripes.
  tap(tail.picture->localToContent({-20, 150}));
  // An area of another part reaching over this spot would have painted that part, so the empty set
  // rules that out too.
  EXPECT_TRUE(painted(*tool).empty());
}

TEST_F(Painting, ConfirmingWithoutPaintStillReportsAndReportsOnce) {
  givePaint(2);
  open(*tool);
  paint(*tool, kRight);
  // Taken once, so the second tap lands where the button stood even though the panel is already
  // closing.
  const eng::Vec2 yes = at(*tool->confirmBtn);
  tap(yes);
  tap(yes);
  // Called directly, past the touch handling: the panel itself has to refuse a second report, not
  // just its button.
  tool->confirm();
  EXPECT_EQ(verdicts, std::vector<bool>{true});
  // Two paints were given so that a second use would show, as 0 instead of 1.
  EXPECT_EQ(paints(), 1) << "one paint for one painting";

  // Counted again after closing, in case a paint were taken late.
  ms(400);
  ASSERT_EQ(paints(), 1);
  bar->useItem("black paint");
  ASSERT_EQ(paints(), 0);
  // Shown again, the panel keeps its paint; confirming with no paint left still judges.
  open(*tool);
  EXPECT_EQ(painted(*tool), withArms(kRight));
  tap(at(*tool->confirmBtn));
  EXPECT_EQ(verdicts, (std::vector<bool>{true, true}));
}

TEST_F(Painting, GivingUpWipesTheFigureAndReportsNothing) {
  givePaint(1);
  open(*tool);
  paint(*tool, {fig::kLeftEar, fig::kTorso, fig::kRightUpperArm});
  // The tint is complete after 500 ms, so giving up starts the fade back from the full paint
  // colour.
  ms(600);
  tap(at(*tool->giveUpBtn));
  EXPECT_TRUE(verdicts.empty());
  EXPECT_EQ(paints(), 1);
  EXPECT_TRUE(painted(*tool).empty());
  // The panel is gone by 320 ms, but the parts need 500 ms to fade back. The 200 ms below bring
  // the total to 520, so that fade goes on behind the hidden panel.
  ms(320);
  EXPECT_FALSE(tool->isVisible) << "the panel has faded out";
  EXPECT_LT(tool->part(fig::kLeftEar).picture->fill.r, 1) << "the parts still fading back";
  ms(200);
  EXPECT_FLOAT_EQ(tool->part(fig::kLeftEar).picture->fill.r, 1);
  open(*tool);
  EXPECT_TRUE(painted(*tool).empty()) << "it shows again blank";
}

// Both rounds use the same panel, so the second also shows that a panel closed by confirming can
// be opened again. The records are cleared first, to hold one round each.
TEST_F(Painting, TheHeroIsHeldWhileThePanelShowsWhicheverButtonClosesIt) {
  for (bool confirm : {true, false}) {
    SCOPED_TRACE(confirm ? "confirm" : "give up");
    hero->calls.clear();
    phases.clear();
    open(*tool);
    EXPECT_EQ(hero->calls, std::vector<std::string>{"doSthFE"});
    EXPECT_EQ(phases, std::vector<std::string>{"shown"});
    tap(at(confirm ? *tool->confirmBtn : *tool->giveUpBtn));
    // Checked before the wait below: the hero is let go on the tap, not when the panel has
    // finished closing.
    EXPECT_FALSE(hero->held());
    EXPECT_EQ(phases, (std::vector<std::string>{"shown", "hidden"}));
    ms(400);
  }
}

TEST_F(Painting, NothingIsPaintedWhileThePanelIsNotShowing) {
  const auto& m = eng::display();
  int below = 0;
  // Covers the whole screen behind the panel and counts the touches that get past it; only "began"
  // counts, so one tap adds 1.
  auto under = eng::newRect(nullptr, m.centerX(), m.centerY(), m.actualContentWidth, m.actualContentHeight);
  under->touch = [&](eng::TouchEvent& ev) {
    below += ev.phase == "began";
    return true;
  };
  under->toBack();
  const eng::Vec2 ear = at(*tool->areas[31]);
  tap(ear);
  // Called directly, so the refusal has to come from the panel's own state and not from touches
  // failing to arrive.
  tool->toggle(fig::kLeftEar);
  EXPECT_TRUE(painted(*tool).empty()) << "no paint before the first show";
  EXPECT_EQ(below, 1) << "the panel not shown takes no touches";
  open(*tool);
  tap(ear);
  EXPECT_EQ(painted(*tool), std::set<int>{fig::kLeftEar});
  EXPECT_EQ(below, 1);
  tap(at(*tool->giveUpBtn));
  tap(ear);
  EXPECT_TRUE(painted(*tool).empty()) << "none while it fades out";
  ms(400);
  tap(ear);
  EXPECT_TRUE(painted(*tool).empty());
  // One touch came through before the first show and one after closing. The tap made during the
  // fade is not among them, so a closing panel still takes touches without painting.
  EXPECT_EQ(below, 2) << "the closed panel lets touches through";
}

// Each area's middle lies on its part's picture (an arm's on one of its three pieces): with
// those pictures drawn alone, at their places in the figure, that point is drawn.
TEST_F(Painting, EveryAreaLiesOnItsPicture) {
  auto& r = eng::renderer();
  const auto& m = eng::display();
  auto partOf = [](int item) -> const fig::Part* {
    for (const auto& p : fig::kParts)
      if (p.item == item) return &p;
    return nullptr;
  };
  for (const fig::Area& a : fig::kAreas) {
    const fig::Part* own = partOf(a.item);
    ASSERT_TRUE(own);
    SCOPED_TRACE(std::string(own->file) + " at " + std::to_string(a.x) + ", " + std::to_string(a.y));
    const auto arm = fig::armOf(a.item);
    std::vector<int> pieces = arm[0] ? std::vector<int>(arm.begin(), arm.end()) : std::vector<int>{a.item};
    auto group = eng::newGroup(nullptr);
    for (int piece : pieces) {
      const fig::Part* p = partOf(piece);
      auto image = eng::newImage(group, std::string(fig::kFolder) + p->file);
      // Shifts the figure so that the area's middle falls on the screen's centre. With the part at
      // 10 and the area 5 further on, the part's picture is drawn 5 left of the centre, and an
      // arm's other pieces keep their distance from it.
      image->x = m.centerX() + p->x - (own->x + a.x);
      image->y = m.centerY() + p->y - (own->y + a.y);
    }
    r.renderNow();
    const eng::Color c = r.pixelAt(m.centerX(), m.centerY());
    EXPECT_GT(c.r + c.g + c.b, 0.3f);
    // Left in place, this picture could cover the centre during the next area's check and let it
    // pass wrongly.
    group->removeSelf();
  }
}

TEST_F(Painting, EveryPictureIsOurOwnArt) {
  std::vector<std::string> pictures = {paintingTool::kConfirmPicture, paintingTool::kGiveUpPicture};
  for (const auto& p : fig::kParts) pictures.push_back(std::string(fig::kFolder) + p.file);
  for (const auto& path : pictures) {
    eng::textures().load(path);
    EXPECT_FALSE(eng::textures().isPlaceholder(path)) << path;
  }
}

// The panel over a bright level with the figure painted right. With TIPTOE_SCREENSHOT_DIR set,
// the frame is written there as painting.png to be looked at.
TEST_F(Painting, ThePanelOnScreen) {
  auto& r = eng::renderer();
  const auto& m = eng::display();
  auto level = eng::newRect(nullptr, m.centerX(), m.centerY(), m.actualContentWidth, m.actualContentHeight);
  level->setFillColor(0.55f, 0.8f, 0.95f);
  level->toBack();
  open(*tool);
  paint(*tool, kRight);
  // Longer than the 500 ms tint, so the stripe is measured at its final colour.
  ms(600);
  r.renderNow();
  if (const char* dir = std::getenv("TIPTOE_SCREENSHOT_DIR")) r.screenshot(std::string(dir) + "/painting.png");
  auto brightness = [&](eng::Vec2 p) {
    const eng::Color c = r.pixelAt(p.x, p.y);
    return c.r + c.g + c.b;
  };
  const eng::Vec2 stripe = at(*tool->areas[4]);  // the lower stripe's middle
  const eng::Vec2 tail = tool->part(fig::kTail).picture->localToContent({-20, 150});
  // Compared with the tail in the same frame, not with a fixed value, so the check does not depend
  // on how bright the figure is drawn. Brightness here runs from 0 to 3.
  EXPECT_LT(brightness(stripe), brightness(tail) - 0.3f) << "the painted stripe is darker than the clean tail";
}
