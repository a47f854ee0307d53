#pragma once
// The kit's yes-or-no question: a dark backdrop that swallows every touch, the question and two
// image buttons. The answer goes to callback(alert, ok) before the alert hides itself; once its
// fade-out ends, hiddenCallback (by default: remove the alert) runs. One alert per question.
#include <functional>
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/ui/PanelController/Controller.h"
#include "sources/ui/SpriteButton/Button.h"

namespace tiptoe {

class AlertBox : public eng::Group, public PanelController {
 public:
  const char* panelName() const override { return "alert"; }
  static constexpr const char* kFont = "images/UI/fonts/Titan_One/TitanOne-Regular.ttf";

  // The text is the question, already translated.
  static std::shared_ptr<AlertBox> create(eng::ParentRef parent, float x, float y, const std::string& text);

  eng::RectPtr bg;
  eng::GroupPtr menu;
  std::shared_ptr<SpriteButton> acceptButton, cancelButton;
  eng::TextPtr question;
  bool active = false;

  std::function<void(AlertBox&, bool)> callback;
  std::function<void()> hiddenCallback;

 private:
  void ownShow();
  void ownHide();
  void answer(bool ok);
};

}  // namespace tiptoe
