// Leaves beyond plain pictures: sprites, texts, shapes, lines, distorted quads, meshes with
// wrapping textures, render targets, nested masks and the letter-box.
#include "RenderFixture.h"

using namespace eng;
using namespace rendertest;

namespace {
// Leftmost and rightmost x (content units) with bright green over a horizontal strip.
std::pair<float, float> inkSpan(Renderer& r, float x0, float x1, float y0, float y1) {
  // The limits start crossed, so a strip without ink returns {1e9, -1e9}. Each alignment check
  // that uses this function then fails instead of passing by chance.
  float lo = 1e9f, hi = -1e9f;
  for (float y = y0; y < y1; y += 1)
    for (float x = x0; x < x1; x += 0.5f)
      if (r.pixelAt(x, y).g > 0.5f) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
  return {lo, hi};
}
}  // namespace

TEST_F(RenderTest, SpriteSequencesAdvanceOnTheClock) {
  // Frames 1 red, 2 green, 3 blue, 4x4 each in one row.
  writePng(res("strip.png"), 12, 4, [](int x, int) {
    return x < 4 ? SDL_Color{255, 0, 0, 255} : x < 8 ? SDL_Color{0, 255, 0, 255} : SDL_Color{0, 0, 255, 255};
  });
  // "once" plays three frames from frame 1 in 300 ms, 100 ms each, and runs one time. "back" lists
  // its sheet frames, 3 then 1, at 100 ms each; its loop count of 0 means without end.
  auto s = newSprite(nullptr, SheetOptions{"strip.png", 4, 4, 3},
                     {{"once", {}, 1, 3, 300, 1}, {"back", {3, 1}, 1, 1, 200, 0}});
  s->x = 100;
  s->y = 100;
  // A 4x4 frame becomes 20x20 units around (100, 100), so the point read there lies well inside
  // the frame's single colour.
  s->xScale = s->yScale = 5;
  std::vector<std::string> events;
  s->onEvent = [&](Sprite&, const std::string& phase) { events.push_back(phase); };
  EXPECT_EQ(s->sequence(), "once");
  EXPECT_FALSE(s->isPlaying());
  s->play();
  engine_->step();
  EXPECT_EQ(s->frame(), 1);
  EXPECT_THAT(at(100, 100), Rgb(1, 0, 0, 0.01));
  engine_->advanceMs(100);
  EXPECT_EQ(s->frame(), 2);
  EXPECT_THAT(at(100, 100), Rgb(0, 1, 0, 0.01));
  engine_->advanceMs(100);
  EXPECT_EQ(s->frame(), 3);
  // This brings the clock to 400 ms, past the sequence's 300, so the end is reached and "ended" is
  // sent once.
  engine_->advanceMs(200);
  EXPECT_FALSE(s->isPlaying()) << "one loop, then it stops on its last frame";
  EXPECT_EQ(s->frame(), 3);
  EXPECT_EQ(events, std::vector<std::string>{"ended"});

  // Choosing a sequence goes back to its first entry. From here frame() would be the place in the
  // sequence, while sheetFrame() gives the cell of the sheet: place 2 of "back" is cell 1.
  s->setSequence("back");
  s->play();
  engine_->advanceMs(100);
  EXPECT_EQ(s->sheetFrame(), 1);
  engine_->advanceMs(100);
  EXPECT_EQ(s->sheetFrame(), 3) << "loops forever";
  s->pause();
  engine_->advanceMs(500);
  EXPECT_EQ(s->sheetFrame(), 3);
  // A paused sprite can still be moved by hand: place 2 of "back" is sheet frame 1, the red one.
  s->setFrame(2);
  engine_->step();
  EXPECT_THAT(at(100, 100), Rgb(1, 0, 0, 0.01));
  // An unknown name is ignored and the current sequence stays.
  s->setSequence("no such");
  EXPECT_EQ(s->sequence(), "back");

  // The clock holds sprites weakly: dropping the last handle is safe mid-animation.
  s->play();
  // Two handles keep the sprite alive, the stage's and the test's own; both must go before the
  // clock runs on.
  s->removeSelf();
  s.reset();
  engine_->advanceFrames(3);
}

TEST_F(RenderTest, TextMeasuresWrapsAlignsAndFollowsThePixelScale) {
  auto shortText = newText(nullptr, TextOptions{"Hi", 100, 40, 0, "", 20});
  auto longText = newText(nullptr, TextOptions{"Hello there", 100, 80, 0, "", 20});
  EXPECT_GT(longText->width(), shortText->width());
  float oneLine = shortText->height();
  EXPECT_GT(oneLine, 15);
  EXPECT_LT(oneLine, 40);

  // The fourth number is the wrap width, and 0 means no wrapping. A wrapped text reports that
  // width itself, not the width of its ink, and a height above 2.5 lines means at least three
  // lines.
  auto wrapped = newText(nullptr, TextOptions{"many words that cannot fit on one line", 240, 200, 100, "", 20});
  EXPECT_FLOAT_EQ(wrapped->width(), 100);
  EXPECT_GT(wrapped->height(), 2.5f * oneLine);
  auto bold = newText(nullptr, TextOptions{"Hello there", 0, 0, 0, kSystemFontBold, 20});
  EXPECT_GT(bold->width(), longText->width());
  // With an unknown font the text is measured in the system font, so its width equals that of the
  // same words in longText. The message must be logged exactly once.
  auto lost = newText(nullptr, TextOptions{"Hello there", 0, 0, 0, "fonts/none.ttf", 20});
  EXPECT_FLOAT_EQ(lost->width(), longText->width());
  EXPECT_EQ(std::count(logs.begin(), logs.end(), "missing font: fonts/none.ttf (using the system font)"), 1);

  // Set text re-measures; the content size stays put when the pixel scale changes.
  float before = shortText->width();
  shortText->setText("Hi Hi Hi");
  EXPECT_GT(shortText->width(), before * 2);
  // The drawable goes from two pixels per unit to one. The text may then measure slightly
  // differently, so up to 2 units are allowed.
  float atTwo = longText->width();
  r().resized(480, 320);
  EXPECT_NEAR(longText->width(), atTwo, 2.0f);
  // Two pixels per unit again, before the pixel checks below.
  r().resized(960, 640);

  // Alignment inside the wrap width: ink moves from the left edge to the right one.
  for (auto& c : std::vector<DisplayPtr>(stage().root()->children()))
    if (c != stage().sceneLayer()) c->removeSelf();
  // Each text is centred on x 240 and 200 wide, so its box spans 140 to 340. Ink must start within
  // 10 units of the left edge, sit around 240, or end within 10 units of the right edge.
  struct Case { TextAlign align; float y; } cases[] = {{TextAlign::Left, 60}, {TextAlign::Center, 160}, {TextAlign::Right, 260}};
  std::vector<TextPtr> texts;
  for (auto& c : cases) {
    auto t = newText(nullptr, TextOptions{"ii", 240, c.y, 200, "", 20, c.align});
    // inkSpan looks for green, so the ink has to be bright in that channel.
    t->setFillColor(0, 1, 0);
    texts.push_back(t);
  }
  engine_->step();
  auto [l0, l1] = inkSpan(r(), 140, 340, 50, 70);
  auto [c0, c1] = inkSpan(r(), 140, 340, 150, 170);
  auto [r0, r1] = inkSpan(r(), 140, 340, 250, 270);
  EXPECT_LT(l0, 150);
  EXPECT_NEAR((c0 + c1) / 2, 240, 3);
  EXPECT_GT(r1, 330);
}

TEST_F(RenderTest, ShapesFillStrokeAndHit) {
  auto box = newRect(nullptr, 60, 60, 40, 40);
  box->setFillColor(0, 1, 0);
  // The stroke lies half on each side of the edge. The box's left edge is at 40, so a width of 4
  // covers 38 to 42: 40.5 and 39 are red, 37 is background.
  box->strokeWidth = 4;
  box->setStrokeColor(1, 0, 0);
  // The top-left corner's arc is centred on (152, 52) with radius 12. The point (141, 41) is about
  // 15.6 away and so stays empty, while (160, 41) lies below the straight part of the top edge.
  auto round = newRoundedRect(nullptr, 160, 60, 40, 40, 12);
  round->setFillColor(0, 0, 1);
  auto ring = newCircle(nullptr, 260, 60, 20);
  ring->fill.a = 0;
  ring->strokeWidth = 4;
  ring->setStrokeColor(1, 1, 0);
  // Points are given in content coordinates. The first becomes the object's position, which is why
  // x is 20 further down, and append takes content coordinates too.
  auto path = newLine(nullptr, {20, 200, 120, 200, 120, 260});
  path->strokeWidth = 4;
  path->setStrokeColor(1, 0, 1);
  path->append(200, 260);
  engine_->step();

  EXPECT_THAT(at(60, 60), Rgb(0, 1, 0, 0.01));
  EXPECT_THAT(at(40.5f, 60), Rgb(1, 0, 0, 0.01)) << "stroke straddles the edge";
  EXPECT_THAT(at(39, 60), Rgb(1, 0, 0, 0.01));
  EXPECT_THAT(at(37, 60), Rgb(0, 0, 0, 0.01));
  EXPECT_THAT(at(160, 60), Rgb(0, 0, 1, 0.01));
  EXPECT_THAT(at(141, 41), Rgb(0, 0, 0, 0.01)) << "the corner is rounded off";
  EXPECT_THAT(at(160, 41), Rgb(0, 0, 1, 0.01));
  EXPECT_THAT(at(260, 60), Rgb(0, 0, 0, 0.01)) << "a ring without fill";
  EXPECT_THAT(at(280, 60), Rgb(1, 1, 0, 0.01));
  EXPECT_THAT(at(70, 200), Rgb(1, 0, 1, 0.01));
  EXPECT_THAT(at(120, 230), Rgb(1, 0, 1, 0.01));
  EXPECT_THAT(at(160, 260), Rgb(1, 0, 1, 0.01)) << "appended point";
  EXPECT_THAT(at(70, 205), Rgb(0, 0, 0, 0.01));

  EXPECT_TRUE(ring->hitTest({260, 79}));
  // The point is about 22.6 from the centre, beyond the radius of 20, though still inside the
  // square from 240 to 280.
  EXPECT_FALSE(ring->hitTest({276, 76})) << "inside the bounds, outside the disc";
  EXPECT_TRUE(box->hitTest({78, 78}));
  EXPECT_FLOAT_EQ(path->x, 20);
  Bounds pb = path->contentBounds();
  // The right edge is the last point's x; half the stroke's width is not added.
  EXPECT_FLOAT_EQ(pb.xMax, 200);
  *box->widthField() = 80;
  // The field pointer writes straight into the shape, so the new width shows at once.
  EXPECT_FLOAT_EQ(box->width(), 80);
}

TEST_F(RenderTest, QuadCornersDistortThePicture) {
  auto pic = newImageRect(nullptr, "red.png", 40, 40);
  pic->x = 100;
  pic->y = 100;
  engine_->step();
  // The picture spans 80 to 120 both ways, so x 150 is still background.
  EXPECT_THAT(at(150, 82), Rgb(0, 0, 0, 0.01));
  *pic->quadCorner(3, 0) = 40;  // top-right pulled right
  // Corners are numbered 0 to 3, and any other number gives null, so callers must check before
  // writing.
  EXPECT_EQ(pic->quadCorner(4, 0), nullptr);
  engine_->step();
  // The right edge now runs from (160, 80) to (120, 120). At y 82 it lies at x 158, so 150 is
  // inside; at y 118 it lies at 122, so 150 is outside.
  EXPECT_THAT(at(150, 82), Rgb(1, 0, 0, 0.01));
  EXPECT_THAT(at(150, 118), Rgb(0, 0, 0, 0.01)) << "the bottom edge stays";
  EXPECT_FLOAT_EQ(pic->contentBounds().xMax, 160);

  // A texture sub-rectangle: the right half of "halves" is yellow.
  auto half = newImageRect(nullptr, "halves.png", 20, 20);
  half->setTextureRect(8, 0, 8, 8);
  half->x = 300;
  half->y = 100;
  engine_->step();
  // The piece spans 290 to 310. Near its left edge the whole picture would show blue, so yellow
  // proves that only the right half is used.
  EXPECT_THAT(at(292, 100), Rgb(1, 1, 0, 0.01));
}

TEST_F(RenderTest, MeshVerticesChangeAndTexturesClampOrRepeat) {
  // A quad over x 0..80 whose u runs 0..2 across "halves" (blue | yellow).
  MeshData quad;
  quad.vertices = {{0, 0}, {80, 0}, {80, 20}, {0, 20}};
  quad.uvs = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
  quad.indices = {0, 1, 2, 0, 2, 3, 0, 2, 999};  // the bad triangle is dropped
  quad.texture = "halves.png";
  quad.x = 100;
  quad.y = 100;
  auto mesh = newMesh(nullptr, quad);
  engine_->step();
  EXPECT_THAT(at(150, 110), Rgb(1, 1, 0, 0.01)) << "clamped: u 1.25 reads the right edge";
  // Loading the same path with another wrap mode changes the texture the mesh already holds; the
  // mesh itself is not touched.
  textures().load("halves.png", TextureWrap::Repeat);
  engine_->step();
  EXPECT_THAT(at(150, 110), Rgb(0, 0, 1, 0.01)) << "repeated: u 1.25 reads the left half again";
  // At x 170 u is 1.75, which repeats to 0.75, in the yellow half.
  EXPECT_THAT(at(170, 110), Rgb(1, 1, 0, 0.01));

  // Vertices count from 0, so 1 and 2 are the right-hand corners. The quad is now 160 wide with u
  // from 0 to 1: x 250 has u 0.94, yellow, and x 110 has u 0.06, blue.
  mesh->setVertex(1, 160, 0);
  mesh->setVertex(2, 160, 20);
  mesh->setUv(1, 1, 0);
  mesh->setUv(2, 1, 1);
  mesh->setVertex(99, 0, 0);  // out of range: ignored
  engine_->step();
  EXPECT_THAT(at(250, 110), Rgb(1, 1, 0, 0.01));
  EXPECT_THAT(at(110, 110), Rgb(0, 0, 1, 0.01));
  EXPECT_FLOAT_EQ(mesh->contentBounds().xMax, 260);
}

TEST_F(RenderTest, GroupDrawnIntoATextureShowsAsAPicture) {
  // This group is never put on the stage. Its rectangles are anchored at their top-left corners,
  // so together they fill exactly the 40 by 20 units drawn into the texture.
  auto art = std::make_shared<Group>();
  auto top = std::make_shared<Rect>(40, 10);
  top->anchorX = top->anchorY = 0;
  top->setFillColor(1, 0, 0);
  auto bottom = std::make_shared<Rect>(40, 10);
  bottom->anchorX = bottom->anchorY = 0;
  bottom->y = 10;
  bottom->setFillColor(0, 1, 0);
  art->insert(top);
  art->insert(bottom);
  TexturePtr tex = r().renderToTexture(*art, 40, 20);
  // The texture is sized in pixels, 40 units at two pixels each, so the picture below must be
  // given its size in units.
  EXPECT_EQ(tex->width, 80);
  auto pic = newImage(nullptr, tex, 40, 20);
  pic->x = 240;
  pic->y = 160;
  engine_->step();
  // The picture spans y 150 to 170. Red above green shows that it has not come out upside down.
  EXPECT_THAT(at(240, 155), Rgb(1, 0, 0, 0.01));
  EXPECT_THAT(at(240, 165), Rgb(0, 1, 0, 0.01));
  EXPECT_THAT(at(240, 175), Rgb(0, 0, 0, 0.01));
}

TEST_F(RenderTest, NestedMasksIntersect) {
  auto outer = newGroup(nullptr);
  outer->x = 200;
  outer->y = 160;
  outer->mask = std::make_shared<Group::Mask>(Group::Mask{"disc.png", 0, 0, 2, 2});  // radius 28
  auto inner = newGroup(outer);
  // The offset puts the inner disc's centre at 220, so it covers x 192 to 248 and the outer one
  // 172 to 228. Only 192 to 228 is in both along y 160.
  inner->mask = std::make_shared<Group::Mask>(Group::Mask{"disc.png", 20, 0, 2, 2});
  newRect(inner, 0, 0, 200, 200)->setFillColor(1, 1, 0);
  auto after = newRect(nullptr, 300, 160, 10, 10);  // outside both masks, drawn after them
  engine_->step();
  EXPECT_THAT(at(210, 160), Rgb(1, 1, 0, 0.01)) << "in both discs";
  EXPECT_THAT(at(180, 160), Rgb(0, 0, 0, 0.01)) << "in the outer disc only";
  EXPECT_THAT(at(240, 160), Rgb(0, 0, 0, 0.01)) << "in the inner disc only";
  EXPECT_THAT(at(300, 160), Rgb(1, 1, 1, 0.01)) << "the stencil is restored after the group";
}

// The stencil is cleared only after frames that wrote it: frames with and without masks, a
// moved mask and a new frame buffer must each see a clean one.
TEST_F(RenderTest, MasksStayRightFromFrameToFrame) {
  auto g = newGroup(nullptr);
  g->x = 200;
  g->y = 160;
  auto fill = newRect(g, 0, 0, 200, 200);
  fill->setFillColor(1, 1, 0);
  auto masked = [&](bool on) { g->mask = on ? std::make_shared<Group::Mask>(Group::Mask{"disc.png", 0, 0, 2, 2}) : nullptr; };
  struct Step {
    const char* name;
    bool mask;
    float x;
    bool resize;
  } steps[] = {{"masked", true, 200, false}, {"unmasked", false, 200, false}, {"masked again", true, 200, false},
               {"moved", true, 120, false}, {"after a resize", true, 120, true}, {"unmasked after all", false, 120, false}};
  // The second point is 50 to the right of the group: outside the disc's radius of 28, but inside
  // the rectangle, which reaches 100. It is background with the mask and yellow without.
  for (const Step& s : steps) {
    masked(s.mask);
    g->x = s.x;
    // Two more rows of pixels force a new frame size, while the width still holds the scale at 2.
    if (s.resize) r().resized(960, 640 + 2);
    engine_->step();
    EXPECT_THAT(at(s.x, 160), Rgb(1, 1, 0, 0.01)) << s.name;
    EXPECT_THAT(at(s.x + 50, 160), s.mask ? Rgb(0, 0, 0, 0.01) : Rgb(1, 1, 0, 0.01)) << s.name;
  }
  r().resized(960, 640);
}

TEST_F(RenderTest, ContentIsLetterBoxedIntoTheDrawable) {
  r().resized(1000, 320);
  // The width would allow a scale of 1000 / 480 and the height only 1; the smaller one wins. The
  // 520 units left over are split evenly, so the screen starts at content x -260.
  EXPECT_FLOAT_EQ(display().scale, 1);
  EXPECT_FLOAT_EQ(display().screenOriginX, -260);
  EXPECT_FLOAT_EQ(display().actualContentWidth, 1000);
  auto corner = newRect(nullptr, 5, 5, 10, 10);
  corner->setFillColor(1, 0, 0);
  engine_->step();
  EXPECT_THAT(at(5, 5), Rgb(1, 0, 0, 0.01));
  EXPECT_THAT(at(-100, 5), Rgb(0, 0, 0, 0.01));
  ASSERT_TRUE(r().screenshot(res("wide.png")));
  SDL_Surface* shot = IMG_Load(res("wide.png").c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 1000);
  auto* px = static_cast<uint8_t*>(shot->pixels);
  int bpp = shot->format->BytesPerPixel;
  // Content x 5 lies 265 units from the screen's left edge, at one pixel per unit. Rows are found
  // by pitch, since a surface may pad them, and the byte read is the pixel's first, its red.
  EXPECT_GT(px[5 * shot->pitch + 265 * bpp], 200) << "content x 5 is pixel 265";
  SDL_FreeSurface(shot);
  EXPECT_FALSE(r().screenshot("/no/such/folder/x.png"));
}
