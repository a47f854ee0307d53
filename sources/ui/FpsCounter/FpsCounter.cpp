/*
 * Counts frames and rewrites a small label with the frame rate and memory figures. create() builds
 * on createView(), which makes the label and the two memory sources, then places the counter and
 * listens to enterFrame. Each event goes to onFrame(), which counts the frame and, once the
 * interval has passed, writes the text and starts over.
 */
#include "sources/ui/FpsCounter/FpsCounter.h"

#include <malloc.h>

#include <cmath>
#include <cstdio>

#include "core/Engine.h"
#include "render/Textures.h"

namespace tiptoe {

std::shared_ptr<FpsCounter> FpsCounter::createView() {
  auto c = eng::make<FpsCounter>(nullptr);
  c->name = "FpsCounter";
  eng::TextOptions o;
  o.text = "FPS: ";
  o.font = eng::kSystemFontBold;
  o.fontSize = 8;
  c->label = eng::newText(c.get(), o);
  c->label->anchorX = 0;
  c->label->anchorY = 0;
  c->label->setFillColor(1, 0, 0);
  // Freed blocks go back first, so the figure counts live objects only.
  c->heapBytes = [] {
    malloc_trim(0);
    return static_cast<size_t>(mallinfo2().uordblks);
  };
  c->textureBytes = [] { return eng::textureMemoryBytes(); };
  return c;
}

std::shared_ptr<FpsCounter> FpsCounter::create() {
  auto c = createView();
  const auto& m = eng::display();
  c->x = m.screenOriginX + 1;
  c->y = m.screenOriginY + 1;
  // The listener's callback holds the counter weakly, so it doesn't keep the counter alive by
  // itself.
  std::weak_ptr<eng::DisplayObject> weak = c;
  eng::runtime().add(
      "enterFrame",
      [weak](eng::Event& e) {
        if (auto self = std::static_pointer_cast<FpsCounter>(weak.lock())) self->onFrame(e.time);
        return false;
      },
      c);
  return c;
}

// A reading is taken before its own frame is counted, so that frame belongs to the next interval.
// 30 frames over 510 ms give 58.8, shown as 58.
void FpsCounter::onFrame(double eventTimeMs) {
  const double elapsed = (eventTimeMs - time) / 1000;
  if (elapsed >= kReadingMs / 1000) {
    const double mb = 1024.0 * 1024.0;
    const double rate = frames / elapsed;
    char text[96];
    std::snprintf(text, sizeof text, "FPS: %d MEM: %.2f MB TEX: %.2f MB", static_cast<int>(std::floor(rate)),
                  (heapBytes ? heapBytes() : 0) / mb, (textureBytes ? textureBytes() : 0) / 1048576.0);
    label->setText(text);
    frames = 0;
    time = eventTimeMs;
  }
  ++frames;
}

}  // namespace tiptoe
