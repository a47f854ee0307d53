#pragma once
// A hint line and the listener that advances the bar.
#include <string>
#include <vector>

#include "core/Event.h"

namespace tiptoe {

class HintDialog;

class HintMessage : public eng::Group {
 public:
  std::weak_ptr<HintDialog> dialog;
  std::vector<std::string> events;  // entries still awaited; struck as they come
  int eventCounter = 0;
  eng::EventBus::Id event = 0;  // the TutEvent listener, 0 when none

  void onTutEvent(const std::string& eType);
};

namespace HintDialogController {
// Gives the line its step's events and, when there are any, a TutEvent listener that lives as
// long as the line.
void implementMessage(const std::shared_ptr<HintMessage>& message, const std::shared_ptr<HintDialog>& bar,
                      const std::vector<std::string>& events);
}  // namespace HintDialogController

}  // namespace tiptoe
