/*
 * Creates the camera through a local subclass, because make_shared cannot reach the protected
 * constructor.
 */
#include "sources/camera/camera2.h"

namespace tiptoe {

namespace {
struct Made : camera2 {
  Made(double w, double h) : camera2(w, h) {}
};
}  // namespace

std::shared_ptr<camera2> camera2::create(double width, double height) {
  return std::make_shared<Made>(width, height);
}

}  // namespace tiptoe
