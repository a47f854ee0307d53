#pragma once
// The error swallower: from init on, a run-time error that nothing handles ends only the
// handler it happened in, without a message.
namespace tiptoe {

struct ParseDebug {
  void init();
};

}  // namespace tiptoe
