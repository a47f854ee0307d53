/*
 * Parses atlas text into pages and regions and checks the texture coordinates worked out from
 * them. Page images come from a callback that the parser asks for a texture, so no picture is
 * decoded here. Bad syntax, a missing file and a region outside its page all have to end in
 * SkeletalError.
 */
#include <gtest/gtest.h>

#include "SkeletalFixture.h"
#include "skeletal/SkeletalError.h"

using namespace eng;

namespace {
// An empty texture is enough, since sizes and coordinates are taken from the atlas text.
TexturePtr stub(const std::string&, const AtlasPage&) { return std::make_shared<Texture>(); }
}  // namespace

TEST(Atlas, ReadsPagesRegionsAndAsksForEachPageImage) {
  std::vector<std::string> asked;
  auto atlas = skeltest::heroAtlas(&asked);
  ASSERT_EQ(atlas->pages().size(), 1u);
  EXPECT_EQ(atlas->page(0).name, "hero.png");
  EXPECT_EQ(atlas->page(0).width, 64);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], skeltest::dataDir() + "hero.png");
  ASSERT_EQ(atlas->regions().size(), 3u);

  const AtlasRegion* head = atlas->findRegion("head");
  ASSERT_NE(head, nullptr);
  EXPECT_TRUE(head->rotated());
  // Width is that of the trimmed picture before turning; the original was 20 wide, with 2 cut off
  // at the left.
  EXPECT_EQ(head->width, 16);
  EXPECT_EQ(head->originalWidth, 20);
  EXPECT_FLOAT_EQ(head->offsetX, 2);
  // A turned region covers height x width pixels of the page.
  EXPECT_FLOAT_EQ(head->u, 16 / 64.f);
  EXPECT_FLOAT_EQ(head->u2, 24 / 64.f);
  EXPECT_FLOAT_EQ(head->v2, 16 / 64.f);
  EXPECT_EQ(atlas->findRegion("nothing"), nullptr);
}

TEST(Atlas, ReadsNewerKeysAndSeveralPages) {
  const char* text =
      "a.png\nsize: 100, 50\npma: true\none\nbounds: 10, 20, 30, 10\noffsets: 1, 2, 34, 14\nrotate: 90\n\n"
      "b.png\nsize: 10,10\ntwo\nbounds: 0, 0, 10, 10\n";
  auto atlas = Atlas::parse(text, "dir/", stub);
  ASSERT_EQ(atlas->pages().size(), 2u);
  EXPECT_TRUE(atlas->page(0).premultiplied);
  const AtlasRegion* one = atlas->findRegion("one");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->x, 10);
  EXPECT_EQ(one->height, 10);
  EXPECT_EQ(one->originalWidth, 34);
  EXPECT_FLOAT_EQ(one->offsetY, 2);
  EXPECT_TRUE(one->rotated());
  // Turned, the region's height of 10 runs along the page, so u2 is 20 / 100; using the width of
  // 30 would give 0.4.
  EXPECT_FLOAT_EQ(one->u2, (10 + 10) / 100.f);
  EXPECT_EQ(atlas->findRegion("two")->page, 1);
  EXPECT_EQ(atlas->findRegion("two")->originalWidth, 10);  // no offsets: the packed size
}

TEST(Atlas, MalformedTextIsAnError) {
  const char* cases[] = {
      "",                                                  // no page
      "p.png\nsize: 64\n",                                 // size needs two values
      "p.png\nsize: 64,64\nr\nxy: 1, x\n",                 // not a number
      "p.png\nsize: 64,64\nr\nbounds: 1, 2, 3\n",          // bounds needs four
  };
  for (const char* text : cases) EXPECT_THROW(Atlas::parse(text, "", stub), SkeletalError) << text;
  EXPECT_THROW(Atlas::load("/no/such/file.atlas", "", stub), SkeletalError);
}

TEST(Atlas, RegionsAreCheckedAgainstTheirPageWithoutWrapRound) {
  // The turned case fits unless rotation is counted: 60 + 4 is just 64, but its width of 10 runs
  // downwards and ends at 70.
  const char* outside[] = {
      "p.png\nsize: 64,64\nr\nxy: 2147483647, 0\nsize: 10, 10\n",  // would wrap round past the int limit
      "p.png\nsize: 64,64\nr\nxy: 0, 0\nsize: 2147483647, 2147483647\n",
      "p.png\nsize: 64,64\nr\nxy: 60, 0\nsize: 10, 10\n",          // past the right edge
      "p.png\nsize: 64,64\nr\nrotate: true\nxy: 0, 60\nsize: 10, 4\n",  // turned: past the bottom
      "p.png\nsize: 64,64\nr\nxy: -1, 0\nsize: 10, 10\n",
      "p.png\nsize: 64,64\nr\nxy: 0, 0\nsize: -10, 10\n",
      "p.png\nsize: -64,64\n",
  };
  for (const char* text : outside) EXPECT_THROW(Atlas::parse(text, "", stub), SkeletalError) << text;
  // A page without a size: positions near the limit give far-off coordinates, not wrapped ones.
  auto atlas = Atlas::parse("p.png\nr\nxy: 2147483647, 0\nsize: 10, 10\n", "", stub);
  const AtlasRegion* r = atlas->findRegion("r");
  ASSERT_TRUE(r);
  // Equality is allowed because at this size a float cannot tell x from x + 10. A wrapped sum
  // would be negative and fail.
  EXPECT_GE(r->u2, r->u);
  EXPECT_GT(r->u2, 2e9f);
  // A region may touch the edge exactly: 54 + 10 is 64, so u2 is 1.
  auto fine = Atlas::parse("p.png\nsize: 64,64\nr\nxy: 54, 0\nsize: 10, 64\n", "", stub);
  EXPECT_FLOAT_EQ(fine->findRegion("r")->u2, 1.0f);
}
