#include "sources/Debug/Parse.h"

#include "core/Engine.h"

namespace tiptoe {

void ParseDebug::init() {
  eng::errorBoundary().setHandler([](const std::string&, const std::string&) { return true; });
}

}  // namespace tiptoe
