#pragma once
// The star rating of one level attempt: failures (captures and mishaps) and the mini-game
// result turn into one to three stars. Kept in sharedData().rateContext.
#include <optional>

namespace tiptoe {

class RateManager {
 public:
  RateManager() { init(); }
  void init();

  void fail() { ++failCoutner; }
  void mgSuccess() { mgameSuccess = true; }
  void mgFail() { mgameSuccess = false; }
  // 3 without failures, 2 after one or two, 1 after more; a failed mini-game costs a star
  // (never below 1).
  int rate() const;

  int failCoutner = 0;
  std::optional<bool> mgameSuccess;
};

}  // namespace tiptoe
