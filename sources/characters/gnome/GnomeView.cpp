#include "sources/characters/gnome/GnomeView.h"

#include <cstdint>
#include <exception>
#include <vector>

#include "core/Log.h"
#include "render/Textures.h"
#include "skeletal/Atlas.h"
#include "skeletal/SkeletalError.h"
#include "skeletal/SkeletonJson.h"

namespace tiptoe {

namespace {

constexpr const char* kFolder = "images/gnome/";

// Indexed by the value of GnomeViewId, so the rows must keep the order Side, Back, Front, Front2,
// Happy. The image folder is a full path, while the two file names are joined to kFolder.
const GnomeViewSpec kSpecs[kGnomeViewCount] = {
    {"skeleton.atlas", "skeleton.json", "images/gnome/", "stand", "images/gnome/skeleton.png"},
    {"back/skeleton.atlas", "back/skeleton.json", "images/gnome/back/", "doing", "images/gnome/back/skeleton.png"},
    {"front/skeleton.atlas", "front/skeleton.json", "images/gnome/front/", "animation",
     "images/gnome/front/skrzat.png"},
    {"front2/skeleton.atlas", "front2/skeleton.json", "images/gnome/front2/", "animation",
     "images/gnome/front2/skeleton.png"},
    {"frontHappy/skrzat.atlas", "frontHappy/skrzat.json", "images/gnome/frontHappy/", "happy",
     "images/gnome/frontHappy/skrzat.png"},
};

// The animations each view is asked for; the stand-in of a missing file holds them all, empty.
const char* const kSideAnimations[] = {"stand", "walk", "jump1", "jump2", "jump2,5", "fall",
                                       "push", "scared", "slip", "fall2", "pose"};

// A flat box of the view's colour, standing on the feet, so a view without art still shows
// where the hero is.
constexpr float kBoxWidth = 24, kBoxHeight = 60;
// Red, green and blue per view, in the same order as kSpecs.
const uint8_t kBoxColours[kGnomeViewCount][3] = {
    {120, 150, 80}, {150, 110, 70}, {90, 120, 170}, {140, 90, 160}, {200, 170, 60}};

// Writes a minimal skeleton: one slot showing the region "box", plus the animations this view is
// asked for. They are empty but present, so set() finds them and returns an entry as it would with
// real art. A new animation name used by the hero belongs here too.
std::string placeholderJson(GnomeViewId id) {
  std::string anims;
  auto addAnim = [&](const char* name) {
    // The comma goes before every name but the first, giving "doing":{},"climb":{} for the back
    // view.
    if (!anims.empty()) anims += ",";
    anims += std::string("\"") + name + "\":{}";
  };
  switch (id) {
    case GnomeViewId::Side:
      for (const char* n : kSideAnimations) addAnim(n);
      break;
    case GnomeViewId::Back:
      addAnim("doing");
      addAnim("climb");
      break;
    case GnomeViewId::Front:
    case GnomeViewId::Front2: addAnim("animation"); break;
    case GnomeViewId::Happy: addAnim("happy"); break;
  }
  // The box is placed by its centre, so half the height puts its lower edge on the root: 60 / 2 =
  // 30 makes it span 0 to 60.
  const std::string box = "{\"x\":0,\"y\":" + std::to_string(kBoxHeight / 2) +
                          ",\"width\":" + std::to_string(kBoxWidth) + ",\"height\":" + std::to_string(kBoxHeight) + "}";
  return R"({"bones":[{"name":"root"},{"name":"glowa","parent":"root","y":50}],)"
         R"("slots":[{"name":"body","bone":"root","attachment":"box"}],)"
         R"("skins":[{"name":"default","attachments":{"body":{"box":)" + box +
         R"(}}}],"events":{"footstep":{"int":1}},"animations":{)" + anims + "}}";
}

// Builds a one-page atlas whose region "box" covers the whole texture. That name must match the
// attachment in placeholderJson(), or the box finds no image.
std::shared_ptr<eng::Atlas> placeholderAtlas(GnomeViewId id) {
  const auto& c = kBoxColours[static_cast<int>(id)];
  // 4 by 4 pixels of 4 bytes each, 64 in all; the fourth byte is set to 255, fully opaque.
  std::vector<uint8_t> pixels(4 * 4 * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = c[0];
    pixels[i + 1] = c[1];
    pixels[i + 2] = c[2];
    pixels[i + 3] = 255;
  }
  eng::TexturePtr page = eng::textures().fromPixels(4, 4, pixels, "gnome view stand-in");
  const char* text =
      "placeholder.png\nsize: 4,4\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
      "box\n  rotate: false\n  xy: 0, 0\n  size: 4, 4\n  orig: 4, 4\n  offset: 0, 0\n  index: -1\n";
  // The loader returns the ready texture for whatever page is asked for, so the page name in the
  // text never has to exist as a file.
  return eng::Atlas::parse(text, "", [page](const std::string&, const eng::AtlasPage&) { return page; });
}

}  // namespace

// The index is not checked, so the id must be one of the five named values.
const GnomeViewSpec& gnomeViewSpec(GnomeViewId id) { return kSpecs[static_cast<int>(id)]; }

GnomeView::GnomeView(GnomeViewId id, std::shared_ptr<eng::Skeleton> skeleton,
                     std::shared_ptr<eng::AnimationState> state, bool placeholder)
    : id_(id), skeleton_(std::move(skeleton)), state_(std::move(state)), placeholder_(placeholder) {}

std::shared_ptr<GnomeView> GnomeView::load(GnomeViewId id) {
  const GnomeViewSpec& spec = gnomeViewSpec(id);
  const std::string skeletonPath = std::string(kFolder) + spec.skeletonFile;
  try {
    const std::string atlasText = eng::readSkeletalFile(std::string(kFolder) + spec.atlasFile);
    auto atlas = eng::Atlas::parse(atlasText, spec.imageFolder);
    eng::SkeletonJson reader(atlas);
    reader.scale = kSkeletonScale;
    return build(id, reader.readFile(skeletonPath), false);
  } catch (const std::exception& e) {
    eng::log(std::string("Gnome: view ") + spec.skeletonFile + " not loaded (" + e.what() + "), drawn empty");
  }
  // kSkeletonScale is not set on this reader: the box is already in display units, and 60 * 0.037
  // would leave it about 2 high.
  eng::SkeletonJson reader(placeholderAtlas(id));
  return build(id, reader.readText(placeholderJson(id), skeletonPath), true);
}

std::shared_ptr<GnomeView> GnomeView::build(GnomeViewId id, std::shared_ptr<eng::SkeletonData> data,
                                            bool placeholder) {
  const GnomeViewSpec& spec = gnomeViewSpec(id);
  auto skeleton = std::make_shared<eng::Skeleton>(data);
  skeleton->setFlipY(true);  // the files are y-up, the display list grows downward
  skeleton->group->x = kGroupX;
  skeleton->group->y = kGroupY;
  skeleton->group->name = spec.skeletonFile;
  // Every change of animation cuts at once, but the side view eases between walking and standing.
  auto stateData = std::make_shared<eng::AnimationStateData>(data, 0.0f);
  // Both names are looked up first, as a mix can only be set between animations the data holds.
  if (id == GnomeViewId::Side && data->findAnimation("walk") && data->findAnimation("stand")) {
    stateData->setMix("walk", "stand", kWalkStandMix);
    stateData->setMix("stand", "walk", kWalkStandMix);
  }
  auto state = std::make_shared<eng::AnimationState>(stateData);
  // Uses new because the constructor is private and std::make_shared could not reach it.
  auto view = std::shared_ptr<GnomeView>(new GnomeView(id, skeleton, state, placeholder));
  skeleton->group->isVisible = false;
  // If the file lacks this animation, set() logs it and the view is still returned, in its setup
  // pose.
  view->set(spec.loadAnimation, true);
  view->advance(0.001f);
  view->pose();
  return view;
}

bool GnomeView::hasAnimation(const std::string& name) const {
  return skeleton_->data().findAnimation(name) != nullptr;
}

// Replaces what runs on track 0. With an unknown name the current animation goes on and the result
// is null, so callers must test the entry before using it.
eng::TrackEntryPtr GnomeView::set(const std::string& name, bool loop) {
  if (!hasAnimation(name)) {
    eng::log("Gnome: " + skeleton_->data().name + " has no animation \"" + name + "\"");
    return nullptr;
  }
  return state_->setAnimation(0, name, loop);
}

// Queues the animation behind the current one instead of cutting it off. An unknown name leaves
// the queue as it was.
eng::TrackEntryPtr GnomeView::add(const std::string& name, bool loop, float delay) {
  if (!hasAnimation(name)) {
    eng::log("Gnome: " + skeleton_->data().name + " has no animation \"" + name + "\"");
    return nullptr;
  }
  return state_->addAnimation(0, name, loop, delay);
}

// The state writes the bones' local values first, and the world transforms are then computed from
// them; in the other order the drawing would lag one pose behind. No time passes here, so repeated
// calls without advance() hold the same frame, as gripping and hanging do.
void GnomeView::pose() {
  state_->apply(*skeleton_);
  skeleton_->updateWorldTransform();
}

}  // namespace tiptoe
