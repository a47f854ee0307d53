#pragma once
// The game's asset list (assets.tsv in the resource folder): the size column tells the engine
// how large a placeholder must be for a picture that is missing, so layouts hold until the
// picture is made.
#include <map>
#include <string>
#include <utility>

#include "core/Engine.h"

namespace tiptoe {

class AssetList {
 public:
  // Reads "assets.tsv" from the resource folder (or the source tree's copy); an unreadable or
  // unknown list gives an empty one.
  static AssetList read(const std::string& resourceDir);
  static AssetList fromText(const std::string& tsv);

  // The size the list gives for `path`, or {0, 0}.
  std::pair<int, int> size(const std::string& path) const;
  size_t count() const { return sizes_.size(); }

 private:
  std::map<std::string, std::string> sizes_;
};

// Parses the free-form size text of the asset list: the first "W x H" pair of numbers >= 1
// (a sheet's "frames WxH ..., N frames" gives N*W x H). {0, 0} when nothing fits.
std::pair<int, int> parseListedSize(const std::string& text);

// Gives the engine's picture cache its placeholder sizes from the asset list.
void installPlaceholderSizes(eng::Engine& engine);

}  // namespace tiptoe
