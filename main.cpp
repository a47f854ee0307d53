#include "sources/Game.h"

int main() { return tiptoe::runGame(tiptoe::launchConfig()); }
