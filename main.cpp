#include "core/Engine.h"

int main() {
  eng::EngineConfig cfg;
  eng::Engine engine(cfg);
  eng::log("Tiptoe starting");
  return 0;
}
