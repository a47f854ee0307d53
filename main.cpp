/*
 * Starts the game, with developer mode on if its switch was given; any other argument prints the
 * usage and returns 2.
 */
#include <cstring>
#include <iostream>

#include "sources/Game.h"

int main(int argc, char** argv) {
  bool developer = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], tiptoe::kDeveloperSwitch) == 0) {
      developer = true;
      continue;
    }
    std::cerr << "usage: tiptoe [" << tiptoe::kDeveloperSwitch << "]\n";
    return 2;
  }
  return tiptoe::runGame(tiptoe::launchConfig(), developer);
}
