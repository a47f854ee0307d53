#pragma once
#include <functional>
#include <string>

namespace eng {

// Every callback the engine calls runs inside run(). An exception is offered to the installed
// handler; when the handler reports it handled, only that callback ends. Otherwise (or with no
// handler) the exception propagates and ends the program, as during start-up.
class ErrorBoundary {
 public:
  using Handler = std::function<bool(const std::string& where, const std::string& message)>;
  void setHandler(Handler h) { handler_ = std::move(h); }
  bool hasHandler() const { return static_cast<bool>(handler_); }

  template <class F>
  void run(const char* where, F&& fn) {
    try {
      fn();
    } catch (const std::exception& ex) {
      if (!offer(where, ex.what())) throw;
    }
  }

 private:
  bool offer(const char* where, const char* what);
  Handler handler_;
};

}  // namespace eng
