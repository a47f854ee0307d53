// The hero drawn headless in each of its five views, standing on the floor; the pictures go to
// the test's temporary folder for a look.
#include "render/Renderer.h"
#include "tests/sources/hero/HeroFixture.h"

namespace hero_test {
namespace {

using tiptoe::GnomeViewId;

struct Screenshots : HeroFixture {};

TEST_F(Screenshots, EachViewDrawsTheHeroStandingOnItsFeet) {
  eng::Renderer& r = eng::renderer();
  if (!r.ready()) GTEST_SKIP() << "no offscreen GL context";
  r.setClearColor({0.1f, 0.1f, 0.12f, 1});
  world->y = -100;  // the floor at y 200 on screen
  heroOnFloor(240);
  struct Case {
    const char* name;
    std::function<void(Gnome&)> pose;
    GnomeViewId view;
  } cases[] = {
      {"side", [](Gnome& g) { g.stopDoinSth(); }, GnomeViewId::Side},
      {"back", [](Gnome& g) { g.doSthFE(); }, GnomeViewId::Back},
      {"front", [](Gnome& g) { g.think(); }, GnomeViewId::Front},
      {"front2", [](Gnome& g) { g.noticeFE(); }, GnomeViewId::Front2},
      {"frontHappy", [](Gnome& g) { g.happyFE(); }, GnomeViewId::Happy},
      {"side_walking_left", [](Gnome& g) { g.go(Direction::Left); }, GnomeViewId::Side},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.pose(*hero);
    frames(8);
    ASSERT_EQ(hero->shownView(), c.view);
    hero->x = 240;  // a walking hero is drawn back at the centre
    hero->update(tiptoe::FrameEvent{0, 0});
    r.renderNow();
    const std::string shot = ::testing::TempDir() + "gnome_" + c.name + ".png";
    EXPECT_TRUE(r.screenshot(shot)) << shot;
    // Something of the hero is drawn between its feet (y 200 on screen) and 60 above them.
    int drawn = 0;
    for (int dy = 5; dy < 60; dy += 5)
      for (int dx = -10; dx <= 10; dx += 5) {
        eng::Color p = r.pixelAt(240 + dx, 200 - dy);
        if (std::abs(p.r - 0.1f) + std::abs(p.g - 0.1f) + std::abs(p.b - 0.12f) > 0.1f) ++drawn;
      }
    EXPECT_GT(drawn, 5) << "the " << c.name << " view shows at the hero";
    hero->stopDoinSth();
    hero->stopNotice();
    hero->stopHappy();
  }
  EXPECT_TRUE(hero->view(GnomeViewId::Side).facingLeft());
}

}  // namespace
}  // namespace hero_test
