#pragma once
// Errors of the skeletal runtime.
//
// Loading a missing or malformed atlas or skeleton file, and asking an animation state for an
// animation the skeleton file does not hold, throw SkeletalError (a std::runtime_error): the
// operation that asked fails and the error boundary of the calling callback takes it. Looking
// up an unknown bone or slot is not an error: it logs a line and gives null.
#include <stdexcept>
#include <string>

namespace eng {

class SkeletalError : public std::runtime_error {
 public:
  explicit SkeletalError(const std::string& what) : std::runtime_error(what) {}
};

// Whole text of a file: absolute paths as given, relative ones under the resource folder.
// Throws SkeletalError when the file cannot be read.
std::string readSkeletalFile(const std::string& path);

}  // namespace eng
