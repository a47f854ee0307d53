/*
 * Builds a playable skeleton in two stages: the atlas text is parsed first, then the skeleton data
 * is read against that atlas and wrapped in a skeleton and an animation state. load runs both
 * stages. preloadAtlas runs only the first, and its result can go to loadWithAtlas for several
 * skeletons. File reads, parses and the animation start pass through step, which logs a failure
 * and lets it go on.
 */
#include "sources/base/SkeltaAnimation.h"

#include <exception>

#include "core/Log.h"
#include "render/Textures.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Atlas.h"
#include "skeletal/SkeletalError.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonJson.h"
#include "skeletal/SkeletonObject.h"

namespace tiptoe {

namespace {

// Runs one step of a load; a failure is logged with what was being read and goes on up.
template <class F>
auto step(const std::string& what, F&& fn) {
  try {
    return fn();
  } catch (const std::exception& e) {
    // The bare throw passes on the original exception object, so callers still see its own type,
    // such as SkeletalError.
    eng::log("SkeltaAnimation: " + what + " failed: " + e.what());
    throw;
  }
}

std::shared_ptr<eng::Atlas> readAtlas(const std::string& folder, const std::string& atlasFile,
                                      const std::optional<TextureOverride>& texture) {
  const std::string path = folder + atlasFile;
  const std::string text = step("reading " + path, [&] { return eng::readSkeletalFile(path); });
  // Stays empty without an override; parse is handed it either way.
  eng::Atlas::TextureProvider provider;
  if (texture) {
    // Captures the override by value, so the provider does not depend on the caller's reference
    // staying alive. Page name and page are ignored, which gives every page the same image.
    provider = [texture](const std::string&, const eng::AtlasPage&) -> eng::TexturePtr {
      eng::log("texure");
      // A ready texture wins over the file name, which is then not used.
      if (texture->texture) return texture->texture;
      return eng::textures().load(texture->baseDir + texture->filename);
    };
  }
  return step("parsing " + path, [&] { return eng::Atlas::parse(text, folder, provider); });
}

}  // namespace

SkeltaLoad SkeltaAnimation::load(const std::string& atlasFile, const std::string& skeletonFile, float x, float y,
                                 float scale, const std::string& animation, const std::string& folder,
                                 const std::optional<TextureOverride>& texture) const {
  auto atlas = readAtlas(folder, atlasFile, texture);
  return loadWithAtlas(atlasFile, skeletonFile, x, y, scale, animation, folder, atlas);
}

SkeltaLoad SkeltaAnimation::loadWithAtlas(const std::string&, const std::string& skeletonFile, float x, float y,
                                          float scale, const std::string& animation, const std::string& folder,
                                          const std::shared_ptr<eng::Atlas>& atlas) const {
  const std::string path = folder + skeletonFile;
  if (!atlas) {
    eng::log("SkeltaAnimation: no atlas for " + path);
    throw eng::SkeletalError("no atlas for " + path);
  }
  eng::SkeletonJson reader(atlas);
  // The scale belongs to the reader, so it is set before readFile builds the data.
  reader.scale = scale;
  auto data = step("reading " + path, [&] { return reader.readFile(path); });

  SkeltaLoad out;
  out.skeleton = std::make_shared<eng::Skeleton>(data);
  out.skeleton->setFlipY(true);  // the files are y-up, the display list grows downward
  out.skeleton->group->x = x;
  out.skeleton->group->y = y;
  // The skeleton starts with its file's default skin; no other is chosen.
  auto stateData = std::make_shared<eng::AnimationStateData>(data, kDefaultMix);
  out.state = std::make_shared<eng::AnimationState>(stateData);
  out.skeleton->group->name = skeletonFile;
  // Track 0, looping. If this throws, the half-built result is released with the local variable
  // and the caller gets nothing.
  step("starting \"" + animation + "\" of " + path, [&] { return out.state->setAnimation(0, animation, true); });
  return out;
}

std::shared_ptr<eng::Atlas> SkeltaAnimation::preloadAtlas(const std::string& folder, const std::string& atlasFile,
                                                         const TextureOverride& texture) const {
  return readAtlas(folder, atlasFile, texture);
}

}  // namespace tiptoe
