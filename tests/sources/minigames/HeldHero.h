#pragma once
// The hero a panel holds still while it is open, recording what the panel asks of him.
#include <string>
#include <vector>

#include "sources/ui/NewDialog/Hero.h"

namespace tiptoe {

struct HeldHero : ConversationHero {
  std::vector<std::string> calls;
  void doSthFE(bool) override { calls.push_back("doSthFE"); }
  void stopDoinSth() override { calls.push_back("stopDoinSth"); }
  void stop() override { calls.push_back("stop"); }
  bool held() const { return !calls.empty() && calls.back() == "doSthFE"; }
};

}  // namespace tiptoe
