/*
 * Assembles a level tile from a star picture, a number or keyhole and an optional tilted "WIP"
 * text, then makes the whole group a button behind a touch gate that starts shut.
 */
#include "sources/ui/menu/LevelWidget/LevelWidget.h"

#include <string>

#include "sources/ui/SpriteButton/Controller.h"

namespace tiptoe {

std::shared_ptr<LevelWidget> LevelWidget::create(eng::ParentRef parent, float x, float y,
                                                 const LevelWidgetOptions& o) {
  auto w = eng::make<LevelWidget>(parent.group);
  w->name = "level " + std::to_string(o.label);
  // The numbers go straight into the file names, unchecked: starCount 2 and label 7 load
  // "2_stars.png" and "7.png", so each value needs its picture.
  w->bg = eng::newImage(w.get(), "images/UI/menu2/" + std::to_string(o.starCount) + "_stars.png");
  w->bg->name = "images/UI/menu2/" + std::to_string(o.starCount) + "_stars.png";
  w->bg->xScale = w->bg->yScale = 0.28f;
  // A locked tile shows the keyhole in place of its number, so its label survives only in the
  // group's name.
  std::string topPath = o.locked ? "images/UI/menu2/dziurka_od_kucza.png"
                                 : "images/UI/menu2/" + std::to_string(o.label) + ".png";
  w->top = eng::newImage(w.get(), topPath);
  w->top->name = topPath;
  w->top->xScale = w->top->yScale = 0.28f;
  w->top->y = -5;
  if (o.wip) {
    eng::TextOptions t;
    t.text = "WIP";
    t.font = eng::kSystemFontBold;
    t.fontSize = 30;
    t.align = eng::TextAlign::Center;
    w->wipMark = eng::newText(w.get(), t);
    w->wipMark->setFillColor(1, 51 / 255.f, 0);
    w->wipMark->rotation = 45;
    w->wipMark->alpha = 0.75f;
    if (o.label == 8) w->wipMark->xScale = w->wipMark->yScale = 0.5f;
  }
  ButtonOptions b;
  b.locked = o.locked;
  b.userData = o.userData;
  w->implementBaseButton(*w, std::move(b));
  w->touchEnabled = false;
  installTouchGate(*w, w->baseTouch, w->touchEnabled, ImageButtonController::Gate::PassOn);
  w->x = x;
  w->y = y;
  return w;
}

}  // namespace tiptoe
