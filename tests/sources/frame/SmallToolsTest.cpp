/*
 * Checks small helpers one by one: easing curves, distances and vectors, a stack, colour
 * conversion, content scaling, language choice, link settings, child order and listed asset sizes.
 * Several tests run a table of cases through one function and stream part of the case into the
 * failure message, so a failing row can be told from its neighbours. The tests share no fixture,
 * and those that need an engine build their own, which ends with the test. Unusable input gets as
 * much attention as good input, because these helpers answer it with an empty result, a zero size
 * or a default value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "config.h"
#include "sources/AppDelegate/Class.h"
#include "sources/Vec2D/Class.h"
#include "sources/base/Palette/Palette.h"
#include "sources/base/Display.h"
#include "sources/base/Finalizable.h"
#include "sources/base/SimpleStack.h"
#include "sources/base/AssetList.h"
#include "sources/config/Links.h"
#include "sources/effects/easing/jumping.h"
#include "sources/effects/easing/sin.h"
#include "sources/effects/easing/sin2.h"
#include "sources/effects/easing/ui.h"
#include "sources/other/GroupTool.h"
#include "sources/other/math.h"

using namespace tiptoe;

namespace {

// One row of the curve table. The curve takes elapsed time, duration, start value and change, in
// that order, and p is the elapsed share of the duration, so one row holds for whatever duration,
// start and change the test picks.
struct CurveCase {
  const char* name;
  double (*curve)(double, double, double, double);
  double p;
  double expectedShare;  // of c, on top of b
};

}  // namespace

// Uses a start value other than 0 and a change other than 1, so a curve that mixes up its
// arguments shows. For the ui peak the time is 0.5 * 800 = 400 and the expected value is 10 + 4 *
// 1.25 = 15.
TEST(Easing, CurveValuesAtKeyPoints) {
  const double b = 10, c = 4, d = 800;
  const CurveCase cases[] = {
      {"ui start", &easing::ui, 0, 0},
      {"ui quarter reaches end", &easing::ui, 0.25, 1},
      {"ui peak overshoots a quarter", &easing::ui, 0.5, 1.25},
      {"ui end", &easing::ui, 1, 1},
      {"sin end", &easing::sin, 1, 1},
      {"sin start", &easing::sin, 0, 0},
      {"sin2 ends at start", &easing::sin2, 1, 0},
      {"jumping start", &easing::jumping, 0, 49.0 / 729.0},
      {"jumping first landing", &easing::jumping, 5.0 / 17.0, 1},
      {"jumping first dip", &easing::jumping, 0.5, 0.5},
      {"jumping second landing", &easing::jumping, 12.0 / 17.0, 1},
      {"jumping second dip", &easing::jumping, 29.0 / 34.0, 0.75},
      {"jumping end", &easing::jumping, 1, 1},
  };
  for (const auto& k : cases) {
    EXPECT_NEAR(k.curve(k.p * d, d, b, c), b + c * k.expectedShare, 1e-9) << k.name;
  }
  // With start 0 and change 1 the result is the bare share: 49 / 729 is about 0.06722, within the
  // tolerance of 0.0672. The jumping curve therefore does not begin at its start value.
  EXPECT_NEAR(easing::jumping(0, d, 0, 1), 0.0672, 5e-5);
}

TEST(Easing, JumpingIsContinuousAcrossItsBreakPoints) {
  // The duration is 1 here, so p serves directly as the time. The two samples lie 2e-7 apart, and
  // a step between neighbouring pieces of the curve would exceed the 1e-5 tolerance.
  for (double p : {5.0 / 17.0, 12.0 / 17.0}) {
    double before = easing::jumping(p - 1e-7, 1, 0, 1), after = easing::jumping(p + 1e-7, 1, 0, 1);
    EXPECT_NEAR(before, after, 1e-5) << p;
  }
}

TEST(MathDistance, PointsAndAbsentPoints) {
  using math::Point;
  EXPECT_DOUBLE_EQ(math::distance(Point{0, 0}, Point{3, 4}), 5);
  // An absent point counts as one 999999 away on both axes, which makes the distance from the
  // origin about 1,414,212. Code that looks for something near needs no separate test for absence.
  EXPECT_DOUBLE_EQ(math::distance(Point{0, 0}, std::nullopt), 999999 * std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(math::distance(std::nullopt, std::nullopt), 0);  // both stand for the same point
  // Any object with x and y; a null object is absent and so never "near".
  auto obj = std::make_shared<Vec2D>(6, 8);
  std::shared_ptr<Vec2D> none;
  EXPECT_DOUBLE_EQ(math::distance(obj, std::make_shared<Vec2D>(0, 0)), 10);
  EXPECT_GT(math::distance(none, obj), 1e6);
}

TEST(Vec2DTest, ConstructionLengthRotateAndArithmetic) {
  EXPECT_EQ(Vec2D(std::array<double, 2>{3, 4}), Vec2D(3, 4));
  EXPECT_DOUBLE_EQ(Vec2D(3, 4).length(), 5);
  Vec2D v(1, 0);
  // Rotation changes the vector in place and returns a reference to it, so calls can be chained
  // but the old value is lost. A quarter turn takes (1, 0) to (0, 1), with a tolerance because pi
  // / 2 is not exact in floating point.
  Vec2D& same = v.rotate(std::numbers::pi / 2);
  EXPECT_EQ(&same, &v);
  EXPECT_NEAR(v.x, 0, 1e-12);
  EXPECT_NEAR(v.y, 1, 1e-12);
  EXPECT_EQ(Vec2D(1, 2) + Vec2D(3, 5), Vec2D(4, 7));
  EXPECT_EQ(Vec2D(1, 2) - Vec2D(3, 5), Vec2D(-2, -3));
  EXPECT_EQ(Vec2D(1, 2) * 3, Vec2D(3, 6));
  EXPECT_EQ(Vec2D::average(Vec2D(0, 0), Vec2D(4, 2)), Vec2D(2, 1));
  EXPECT_EQ(Vec2D(2, 3).perpendicular(), Vec2D(-3, 2));
  Vec2D n(0, 5);
  n.normalize();
  EXPECT_EQ(n, Vec2D(0, 1));
  // Dividing by a length of 0 would give NaN, which compares unequal even to itself, so the check
  // below would catch a missing guard.
  Vec2D zero;
  zero.normalize();  // stays finite
  EXPECT_EQ(zero, Vec2D(0, 0));
  std::array<double, 3> r{};
  // The result goes into the third argument. The x axis crossed with the y axis gives the z axis,
  // which fixes the sign convention.
  crossProduct({1, 0, 0}, {0, 1, 0}, r);
  EXPECT_EQ(r, (std::array<double, 3>{0, 0, 1}));
}

TEST(SimpleStackTest, PushPopTopRemove) {
  SimpleStack<std::shared_ptr<int>> s;
  auto a = std::make_shared<int>(1), b = std::make_shared<int>(2);
  // A null entry is ignored instead of stored. Null can then stand for an empty stack when pop and
  // top return it.
  s.push(nullptr);
  EXPECT_EQ(s.size(), 0);
  EXPECT_EQ(s.pop(), nullptr);
  EXPECT_EQ(s.top(), nullptr);
  s.push(a);
  s.push(b);
  s.push(a);
  EXPECT_EQ(s.top(), a);
  s.remove(std::make_shared<int>(1));  // equal value, another entry: not there
  EXPECT_EQ(s.size(), 3);
  // Removal compares pointers, not the integers behind them, and takes the lowest match. From a,
  // b, a it leaves b, a, so the later push of a is still on top.
  s.remove(a);  // the bottom one only
  ASSERT_EQ(s.size(), 2);
  EXPECT_EQ(s.entries[0], b);
  EXPECT_EQ(s.pop(), a);
  EXPECT_EQ(s.pop(), b);
  EXPECT_EQ(s.size(), 0);
}

TEST(PaletteTest, ConvertersTable) {
  using palette::FloatRGB;
  // Channels from 0 to 255 are divided by 255, so 51 becomes 0.2.
  auto f = palette::Palette::RGB::toFloat(255, 0, 51);
  EXPECT_DOUBLE_EQ(f.r, 1);
  EXPECT_DOUBLE_EQ(f.g, 0);
  EXPECT_DOUBLE_EQ(f.b, 0.2);
  // Hue is a share of the full colour circle, so a third is green and two thirds is blue. With
  // saturation 0 the hue has no effect and all three channels equal the value, as in the two grey
  // rows.
  struct Case {
    double h, s, v;
    FloatRGB rgb;
  } cases[] = {
      {0.0, 1, 1, {1, 0, 0}},     {1.0 / 3, 1, 1, {0, 1, 0}}, {2.0 / 3, 1, 1, {0, 0, 1}},
      {0.5, 1, 0.5, {0, 0.5, 0.5}}, {0.99, 0, 0.3, {0.3, 0.3, 0.3}}, {0.25, 0, 0.7, {0.7, 0.7, 0.7}},
  };
  for (const auto& c : cases) {
    auto got = palette::Palette::HSV::toRGB(c.h, c.s, c.v);
    ASSERT_TRUE(got) << c.h;
    EXPECT_NEAR(got->r, c.rgb.r, 1e-9) << c.h;
    EXPECT_NEAR(got->g, c.rgb.g, 1e-9) << c.h;
    EXPECT_NEAR(got->b, c.rgb.b, 1e-9) << c.h;
  }
  // Hue must be at least 0 and below 1. A full turn is refused, not wrapped round to red, so a
  // caller that cycles hues has to wrap them first.
  EXPECT_FALSE(palette::HSV::toRGB(1.0, 1, 1));
  EXPECT_FALSE(palette::HSV::toRGB(-0.1, 1, 1));
}

TEST(ContentScale, FactorByScreenShape) {
  struct Case {
    int w, h;
    double factor;
  } cases[] = {
      {1920, 1080, 1},            // 16:9 is below the limit
      {1080, 1920, 1},            // portrait counts by its long side too
      {960, 640, 1},              // 3:2
      {2000, 1000, 2 / 1.7786},   // twice as long as high
      {1000, 2000, 2 / 1.7786},
  };
  for (const auto& c : cases) {
    // The factor is the long side over the short side, divided by 1.7786, and stays at 1 below
    // that limit. 1920 / 1080 is about 1.7778 and just misses it, while 2000 / 1000 gives 2 /
    // 1.7786, about 1.1245.
    auto m = eng::ContentMetrics::letterBox(480, 320, c.w, c.h);
    EXPECT_NEAR(config::contentScaleFactorFor(m.pixelAspect()), c.factor, 1e-6) << c.w << "x" << c.h;
  }
}

TEST(Language, ChoiceFromDevicePreference) {
  // Polish is chosen for both "pl" and "po", in either letter case for "pl", and a region suffix
  // does not matter. The rest falls back to English, including an empty preference and a single
  // "p", which is too short to decide on.
  struct Case {
    const char* device;
    const char* code;
  } cases[] = {
      {"pl_PL", "PL"}, {"pl", "PL"}, {"PL", "PL"}, {"po", "PL"}, {"en_US", "EN"},
      {"de", "EN"},    {"pt", "EN"}, {"", "EN"},   {"p", "EN"},  {"xx-unknown", "EN"},
  };
  for (const auto& c : cases) EXPECT_EQ(chooseLanguage(c.device), c.code) << c.device;
}

// Settings are judged field by field: a good developer page is taken although its two neighbours
// are refused and keep their defaults. Text that is not JSON, or a value of the wrong type, also
// leaves the default in place.
TEST(LinkSettingsTest, OnlyWebAddressesAndPlainStoreIdsAreTaken) {
  auto d = LinkSettings::defaults();
  auto s = LinkSettings::fromJson(R"({"developerPage":"https://dev.example/a","partnerPage":"file:///etc/passwd",
                                       "fullEditionStoreId":"id; rm -rf /"})");
  EXPECT_EQ(s.developerPage, "https://dev.example/a");
  EXPECT_EQ(s.partnerPage, d.partnerPage);
  EXPECT_EQ(s.fullEditionStoreId, d.fullEditionStoreId);
  EXPECT_EQ(LinkSettings::fromJson("not json").developerPage, d.developerPage);
  EXPECT_EQ(LinkSettings::fromJson(R"({"developerPage": 5})").developerPage, d.developerPage);
  EXPECT_FALSE(LinkSettings::isWebAddress("https://a b.example"));
  EXPECT_TRUE(LinkSettings::isWebAddress(d.developerPage));
  EXPECT_TRUE(LinkSettings::isStoreId(d.fullEditionStoreId));
  EXPECT_TRUE(LinkSettings::isStoreId(d.storeId));
  EXPECT_EQ(LinkSettings::fromJson(R"({"storeId":"a.b"})").storeId, "a.b");
  EXPECT_TRUE(LinkSettings::isStoreAddress(d.storeAddress));
  EXPECT_EQ(LinkSettings::fromJson(R"({"storeAddress":"https://s.example/p?id={id}"})").storeAddress,
            "https://s.example/p?id={id}");
  // A store address has to be a web address and also contain the {id} placeholder. This one lacks
  // the placeholder, and the next has it but the wrong scheme.
  EXPECT_EQ(LinkSettings::fromJson(R"({"storeAddress":"https://s.example/no-id"})").storeAddress, d.storeAddress);
  EXPECT_EQ(LinkSettings::fromJson(R"({"storeAddress":"javascript:{id}"})").storeAddress, d.storeAddress);
}

TEST(GroupToolTest, InsertBeforeDrawsTheObjectJustAboveTheReference) {
  eng::Engine engine{eng::EngineConfig::forTests()};
  auto g = eng::make<eng::Group>(nullptr);
  auto a = eng::make<eng::Group>(g), b = eng::make<eng::Group>(g), c = eng::make<eng::Group>(g);
  // Spells the children from the bottom of the drawing order to the top, with x for a child that
  // is none of the three.
  auto order = [&] {
    std::string s;
    for (auto& ch : g->children()) s += ch == a ? 'a' : ch == b ? 'b' : ch == c ? 'c' : ch == nullptr ? '?' : 'x';
    return s;
  };
  // From a, b, c the object c is taken out and put back straight after a, giving a, c, b. Taking a
  // out below its reference shifts the other children down, so the target index must allow for
  // that.
  GroupTool::insertBefore(*g, c, a);
  EXPECT_EQ(order(), "acb");
  GroupTool::insertBefore(*g, a, b);  // reference on top: the object goes above it
  EXPECT_EQ(order(), "cba");
  auto outsider = eng::make<eng::Group>(nullptr);
  GroupTool::insertBefore(*g, a, outsider);  // not a child: nothing happens
  EXPECT_EQ(order(), "cba");
  auto stranger = eng::make<eng::Group>(nullptr);
  GroupTool::insertBefore(*g, stranger, c);  // comes in from elsewhere
  EXPECT_EQ(order(), "cxba");
}

TEST(BaseStubs, DisplayParamsAndFinalizableLogLines) {
  // The scale is the smaller of 1280 / 480 and 640 / 320, which is 2. The visible width is then
  // 1280 / 2 = 640, and the extra 160 units split into 80 on each side, hence the origin at -80
  // while the centre stays at 240.
  eng::EngineConfig cfg = eng::EngineConfig::forTests();
  cfg.windowWidth = 1280;  // wider than the content: margins left and right
  cfg.windowHeight = 640;
  eng::Engine engine{cfg};
  auto p = getDisplayParams();
  EXPECT_FLOAT_EQ(p.width, 640);
  EXPECT_FLOAT_EQ(p.height, 320);
  EXPECT_FLOAT_EQ(p.originX, -80);
  EXPECT_FLOAT_EQ(p.originY, 0);
  EXPECT_FLOAT_EQ(p.centerX, 240);
  EXPECT_FLOAT_EQ(p.centerY, 160);

  std::vector<std::string> lines;
  // The sink writes to a local vector that is destroyed before the engine, so it has to be removed
  // before the test ends.
  int sink = eng::addLogSink([&](const std::string& l) { lines.push_back(l); });
  auto f = Finalizable::create();
  EXPECT_EQ(lines, std::vector<std::string>{"Finalizable::init"});
  f->removeSelf();
  EXPECT_EQ(lines, (std::vector<std::string>{"Finalizable::init", "Finalizable::finalize"}));
  eng::removeLogSink(sink);
}

TEST(ListedSize, ParsesWhatTheAssetListSays) {
  struct Case {
    const char* text;
    int w, h;
  };
  // The first usable pair counts, and fractions round to the nearest whole number, so 152.75 x
  // 23.5 becomes 153 x 24. For frames the width is multiplied by their number: 3 * 90 = 270.
  // Scales, missing sizes and oversized numbers give 0 x 0.
  const Case cases[] = {
      {"682 x 384 units", 682, 384},
      {"345 x 71 units, tint (134,22,97)", 345, 71},
      {"fitted to 25x25 (x1.5 in slot 0)", 25, 25},
      {"mesh 152.75 x 23.5 units, cropped", 153, 24},
      {"frames 90x73 px, 3 frames; scale 0.4, anchor x 0.28", 270, 73},
      {"Sprite2 quad 72x138 units, window U 0.457 x V 0.219", 72, 138},
      {"hint icon scale 0.58 (1.45 x 0.4)", 0, 0},
      {"scale 0.25", 0, 0},
      {"not given", 0, 0},
      {"", 0, 0},
      {"99999 x 99999", 0, 0},
  };
  for (const auto& c : cases) {
    auto [w, h] = parseListedSize(c.text);
    EXPECT_EQ(w, c.w) << c.text;
    EXPECT_EQ(h, c.h) << c.text;
  }
}

TEST(ListedSize, TheAssetListAnswersByPath) {
  auto list = AssetList::fromText(
      "kind\tpath\tsize\tmain_road\tnotes\n"
      "image\tgone/listed.png\t120 x 40 units\tyes\t\n"
      "sheet\tgone/sheet.png\tframes 30x20 px, 3 frames; scale 0.4\tyes\t\n"
      "image\tgone/vague.png\tscale 0.25\tyes\t\n");
  EXPECT_EQ(list.size("gone/listed.png"), (std::pair<int, int>{120, 40}));
  EXPECT_EQ(list.size("gone/sheet.png"), (std::pair<int, int>{90, 20}));
  // A listed path without a usable size and an unlisted path give the same answer, so size() alone
  // cannot tell them apart.
  EXPECT_EQ(list.size("gone/vague.png"), (std::pair<int, int>{0, 0}));
  EXPECT_EQ(list.size("unlisted.png"), (std::pair<int, int>{0, 0}));
  EXPECT_EQ(AssetList::fromText("no\theader\n").count(), 0u) << "not the list we know";
  EXPECT_GT(AssetList::read(TIPTOE_RESOURCE_DIR).count(), 100u) << "the game's own list";
}
