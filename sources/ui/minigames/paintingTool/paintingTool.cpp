/*
 * Builds the raccoon figure with its invisible touch areas and keeps a painted flag and a colour
 * name for each paintable part. A tap runs from an area through tapArea and toggle to paintElement
 * or clearElement, which change that record at once and let the picture's tint follow. confirm
 * judges the record, not the pictures, and passes the verdict to resultCallback; giveUp wipes the
 * record and reports no result. Showing the panel sets the paint that toggle and confirm use.
 */
#include "sources/ui/minigames/paintingTool/paintingTool.h"

#include "anim/Tween.h"
#include "core/Log.h"
#include "render/Image.h"
#include "sources/sharedData.h"
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/SpriteButton/Button.h"
#include "sources/ui/minigames/paintingTool/Figure.h"

namespace tiptoe {

using namespace painting;

namespace {

// Tints multiply the picture's own colours, so 0.5 darkens it to half and keeps its drawing
// visible, while 1 gives the picture back unchanged.
constexpr std::array<float, 3> kBlack{0.5f, 0.5f, 0.5f};
constexpr std::array<float, 3> kClean{1, 1, 1};

}  // namespace

std::shared_ptr<paintingTool> paintingTool::create() {
  auto tool = eng::make<paintingTool>(nullptr);
  tool->name = "paintingTool";
  tool->setStyle({.linearFades = true, .removeWhenHidden = false});
  eng::Group* self = tool.get();
  std::weak_ptr<paintingTool> weak = tool;

  tool->makeBackdrop(kBackdropAlpha, false)->touch = [](eng::TouchEvent& ev) { return ev.phase == "began"; };

  tool->contentGroup = eng::newGroup(self);
  tool->contentGroup->xScale = tool->contentGroup->yScale = kContentScale;
  tool->contentGroup->y = kContentY;
  auto figure = eng::newGroup(tool->contentGroup);
  figure->x = kOriginX;
  figure->y = kOriginY;

  // Filled from kParts so that the areas, which are given relative to their part, can be placed in
  // the second loop.
  std::array<eng::Vec2, kPaintable> itemAt{};
  for (const Part& p : kParts) {
    auto picture = eng::newImage(figure, std::string(kFolder) + p.file);
    picture->x = p.x;
    picture->y = p.y;
    if (p.grey != 1) eng::setFillColor(*picture, p.grey, p.grey, p.grey);
    // Unlisted pictures never get a record, so painting and clearing leave them alone and the mask
    // keeps its fixed grey.
    if (p.item == kNone) continue;
    PaintedPart& part = tool->part(p.item);
    part.picture = picture;
    part.bad = p.mustStayClean;
    itemAt[p.item - 1] = {p.x, p.y};
  }

  // The pictures take no taps; these rectangles do, made after every picture.
  for (const Area& a : kAreas) {
    auto area = eng::make<PaintArea>(figure, a.w, a.h);
    area->item = a.item;
    // The left hand stands at (-402.5, -144.5), so its area at (14.5, 22.5) lands at (-388, -122).
    area->x = itemAt[a.item - 1].x + a.x;
    area->y = itemAt[a.item - 1].y + a.y;
    area->isVisible = false;
    // Without this an invisible object would get no touches.
    area->isHitTestable = true;
    ButtonOptions o;
    o.onClick = [weak, item = a.item](BaseButton&) {
      if (auto t = weak.lock()) t->tapArea(item);
    };
    area->implementBaseButton(*area, std::move(o));
    area->onPress = area->onRelease = [](eng::TouchEvent*) {};
    tool->areas.push_back(area);
  }

  const auto& m = eng::display();
  // The panel's origin is its centre, so this is 50 units below the visible top edge: for a height
  // of 320, 50 - 160 = -110.
  const float top = 50 - m.actualContentHeight / 2;
  ButtonOptions yes;
  yes.radius = kButtonRadius;
  yes.onClick = [weak](BaseButton&) {
    if (auto t = weak.lock()) t->confirm();
  };
  tool->confirmBtn = SpriteButton::create(self, 100 - m.actualContentWidth / 2, top, kConfirmPicture, kButtonScale,
                                          false, yes);
  ButtonOptions no;
  no.radius = kButtonRadius;
  no.onClick = [weak](BaseButton&) {
    if (auto t = weak.lock()) t->giveUp();
  };
  tool->giveUpBtn = SpriteButton::create(self, m.actualContentWidth / 2 - 100, top, kGiveUpPicture, kButtonScale,
                                         false, no);

  tool->alpha = 0;
  tool->isVisible = false;
  tool->x = m.centerX();
  tool->y = m.centerY();
  tool->implement(tool);
  return tool;
}

void paintingTool::onShowing() {
  color = kBlack;
  colorName = "black";
  paintName = colorName + " paint";
  tell("shown");
}

void paintingTool::onHiding() { tell("hidden"); }

void paintingTool::tell(const char* phase) {
  eng::Event e;
  e.name = kEvent;
  e.phase = phase;
  e.set("name", std::string(kEvent));
  eng::runtime().dispatch(e);
}

void paintingTool::confirm() {
  // Once only: a second tap during the fade-out would use up a second paint.
  if (!isOpen()) return;
  auto keep = shared_from_this();
  hide();
  // The paint is used up whether the figure is right or wrong. With no Inventory in sharedData the
  // cast gives null and the step is skipped.
  if (auto bar = std::dynamic_pointer_cast<Inventory>(sharedData().inventory)) bar->useItem(paintName);
  const bool right = correctPainting();
  eng::log(std::string("paintingTool: ") + (right ? "painted right" : "painted wrong"));
  if (resultCallback) {
    auto hook = resultCallback;
    hook(*this, right);
  }
}

void paintingTool::giveUp() {
  if (!isOpen()) return;
  auto keep = shared_from_this();
  hide();
  clearAll();
}

// The tail, torso and head must be unpainted and the other fourteen parts black, so an untouched
// figure is wrong, and so is one painted all over.
bool paintingTool::correctPainting() const {
  for (const PaintedPart& p : items) {
    const bool ok = p.bad ? !p.painted : p.painted && p.color == "black";
    if (!ok) return false;
  }
  return true;
}

namespace {

void tint(const eng::ImagePtr& picture, std::array<float, 3> rgb) {
  if (!picture) return;
  auto& tw = eng::transition();
  // A quick second tap would otherwise leave two tweens pulling the same fill toward different
  // colours.
  tw.cancel(picture);
  tw.to(picture, eng::TweenOptions::over(paintingTool::kTintMs)
                     .set(eng::TweenProp::fillR, rgb[0])
                     .set(eng::TweenProp::fillG, rgb[1])
                     .set(eng::TweenProp::fillB, rgb[2]));
}

}  // namespace

void paintingTool::paintElement(PaintedPart& p, std::array<float, 3> rgb, const std::string& paint) {
  p.painted = true;
  p.color = paint;
  tint(p.picture, rgb);
}

void paintingTool::clearElement(PaintedPart& p) {
  p.painted = false;
  p.color.clear();
  tint(p.picture, kClean);
}

void paintingTool::clearAll() {
  for (PaintedPart& p : items) clearElement(p);
}

void paintingTool::toggle(int item) {
  // Items count from 1 to kPaintable, so kNone and anything past the tail are turned away before
  // part looks them up.
  if (!isOpen() || item < 1 || item > kPaintable) return;
  PaintedPart& p = part(item);
  if (p.painted) clearElement(p);
  else paintElement(p, color, colorName);
}

// One tap on an arm flips its three pieces together: kLeftHand gives upper arm, forearm and hand.
// For any other part armOf gives kNone first, and that part alone is flipped.
void paintingTool::tapArea(int item) {
  const auto arm = armOf(item);
  if (arm[0] == kNone) {
    toggle(item);
    return;
  }
  for (int piece : arm) toggle(piece);
}

}  // namespace tiptoe
