#pragma once
// The error swallower: from init on, a run-time error that nothing handles ends only the
// handler it happened in. Each one is logged in one line with where it happened and its
// message, so that no failure goes unseen.
namespace tiptoe {

struct ParseDebug {
  void init();
};

}  // namespace tiptoe
