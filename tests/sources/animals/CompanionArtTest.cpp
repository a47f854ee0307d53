// Drawn headless: the four animals on the floor, the parrot, the selector with every avatar,
// the switch with the lizard, and the speech bubbles, each in its own colours where it stands.
#include <cmath>

#include "render/Renderer.h"
#include "sources/characters/Elephant/Elephant.h"
#include "sources/characters/Lizard/Lizard.h"
#include "sources/characters/Parrot/Class.h"
#include "sources/characters/Racoon/Racoon.h"
#include "sources/characters/Rat/Rat.h"
#include "sources/ui/AnimalSelector/AnimalSelector.h"
#include "sources/ui/AnimalSwitch/Switch.h"
#include "sources/ui/dialog.h"
#include "sources/ui/dialogue.h"
#include "tests/sources/animals/AnimalFixture.h"

namespace {

using namespace tiptoe;
using animal_test::AnimalFixture;

struct CompanionArt : AnimalFixture {};

// Everything is set up and moved first and drawn once at the end; each thing is then looked for by
// one of its colours around its current position. Without a GL context there are no pixels to
// read, so the test is skipped.
TEST_F(CompanionArt, EveryCompanionDrawsWhereItStands) {
  eng::Renderer& r = eng::renderer();
  if (!r.ready()) GTEST_SKIP() << "no offscreen GL context";
  // None of the colours looked for below comes within 0.08 of this background in all three
  // channels, so an empty spot cannot pass for a drawn one.
  r.setClearColor({0.35f, 0.4f, 0.45f, 1});
  const float floorTop = kFloorTop;
  // Each starts with its bottom edge 1 unit above the floor: the rat's is 6 below its origin,
  // hence 7, and the racoon's 22.5, hence 23.5.
  auto lizard = place(Lizard::create(), 40, floorTop - 1);
  auto rat = place(Rat::create(), 100, floorTop - 7);
  auto racoon = place(Racoon::create(), 160, floorTop - 23.5f);
  auto elephant = Elephant::create(world, 270, floorTop - 53.5f);
  auto parrot = Parrot::create(world, 390, 130);
  frames(30);
  racoon->go(Direction::Right);  // faces right, walking
  frames(3);

  auto selector = AnimalSelector::create(40, 5);
  selector->x = eng::display().screenOriginX + eng::display().actualContentWidth;
  selector->y = eng::display().screenOriginY + 35;
  for (const char* n : {"lizard", "rat", "racoon", "elephant", "gnome"}) selector->addAnimal(n);
  selector->show();
  // Created 20 units beyond the right edge of the screen; show() slides it in, which needs some of
  // the time waited below.
  auto sw = AnimalSwitch::create(nullptr, selector->x + 20, eng::display().centerY(), 50);
  sw->setAnimal("lizard");
  sw->show();
  auto item = ItemBubble::create("images/UI/INV/klucz.png");
  item->x = 60;
  item->y = 200;
  auto text = TextBubble::create("Hi!", 5000);
  text->x = 140;
  text->y = 190;
  auto typing = TypingBubble::create({"red", "green", "blue", "red", "green"});
  typing->x = 70;
  typing->y = 110;
  // The racoon goes on walking meanwhile, so the search areas below are taken from the current x
  // and not from the starting places.
  ms(900);

  r.renderNow();
  EXPECT_TRUE(r.screenshot(::testing::TempDir() + "companions.png"));
  auto near = [](eng::Color c, float R, float G, float B) {
    return std::abs(c.r - R) < 0.08f && std::abs(c.g - G) < 0.08f && std::abs(c.b - B) < 0.08f;
  };
  // One matching pixel in the area is enough, and both ends are included. The colour is split into
  // channels from 0 to 1: 0x8fc43a is 143, 196, 58, or about 0.56, 0.77, 0.23. The tolerance of
  // 0.08 is about 20 steps of 255.
  auto found = [&](float x0, float y0, float x1, float y1, unsigned rgb) {
    const float R = ((rgb >> 16) & 255) / 255.f, G = ((rgb >> 8) & 255) / 255.f, B = (rgb & 255) / 255.f;
    for (float y = y0; y <= y1; y += 1)
      for (float x = x0; x <= x1; x += 1)
        if (near(r.pixelAt(x, y), R, G, B)) return true;
    return false;
  };
  EXPECT_TRUE(found(lizard->x - 20, floorTop - 14, lizard->x + 20, floorTop, 0x8fc43a)) << "lizard";
  EXPECT_TRUE(found(rat->x - 15, floorTop - 16, rat->x + 15, floorTop, 0x9a8f98)) << "rat";
  // The rat's and the racoon's greys differ by more than the tolerance only in blue, 0x98 against
  // 0xb0, about 0.09.
  EXPECT_TRUE(found(racoon->x - 12, floorTop - 45, racoon->x + 12, floorTop, 0xa39cb0)) << "racoon";
  EXPECT_TRUE(found(elephant->x - 45, floorTop - 105, elephant->x + 45, floorTop, 0xa7b3c6)) << "elephant";
  EXPECT_TRUE(found(parrot->x - 20, parrot->y - 20, parrot->x + 20, parrot->y + 20, 0x6fc24a)) << "parrot";
  for (int k = 0; k < 5; ++k) {
    const eng::Vec2 c = selector->localToContent(selector->avatarPlace(k));
    // The same green is looked for on all five, so this shows that each avatar is drawn, not which
    // animal it pictures.
    EXPECT_TRUE(found(c.x - 16, c.y - 16, c.x + 16, c.y + 16, 0x6fae4b)) << "avatar " << k;
  }
  const eng::Vec2 pad = sw->activePad()->localToContent({0, 0});
  EXPECT_TRUE(found(pad.x - 20, pad.y - 20, pad.x + 20, pad.y + 20, 0x8fc43a)) << "the lizard's pad";
  // The typing bubble is drawn at 0.8 alpha: its red squares only lean red.
  bool red = false;
  // Both loops must stop at the first hit, because red is assigned anew for every pixel and the
  // next one would overwrite it.
  for (float y = typing->y - 25; y <= typing->y + 25 && !red; y += 1)
    for (float x = typing->x - 35; x <= typing->x + 35 && !red; x += 1) {
      const eng::Color c = r.pixelAt(x, y);
      red = c.r > 0.7f && c.g < 0.35f && c.b < 0.35f;
    }
  EXPECT_TRUE(red) << "typing squares";
}

}  // namespace
