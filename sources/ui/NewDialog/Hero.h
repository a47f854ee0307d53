#pragma once
// What the conversation asks of the hero once it has faded in: stop walking and settle in the
// ordinary side view, not busy. The hero class implements this; the conversation finds the
// hero in sharedData and leaves alone anything there that does not implement it.
namespace tiptoe {

class ConversationHero {
 public:
  virtual ~ConversationHero() = default;
  virtual void stop() = 0;
  virtual void doSthFE(bool faceFront) = 0;
  virtual void stopDoinSth() = 0;
};

}  // namespace tiptoe
