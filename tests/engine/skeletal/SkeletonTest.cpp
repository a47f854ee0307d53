/*
 * Loads skeletons from JSON and checks bone world transforms, vertices, skins, curves and the
 * refusal of broken files. A Skeleton holds the changing pose and shares its SkeletonData, which
 * keeps the setup values. Changes to bones reach world positions and vertices only after
 * updateWorldTransform, so the tests call it before reading either.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "SkeletalFixture.h"
#include "skeletal/SkeletalError.h"

using namespace eng;

namespace {

struct Expected {
  const char* bone;
  float x, y, rotation;
};

// A missing bone ends this helper only, as ASSERT returns from the function it stands in; the
// calling test runs on. Angles are compared as plain numbers, so 270 would not pass for -90.
void expectBones(Skeleton& s, const std::vector<Expected>& rows) {
  for (const auto& r : rows) {
    Bone* b = s.findBone(r.bone);
    ASSERT_NE(b, nullptr) << r.bone;
    EXPECT_NEAR(b->worldX, r.x, 1e-3) << r.bone;
    EXPECT_NEAR(b->worldY, r.y, 1e-3) << r.bone;
    EXPECT_NEAR(b->worldRotation(), r.rotation, 1e-3) << r.bone;
  }
}

}  // namespace

TEST(Skeleton, LoadsBonesSlotsSkinsAndAnimations) {
  auto data = skeltest::heroData();
  // The name is the file's name without its directory.
  EXPECT_EQ(data->name, "hero.json");
  EXPECT_EQ(data->version, "3.8.99");
  EXPECT_EQ(data->bones.size(), 4u);
  EXPECT_EQ(data->slots.size(), 3u);
  EXPECT_EQ(data->skinNames(), (std::vector<std::string>{"default", "winter"}));
  EXPECT_EQ(data->animationNames(), (std::vector<std::string>{"walk", "wave"}));
  EXPECT_FLOAT_EQ(data->findAnimation("walk")->duration, 1);
  EXPECT_FLOAT_EQ(data->findAnimation("wave")->duration, 0.5);
  ASSERT_NE(data->findEvent("footstep"), nullptr);
  EXPECT_EQ(data->findEvent("footstep")->intValue, 1);
}

TEST(Skeleton, SetupPoseWorldTransformsWithFlipsAndRoot) {
  auto data = skeltest::heroData();
  Skeleton s(data);
  s.updateWorldTransform();
  // The body stands 50 above the root and points up, so the head, 40 along it, is at 90 and the
  // arm, 20 along it, at 70. The arm's own -90 cancels the body's 90.
  expectBones(s, {{"root", 0, 0, 0}, {"body", 0, 50, 90}, {"head", 0, 90, 90}, {"arm", 0, 70, 0}});

  // Flipped vertically, y grows downward: the body points up the screen.
  s.setFlipY(true);
  s.updateWorldTransform();
  expectBones(s, {{"body", 0, -50, -90}, {"head", 0, -90, -90}, {"arm", 0, -70, 0}});

  // Root placement, mirroring and a turned root bone.
  s.x = 100;
  // The position is added after flipping and is not mirrored itself: the turned root puts the body
  // at -50, the flip makes that 50, and 100 + 50 gives 150.
  s.y = 200;
  s.setFlipX(true);
  s.rootBone()->rotation = 90;
  s.updateWorldTransform();
  // The root's x axis turns to the file's +y, up on screen; the body, 50 along the root's y
  // axis and pointing left in the file, is mirrored to the right.
  expectBones(s, {{"root", 100, 200, -90}, {"body", 150, 200, 0}});
}

TEST(Skeleton, ScaleMultipliesLengthsButNotAngles) {
  // The scale is applied to lengths at load time, so 50, 90 and 70 double while the rotations stay
  // as they were.
  auto data = skeltest::heroData(2);
  Skeleton s(data);
  s.updateWorldTransform();
  expectBones(s, {{"body", 0, 100, 90}, {"head", 0, 180, 90}, {"arm", 0, 140, 0}});
}

TEST(Skeleton, SetupChangesOnBoneDataAndSetToSetupPose) {
  auto data = skeltest::heroData();
  Skeleton s(data);
  // With the body turned to 0, the head's 40 lies along x instead of y, which gives (40, 50).
  s.findBone("body")->rotation = 0;
  s.findSlot("head")->color.a = 0.25f;
  s.updateWorldTransform();
  expectBones(s, {{"head", 40, 50, 0}});
  s.setToSetupPose();
  EXPECT_FLOAT_EQ(s.findSlot("head")->color.a, 1);
  s.updateWorldTransform();
  expectBones(s, {{"head", 0, 90, 90}});
  // The game changes a setup value itself.
  data->findBone("body")->rotation = 0;
  // The reset copies from the shared data, so a changed setup value reaches the skeleton here and
  // not when it is written. Other skeletons on the same data would pick it up at their next reset.
  s.setToSetupPose();
  s.updateWorldTransform();
  expectBones(s, {{"head", 40, 50, 0}});
}

TEST(Skeleton, WeightedMeshAndRegionVertices) {
  auto data = skeltest::heroData();
  Skeleton s(data);
  s.updateWorldTransform();
  std::vector<float> v;
  // The result is the number of vertices, while v holds x and y in turn, so four vertices fill
  // eight floats.
  ASSERT_EQ(s.computeWorldVertices(*s.findSlot("cape"), v), 4);
  const float cape[8] = {0, 40, -10, 50, 0, 80, 10, 60};  // last vertex: half body, half arm
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(v[static_cast<size_t>(i)], cape[i], 1e-3) << i;

  ASSERT_EQ(s.computeWorldVertices(*s.findSlot("body"), v), 4);
  // The mean of the corners is the centre whichever corner comes first.
  float cx = (v[0] + v[2] + v[4] + v[6]) / 4, cy = (v[1] + v[3] + v[5] + v[7]) / 4;
  EXPECT_NEAR(cx, 0, 1e-3);
  EXPECT_NEAR(cy, 66, 1e-3);  // 16 along the body bone
  // The region's 16 x 32 picture is turned -90 on a bone turned 90: upright on screen.
  EXPECT_NEAR(std::fabs(v[4] - v[0]), 16, 1e-3);
  EXPECT_NEAR(std::fabs(v[5] - v[1]), 32, 1e-3);

  // The head region was packed turned and trimmed: its quad covers the packed part only.
  auto* head = static_cast<RegionAttachment*>(s.findSlot("head")->attachment());
  // The type is checked before any region field is read, because the cast above does not check it.
  ASSERT_EQ(head->type, AttachmentType::Region);
  EXPECT_FLOAT_EQ(head->uvs[0], 24 / 64.f);  // bottom-left corner maps to (u2, v2)
  EXPECT_FLOAT_EQ(head->uvs[1], 16 / 64.f);
  ASSERT_EQ(s.computeWorldVertices(*s.findSlot("head"), v), 4);
  // The edge is 16 long, the packed width, and not the 20 of the untrimmed picture.
  float w = std::hypot(v[4] - v[2], v[5] - v[3]);  // top edge
  EXPECT_NEAR(w, 16, 1e-3);
}

TEST(Skeleton, UnknownNamesGiveNullNotCrash) {
  auto data = skeltest::heroData();
  Skeleton s(data);
  EXPECT_EQ(s.findBone("tail"), nullptr);
  EXPECT_EQ(s.findSlot("tail"), nullptr);
  // Skin and attachment setters report an unknown name by returning false, where the find methods
  // return null.
  EXPECT_FALSE(s.setSkin("summer"));
  EXPECT_TRUE(s.setSkin("winter"));  // falls back to default attachments
  EXPECT_NE(s.findSlot("body")->attachment(), nullptr);
  EXPECT_FALSE(s.setAttachment("body", "nothing"));
  EXPECT_TRUE(s.setAttachment("body", ""));
  EXPECT_EQ(s.findSlot("body")->attachment(), nullptr);
}

TEST(SkeletonJson, MalformedFilesAreErrors) {
  auto atlas = skeltest::heroAtlas();
  // A valid bone list to build on, so that the cases using it fail for the part added after it and
  // not for a lack of bones.
  const char* bone = R"("bones":[{"name":"root"}])";
  // In the first mesh, triangle index 7 points past three vertices. In the second, five numbers
  // for one vertex mark it as weighted; it claims two bones but has data for one. The draw order
  // case moves the only slot by 5, and the rotate case has its key times running backwards.
  std::string cases[] = {
      "{",
      "[]",
      R"({"bones":[]})",
      R"({"bones":[{"name":"a"},{"name":"b","parent":"zzz"}]})",
      std::string("{") + bone + R"(,"slots":[{"name":"s","bone":"nope"}]})",
      std::string("{") + bone + R"(,"slots":[{"name":"s","bone":"root","color":"12"}]})",
      std::string("{") + bone + R"(,"slots":[{"name":"s","bone":"root"}],"skins":[{"name":"default","attachments":{"s":{"a":{"width":1}}}}]})",
      std::string("{") + bone + R"(,"slots":[{"name":"s","bone":"root"}],"skins":[{"name":"default","attachments":{"s":{"cape":{"type":"mesh","uvs":[0,0,1,1,1,0],"triangles":[0,1,7],"vertices":[0,0,1,1,1,0]}}}}]})",
      std::string("{") + bone + R"(,"slots":[{"name":"s","bone":"root"}],"skins":[{"name":"default","attachments":{"s":{"cape":{"type":"mesh","uvs":[0,0],"triangles":[],"vertices":[2,0,0,0,1]}}}}]})",
      std::string("{") + bone + R"(,"animations":{"a":{"bones":{"zzz":{"rotate":[{"time":0}]}}}}})",
      std::string("{") + bone + R"(,"animations":{"a":{"bones":{"root":{"rotate":[{"time":1},{"time":0}]}}}}})",
      std::string("{") + bone + R"(,"animations":{"a":{"events":[{"time":0,"name":"undeclared"}]}}})",
      std::string("{") + bone + R"(,"slots":[{"name":"s","bone":"root"}],"animations":{"a":{"drawOrder":[{"offsets":[{"slot":"s","offset":5}]}]}}})",
      std::string("{") + bone + R"(,"animations":{"a":{"bones":{"root":{"rotate":[{"time":"late"}]}}}}})",
  };
  for (const auto& text : cases) {
    // Each text gets a fresh reader, so a failed parse cannot affect the next case.
    SkeletonJson json(atlas);
    EXPECT_THROW(json.readText(text, "bad.json"), SkeletalError) << text;
  }
  SkeletonJson json(atlas);
  EXPECT_THROW(json.readFile("/no/such/skeleton.json"), SkeletalError);
}

TEST(SkeletonJson, CurvesOfBothVersions) {
  auto atlas = skeltest::heroAtlas();
  SkeletonJson json(atlas);
  // The same bezier is written once as separate numbers and once as an array, so both must give
  // the same angle. It is symmetric, so half the time gives half of the 100 degrees. A key without
  // an angle counts as 0.
  auto data = json.readText(R"({"bones":[{"name":"root"}],"animations":{
    "new":{"bones":{"root":{"rotate":[{"time":0,"curve":0.5,"c2":0,"c3":0.5,"c4":1},{"time":1,"angle":100}]}}},
    "old":{"bones":{"root":{"rotate":[{"time":0,"curve":[0.5,0,0.5,1]},{"time":1,"angle":100}]}}},
    "step":{"bones":{"root":{"rotate":[{"time":0,"curve":"stepped"},{"time":1,"angle":100}]}}}}})");
  Skeleton s(data);
  struct Row {
    const char* anim;
    float time, angle;
  };
  for (Row r : std::initializer_list<Row>{{"new", 0.5f, 50}, {"old", 0.5f, 50}, {"step", 0.99f, 0}, {"step", 1, 100}}) {
    // The rows share one skeleton, so the reset keeps one row's angle out of the next.
    s.setToSetupPose();
    data->findAnimation(r.anim)->apply(s, r.time, false, 1);
    EXPECT_NEAR(s.rootBone()->rotation, r.angle, 0.05) << r.anim << " " << r.time;
  }
  // An ease-in-out bezier is slow at the ends.
  s.setToSetupPose();
  // The curve gives about 6.5 degrees at 0.2 s, where a straight line would give 20.
  data->findAnimation("new")->apply(s, 0.2f, false, 1);
  EXPECT_LT(s.rootBone()->rotation, 20);
  EXPECT_GT(s.rootBone()->rotation, 0);
}

TEST(Curve, Shapes) {
  // Default construction gives the linear curve. The bezier starts flat and speeds up, so it lies
  // below the line at 0.5.
  Curve linear, stepped{Curve::Stepped}, ease{Curve::Bezier, 0.42f, 0, 1, 1};
  EXPECT_FLOAT_EQ(linear.apply(0.3f), 0.3f);
  EXPECT_FLOAT_EQ(stepped.apply(0.99f), 0);
  // A stepped curve holds 0 until the very end, then jumps, so the next key's value is reached
  // exactly at its time.
  EXPECT_FLOAT_EQ(stepped.apply(1), 1);
  EXPECT_LT(ease.apply(0.5f), 0.5f);
  EXPECT_NEAR(ease.apply(1), 1, 1e-5);
  EXPECT_NEAR(ease.apply(0), 0, 1e-5);
}

// Each case swaps one number in the valid hero file for one that is out of range, so the rest of
// the file stays realistic.
TEST(SkeletonJson, CountsAndOffsetsPastTheDataAreErrorsNotWrapRound) {
  std::ifstream in(skeltest::dataDir() + "hero.json");
  const std::string hero{std::istreambuf_iterator<char>(in), {}};
  // Stops here if the file could not be read, since the text would then be empty and every
  // replacement would miss.
  ASSERT_NE(hero.find(R"("offset": 2,)"), std::string::npos);
  auto with = [&](const std::string& from, const std::string& to) {
    std::string t = hero;
    size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // The first match only is replaced, in a copy. The guard matters because replace throws on
    // npos, which would hide the message naming the missing text.
    if (at != std::string::npos) t.replace(at, from.size(), to);
    return t;
  };
  // Several numbers, such as 3e9 and 1e20, do not fit an int and have to be refused before
  // conversion. Others do fit, such as 2147483520, but adding a count to them could overflow, so
  // the range check itself must not wrap.
  const std::pair<const char*, std::string> cases[] = {
      {"deform offset near the int limit", with(R"("offset": 2,)", R"("offset": 2147483520,)")},
      {"deform offset past the mesh", with(R"("offset": 2,)", R"("offset": 1000,)")},
      {"negative deform offset", with(R"("offset": 2,)", R"("offset": -1,)")},
      {"huge deform offset", with(R"("offset": 2,)", R"("offset": 1e30,)")},
      {"draw order offset at the int limit", with(R"("offset": -2 })", R"("offset": 2147483647 })")},
      {"draw order offset below the int limit", with(R"("offset": -2 })", R"("offset": -2147483648 })")},
      {"weighted bone count past the data", with(R"("vertices": [ 1, 1,)", R"("vertices": [ 1e20, 1,)")},
      {"weighted bone index past the data", with(R"("vertices": [ 1, 1,)", R"("vertices": [ 1, 3e9,)")},
      {"event int past an int", with(R"("int": 1 })", R"("int": 1e12 })")},
      {"hull past the vertices", with(R"("hull": 4,)", R"("hull": 4000000000,)")},
  };
  SkeletonJson ok(skeltest::heroAtlas());
  // The unchanged file has to load, or the failures below would prove nothing about the swapped
  // numbers.
  ASSERT_NO_THROW(ok.readText(hero, "hero.json"));
  for (const auto& [what, text] : cases) {
    SkeletonJson json(skeltest::heroAtlas());
    EXPECT_THROW(json.readText(text, "bad.json"), SkeletalError) << what;
  }
  SkeletonJson json(skeltest::heroAtlas());
  // Nesting this deep has to end in the loader's own error and not exhaust the call stack.
  EXPECT_THROW(json.readText(std::string(100000, '[') + std::string(100000, ']'), "deep.json"), SkeletalError);
}
