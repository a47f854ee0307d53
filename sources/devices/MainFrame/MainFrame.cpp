/*
 * Moves a computer through three states, off, on and fed, by swapping picture groups. use picks
 * its branch by enabled and leaves the change to a callback at the end of the work. update runs
 * the blinking on its own until floppyInserted stops it.
 */
#include "sources/devices/MainFrame/MainFrame.h"

#include "sources/devices/Base/WorkThen.h"
#include "sources/other/interactive_item.h"
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/Screen/Class.h"

namespace tiptoe {

std::shared_ptr<MainFrame> MainFrame::create(eng::ParentRef parent, float x, float y, float scale) {
  auto m = std::make_shared<MainFrame>();
  m->name = "mainFrame";
  m->offSprite = eng::newImage(m.get(), "images/new_scene14/mainFrameOff.png");
  m->onGroup = eng::newGroup(m.get());
  m->onGroup->isVisible = false;
  eng::newImage(m->onGroup, "images/new_scene14/mainFrameOn.png");
  m->floppy = eng::newImage(m->onGroup, "images/new_scene14/floppy.png");
  m->floppy->x = -5;
  m->floppy->y = -30;
  m->lines = Screen::create(m->onGroup, -48, 0, 1);
  m->lines->yScale = 0.9f;
  m->lines->alpha = 0.7f;
  m->lines->isVisible = false;
  return assemble(m, parent.group, x, y, scale);
}

void MainFrame::init(CustomScene& scene) {
  actionType = ActionType::USE;
  auto item = offer(scene, kRadius);
  item->groupAvatar = std::static_pointer_cast<eng::Group>(shared_from_this());
}

bool MainFrame::use(const std::string&, const std::shared_ptr<Character>& user) {
  if (!enabled) {
    workThen<MainFrame>(user, *this, kWorkMs, [](MainFrame& m) {
      m.switchOn();
      Inventory* bar = sharedInventory();
      // The selection is checked when the work ends, so a disk picked during the 2 s still counts.
      // Without one the machine stays on offer for a second use.
      if (bar && bar->isSelected(kFloppy)) {
        bar->useItem(kFloppy);
        m.insertFloppy();
        m.disable();
      }
    });
    return false;
  }
  // Here the disk leaves the inventory as the work starts, while the picture changes only when it
  // ends.
  if (Inventory* bar = sharedInventory()) bar->useItem(kFloppy);
  workThen<MainFrame>(user, *this, kWorkMs, [](MainFrame& m) {
    m.insertFloppy();
    m.disable();
  });
  return false;
}

void MainFrame::switchOn() {
  offSprite->isVisible = false;
  onGroup->isVisible = true;
  enabled = true;
  if (auto item = iparent()) item->requiredItem = RequiredItem{kFloppy, ""};
}

void MainFrame::insertFloppy() {
  floppyInserted = true;
  // While the machine is off only the flag is recorded, which already stops the blinking.
  if (!enabled) return;
  offSprite->isVisible = false;
  onGroup->isVisible = true;
  floppy->isVisible = false;
  lines->isVisible = true;
}

void MainFrame::update(double seconds) {
  floppyTime += seconds;
  // The count restarts from zero, so any excess is dropped: with steps of 0.2 s the sign flips at
  // 0.6 s, not at 0.5.
  if (floppyTime > kBlinkSeconds && !floppyInserted) {
    floppy->isVisible = !floppy->isVisible;
    floppyTime = 0;
  }
}

}  // namespace tiptoe
