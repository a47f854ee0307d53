// Polygon sprite sheets (reading, the checks on what the sheet says, drawing) and the
// scrolling window of the lock's drums.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderFixture.h"
#include "sources/base/DynamicSprite/Sprite2.h"
#include "sources/other/MeshSprite.h"

using namespace tiptoe;
using rendertest::Rgb;
using ::testing::HasSubstr;

namespace {

// A sheet whose "metadata" and frames come from the caller.
std::string sheet(const std::string& frames, const std::string& size = "{512,256}",
                  const std::string& texture = "<key>textureFileName</key><string>tex.png</string>") {
  // Everything is spliced in as raw XML: frames may hold several entries or a deliberately
  // malformed one, and an empty texture leaves the metadata with no textureFileName key at all.
  return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
         "<key>frames</key><dict>" + frames + "</dict>"
         "<key>metadata</key><dict><key>size</key><string>" + size + "</string>" + texture + "</dict>"
         "</dict></plist>";
}

// One frame entry in the sheet's own units: vertices are x y pairs in pixels of the frame,
// triangles are vertex numbers counted from 0, and uv are x y pairs in pixels of the texture,
// which the reader divides by the sheet's size.
std::string frame(const std::string& name, const std::string& vertices, const std::string& triangles,
                  const std::string& uv) {
  // Nothing is escaped here, so a name or number list must not contain characters that mean
  // something in XML.
  return "<key>" + name + "</key><dict><key>vertices</key><string>" + vertices +
         "</string><key>triangles</key><string>" + triangles + "</string><key>verticesUV</key><string>" + uv +
         "</string></dict>";
}

// A 100 x 50 quadrilateral at (10, 20) of the frame, cut along one diagonal.
const std::string kQuad = frame("quad.png", "10 20 110 20 110 70 10 70", "0 1 2 0 2 3", "0 0 128 0 128 128 0 128");

// Sheets are written to the path res() gives, and MeshSprite::load then finds them by bare name
// with an empty first path argument.
class MeshSheet : public rendertest::RenderTest {
 protected:
  // The stream is a temporary, so it is flushed and closed at the end of the statement and the
  // file is complete before a load reads it.
  void write(const std::string& name, const std::string& text) { std::ofstream(res(name)) << text; }
};

}  // namespace

TEST_F(MeshSheet, ReadsTheFramesPointsTrianglesAndTextureCoordinates) {
  // readFrame takes the text itself, so no file is written here; the texture's name comes back as
  // plain text.
  MeshSheetFrame f = MeshSprite::readFrame(sheet(kQuad), "quad.png");
  EXPECT_EQ(f.textureWidth, 512);
  EXPECT_EQ(f.textureHeight, 256);
  EXPECT_EQ(f.textureFileName, "tex.png");
  ASSERT_EQ(f.vertices.size(), 4u);
  // The points are still in frame coordinates, with the offset of (10, 20) left in. Centring on
  // the bounding box shows only in a mesh made by load.
  EXPECT_FLOAT_EQ(f.vertices[2].x, 110);
  EXPECT_FLOAT_EQ(f.vertices[2].y, 70);
  // u by the width, v by the height.
  EXPECT_FLOAT_EQ(f.uvs[2].x, 0.25f);
  // The same 128 pixels give 128 / 256 = 0.5 here and 128 / 512 = 0.25 for u, so dividing both by
  // one side of the texture would show up.
  EXPECT_FLOAT_EQ(f.uvs[2].y, 0.5f);
  EXPECT_EQ(f.triangles, (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
}

TEST_F(MeshSheet, AnyWhiteSpaceSeparatesAndTheFirstKeyOfANameWins) {
  // Leading, trailing and doubled blanks, tabs and both kinds of line end must yield no empty
  // numbers. The last uv pair, 512 256, is the far corner of the default texture size and so must
  // read as exactly 1, 1.
  const std::string spaced = frame("f", "\n  0\t0 \r\n 10   0\t\t10  10 ", " 0\n1\t 2 ", "0 0\n512\t0 512 256");
  // The same key again with other numbers: if this entry won, vertex 1 would have x = 1 instead of
  // 10 and the last uv would be 0 instead of 1.
  const std::string shadowed = frame("f", "0 0 1 0 1 1", "0 1 2", "0 0 0 0 0 0");
  MeshSheetFrame f = MeshSprite::readFrame(sheet(spaced + shadowed), "f");
  ASSERT_EQ(f.vertices.size(), 3u);
  EXPECT_FLOAT_EQ(f.vertices[1].x, 10);
  EXPECT_FLOAT_EQ(f.uvs[2].x, 1);
  EXPECT_FLOAT_EQ(f.uvs[2].y, 1);
  // The size is the first two runs of digits inside the braces, whatever stands between them.
  EXPECT_EQ(MeshSprite::readFrame(sheet(spaced, "{ 64 , 32 }"), "f").textureHeight, 32);
}

TEST_F(MeshSheet, WhatTheSheetGetsWrongIsCaughtBeforeAnythingIsShown) {
  // Each sheet breaks one rule and keeps the rest in order, so that the intended check is the one
  // that fires. The odd coordinates case, for example, gives five numbers to both vertices and uv,
  // so the two counts still agree. Vertex numbers start at 0, which makes 3 the first one out of
  // range for three points.
  struct Case {
    const char* name;
    std::string text;
    // Only a part of the message is compared, enough to tell which check refused the sheet.
    const char* says;
  } cases[] = {
      {"not xml", "<plist><dict>", "not a readable"},
      {"no frames", "<plist><dict><key>metadata</key><dict/></dict></plist>", "no \"frames\""},
      {"frame missing", sheet(kQuad), "no frame \"tree.png\""},
      {"no size", sheet(frame("tree.png", "0 0 1 0 1 1", "0 1 2", "0 0 1 0 1 1"), "{}"), "no texture size"},
      {"zero size", sheet(frame("tree.png", "0 0 1 0 1 1", "0 1 2", "0 0 1 0 1 1"), "{0,256}"), "no texture size"},
      {"no texture", sheet(frame("tree.png", "0 0 1 0 1 1", "0 1 2", "0 0 1 0 1 1"), "{8,8}", ""),
       "no \"textureFileName\""},
      {"no triangles entry", sheet("<key>tree.png</key><dict><key>vertices</key><string>0 0 1 0 1 1</string>"
                                   "<key>verticesUV</key><string>0 0 1 0 1 1</string></dict>"),
       "no \"triangles\""},
      {"odd coordinates", sheet(frame("tree.png", "0 0 1 0 1", "0 1 2", "0 0 1 0 1")), "odd count"},
      {"uv count differs", sheet(frame("tree.png", "0 0 1 0 1 1", "0 1 2", "0 0 1 0")), "\"verticesUV\" holds 4"},
      {"not a number", sheet(frame("tree.png", "0 0 1 x 1 1", "0 1 2", "0 0 1 0 1 1")), "\"x\", not a number"},
      {"vertex out of range", sheet(frame("tree.png", "0 0 1 0 1 1", "0 1 3", "0 0 1 0 1 1")), "names vertex 3 of 3"},
      {"negative vertex", sheet(frame("tree.png", "0 0 1 0 1 1", "0 -1 2", "0 0 1 0 1 1")), "not a vertex number"},
      {"fractional vertex", sheet(frame("tree.png", "0 0 1 0 1 1", "0 1.5 2", "0 0 1 0 1 1")), "not a vertex number"},
      {"triangles not in threes", sheet(frame("tree.png", "0 0 1 0 1 1", "0 1 2 0", "0 0 1 0 1 1")), "not threes"},
      {"no triangles", sheet(frame("tree.png", "0 0 1 0 1 1", " ", "0 0 1 0 1 1")), "no triangles"},
      {"a value of the wrong kind", sheet("<key>tree.png</key><string>x</string>"), "is not a dict"},
  };
  auto parent = eng::newGroup(nullptr);
  // The parent is shared by all cases, so a child left behind by one failed load would also fail
  // the cases after it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same file is overwritten for each case, so the messages can match only if every load
    // reads the sheet anew.
    write("bad.plist", c.text);
    try {
      MeshSprite::load(parent, "", "bad.plist", "tree.png", 0, 0);
      // Reached only when load does not throw. Without this line a bad sheet that was accepted
      // would skip the catch block and its message check.
      ADD_FAILURE() << "loaded";
    } catch (const MeshSheetError& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.says));
    }
    // A failed load must leave no half-made mesh on the parent.
    EXPECT_EQ(parent->numChildren(), 0);
  }
  // A missing file raises the same error type as a faulty sheet, so a caller needs only one
  // handler.
  EXPECT_THROW(MeshSprite::load(parent, "", "gone.plist", "tree.png", 0, 0), MeshSheetError);
  EXPECT_EQ(parent->numChildren(), 0);
}

TEST_F(MeshSheet, TheMeshSitsWithItsBoundingBoxCentredOnThePointGiven) {
  write("trees.plist", sheet(kQuad, "{16,8}", "<key>textureFileName</key><string>halves.png</string>"));
  auto parent = eng::newGroup(nullptr);
  // The vertices span 10..110 by 20..70, so the centre (60, 45) is taken off each point and (10,
  // 20) becomes (-50, -25). The frame's own offset therefore has no influence on where the mesh
  // appears.
  auto mesh = MeshSprite::load(parent, "", "trees.plist", "quad.png", 200, 150);
  EXPECT_EQ(mesh->parent(), parent.get());
  EXPECT_FLOAT_EQ(mesh->x, 200);
  EXPECT_FLOAT_EQ(mesh->y, 150);
  EXPECT_FLOAT_EQ(mesh->width(), 100);
  EXPECT_FLOAT_EQ(mesh->height(), 50);
  EXPECT_FLOAT_EQ(mesh->localBounds().xMin, -50);
  EXPECT_FLOAT_EQ(mesh->localBounds().yMin, -25);
  ASSERT_TRUE(mesh->texture);
  EXPECT_FALSE(eng::textures().isPlaceholder("halves.png"));
  // Without a parent it goes on the stage.
  auto loose = MeshSprite::load(nullptr, "", "trees.plist", "quad.png", 0, 0);
  EXPECT_NE(loose->parent(), nullptr);
}

TEST_F(MeshSheet, DrawsOnlyItsTrianglesWithTheTextureWindowTheSheetGives) {
  // halves.png: 16 x 8, left half blue, right half yellow. The frame is a right triangle over
  // the left half of the texture (u 0..8 of 16 pixels); its other half of the box stays empty.
  backdrop(0, 0, 0);
  // Centred on (240, 160), the corners land at (200, 120), (280, 120) and (280, 200). The uv of 8
  // 8 become 8 / 16 = 0.5 and 8 / 8 = 1.
  const std::string tri = frame("tri.png", "0 0 80 0 80 80", "0 1 2", "0 0 8 0 8 8");
  write("tri.plist", sheet(tri, "{16,8}", "<key>textureFileName</key><string>halves.png</string>"));
  auto mesh = MeshSprite::load(nullptr, "", "tri.plist", "tri.png", 240, 160);  // box 200..280, 120..200
  r().renderNow();
  // Relative to the box this point is (65, 15). With x greater than y it lies inside the triangle,
  // and its u of 6.5 pixels falls in the blue half.
  EXPECT_THAT(at(265, 135), Rgb(0, 0, 1, 0.05));  // inside the triangle: blue
  // Relative to the box this is (15, 65), on the empty side of the diagonal. Drawing the whole
  // quadrilateral would cover it.
  EXPECT_THAT(at(215, 185), Rgb(0, 0, 0, 0.05));  // inside the box, outside the triangle
  EXPECT_THAT(at(300, 160), Rgb(0, 0, 0, 0.05));
}

// ------------------------------------------------------------------ the drums

namespace {

class Drum : public rendertest::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // 8 x 16: top half red, bottom half blue.
    rendertest::writePng(res("strip.png"), 8, 16, [](int, int y) {
      return y < 8 ? SDL_Color{255, 0, 0, 255} : SDL_Color{0, 0, 255, 255};
    });
  }
  // The colour a quarter and three quarters down a 40-high drum at (240, 160).
  std::pair<eng::Color, eng::Color> halves() {
    // A move changes only the texture coordinates, so a fresh frame has to be rendered before the
    // pixels are read.
    r().renderNow();
    return {at(240, 150), at(240, 170)};
  }
};

}  // namespace

TEST_F(Drum, HasTheCornersAndWindowItWasMadeWith) {
  auto parent = eng::newGroup(nullptr);
  auto drum = Sprite2::create(parent, "strip.png", 72, 138, 10, 20, 0.457f, 0.219f);
  EXPECT_EQ(drum->parent(), parent.get());
  EXPECT_FLOAT_EQ(drum->x, 10);
  EXPECT_FLOAT_EQ(drum->mWidth(), 72);
  EXPECT_FLOAT_EQ(drum->mHeight(), 138);
  // Corners run top left, bottom left, bottom right, top right, at half of 72 and half of 138 from
  // the centre. The window lists its uv in the same order, and the two must stay in step.
  const std::vector<eng::Vec2> corners{{-36, -69}, {-36, 69}, {36, 69}, {36, -69}};
  const std::vector<eng::Vec2> window{{0, 0}, {0, 0.219f}, {0.457f, 0.219f}, {0.457f, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(drum->vertices[i].x, corners[i].x);
    EXPECT_FLOAT_EQ(drum->vertices[i].y, corners[i].y);
    EXPECT_FLOAT_EQ(drum->uvs[i].x, window[i].x);
    EXPECT_FLOAT_EQ(drum->uvs[i].y, window[i].y);
  }
  // Two triangles that share the diagonal from corner 0 to corner 2.
  EXPECT_EQ(drum->indices, (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
}

TEST_F(Drum, MovesAddUpAndANegativeMoveSlidesTheWindowBack) {
  auto drum = Sprite2::create(nullptr, "strip.png", 72, 138, 0, 0, 0.457f, 0.219f);
  drum->move(69);  // half the height: half the window
  // The move is scaled by window height over drum height: 69 / 138 * 0.219 = 0.1095. The lower
  // edge shifts by the same amount, from 0.219 to 0.3285.
  EXPECT_NEAR(drum->uvs[0].y, 0.1095f, 1e-6);
  EXPECT_NEAR(drum->uvs[1].y, 0.3285f, 1e-6);
  EXPECT_FLOAT_EQ(drum->uvs[2].x, 0.457f);  // u kept
  drum->move(69);
  // The sum of all moves is 69 + 69 - 414 = -276, two drum heights back, so v starts at -2 *
  // 0.219. The coordinates are not folded into 0..1.
  drum->move(-138 * 3);
  EXPECT_NEAR(drum->uvs[0].y, -0.219f * 2, 1e-6);
  EXPECT_NEAR(drum->uvs[2].y, -0.219f, 1e-6);
  // scrolled() gives the total in texture units, not in the units passed to move.
  EXPECT_NEAR(drum->scrolled(), -0.438f, 1e-6);
}

TEST_F(Drum, ShowsTheScrolledWindowAndWrapsWhenToldTo) {
  backdrop(0, 0, 0);
  // The window starts at v 0..0.5, and the two sample points read v 0.125 and 0.375, both red.
  auto drum = Sprite2::create(nullptr, "strip.png", 40, 40, 240, 160, 1, 0.5f, eng::TextureWrap::Repeat);
  auto [top, bottom] = halves();
  EXPECT_THAT(top, Rgb(1, 0, 0, 0.05));
  EXPECT_THAT(bottom, Rgb(1, 0, 0, 0.05));
  // 20 / 40 * 0.5 = 0.25. The samples now read v 0.375 and 0.625, one on each side of the colour
  // change.
  drum->move(20);  // window v 0.25..0.75
  std::tie(top, bottom) = halves();
  EXPECT_THAT(top, Rgb(1, 0, 0, 0.05));
  EXPECT_THAT(bottom, Rgb(0, 0, 1, 0.05));
  // The samples read v 0.875, blue, and 1.125, which repeats as 0.125 and is red.
  drum->move(40);  // v 0.75..1.25: the lower half wraps to the top of the strip
  std::tie(top, bottom) = halves();
  EXPECT_THAT(top, Rgb(0, 0, 1, 0.05));
  EXPECT_THAT(bottom, Rgb(1, 0, 0, 0.05));
}

TEST_F(Drum, ClampedItHoldsTheEdgeRow) {
  backdrop(0, 0, 0);
  // With no wrap argument the texture is clamped.
  auto drum = Sprite2::create(nullptr, "strip.png", 40, 40, 240, 160, 1, 0.5f);
  // 60 / 40 * 0.5 = 0.75, the same window as at the end of the wrapping test. The lower sample at
  // v 1.125 now stays on the last row, which is blue, where repeating would give red.
  drum->move(60);  // v 0.75..1.25
  auto [top, bottom] = halves();
  EXPECT_THAT(top, Rgb(0, 0, 1, 0.05));
  EXPECT_THAT(bottom, Rgb(0, 0, 1, 0.05));
}
