#pragma once
// Reads skeleton files in the JSON format of skeletal-animation editors (format version 3.8;
// older 3.x curve arrays and skin objects are read too): bones, slots, skins with region,
// mesh and linked-mesh attachments (weighted or not), events and animations with rotate,
// translate, scale, shear, attachment, colour, deform, event and draw-order timelines.
// Constraints (ik, transform, path) and other attachment kinds are skipped with one log line.
//
// `scale` multiplies every length: bone positions and lengths, attachment placement and
// size, mesh vertices, translate and deform keys.
#include <memory>
#include <string>

#include "skeletal/Atlas.h"
#include "skeletal/SkeletonData.h"

namespace eng {

class SkeletonJson {
 public:
  explicit SkeletonJson(std::shared_ptr<Atlas> atlas) : atlas_(std::move(atlas)) {}
  float scale = 1;
  // Throws SkeletalError on malformed data, naming the file and what is wrong. Attachments
  // whose region the atlas lacks are an error too.
  std::shared_ptr<SkeletonData> readText(const std::string& json, const std::string& name = "skeleton");
  std::shared_ptr<SkeletonData> readFile(const std::string& path);  // resource-relative or absolute

 private:
  std::shared_ptr<Atlas> atlas_;
};

}  // namespace eng
