/*
 * Builds a three-button drop-in panel and wires each click: the first rewrites and saves the level
 * progress, the second switches the language, and the first and third send the panel away.
 */
#include "sources/ui/CheatMenu/Panel.h"

#include "sources/base/Translator/Class.h"
#include "sources/other/GameManager.h"
#include "sources/sharedData.h"

namespace tiptoe {

std::shared_ptr<CheatMenu> CheatMenu::create(eng::ParentRef parent, float x, float y) {
  auto c = eng::make<CheatMenu>(parent.group);
  c->name = "CheatMenu";
  c->buildShape(250, 180);
  c->activateButton = c->addButton(-50, "Activate all levels");
  c->englishButton = c->addButton(0, "English");
  c->closeButton = c->addButton(50, "Close");
  auto* raw = c.get();
  // Captures a raw pointer because the menu owns this button, so a shared one would form a cycle.
  c->activateButton->onClick = [raw](BaseButton&) {
    if (auto& gm = sharedData().gameManager) {
      gm->randomizeLevels();
      gm->saveState();
    }
    raw->hide();
  };
  c->englishButton->onClick = [](BaseButton&) { translator().setCurrentLanguage("EN"); };
  c->closeButton->onClick = [raw](BaseButton&) { raw->hide(); };
  c->x = x;
  c->y = y;
  return c;
}

}  // namespace tiptoe
