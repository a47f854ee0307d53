/*
 * Gives the engine's error boundary a handler that logs one line for each error passed to it and
 * then returns true.
 */
#include "sources/Debug/Parse.h"

#include <string>

#include "core/Engine.h"
#include "core/Log.h"

namespace tiptoe {

void ParseDebug::init() {
  eng::errorBoundary().setHandler([](const std::string& where, const std::string& message) {
    // An empty place is logged as "a callback".
    eng::log("Error swallowed in " + (where.empty() ? std::string("a callback") : where) + ": " + message);
    return true;
  });
}

}  // namespace tiptoe
