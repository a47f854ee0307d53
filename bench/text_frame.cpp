// A text-heavy frame: the conversation screen with four lines on screen (each a tinted frame,
// a wrapped text and a portrait) and the hint bar showing a hint with control icons between
// its words, drawn headless with a pixel read after each frame.
// Counters: draw_calls of the whole frame; text_draw_calls, the draw calls the texts add (the
// frame with every text shown minus the frame with every text hidden); texts on screen.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

#include "core/Engine.h"
#include "files/Files.h"
#include "render/Renderer.h"
#include "sources/base/Translator/Class.h"
#include "sources/ui/HintDialog/Class.h"
#include "sources/ui/NewDialog/Class.h"

namespace {

const char* kLines[] = {
    "Cicho! Profesor śpi za ścianą, a jego papuga słyszy każdy szelest. Idź na palcach i nie budź nikogo.",
    "Zażółć gęślą jaźń — mówi lis, i śmieje się z gnoma, który znów zgubił klucz do spiżarni.",
    "The can opener lies under the table, next to the tools. Put them together and the food is ours.",
    "Źródło hałasu? Łyżka, która spadła z półki. Następnym razem uważaj, gdzie stawiasz stopy!",
};

void forEachText(const eng::DisplayObject& obj, const std::function<void(eng::Text&)>& fn) {
  if (auto* t = dynamic_cast<const eng::Text*>(&obj)) fn(const_cast<eng::Text&>(*t));
  if (!obj.isGroup()) return;
  for (const auto& child : static_cast<const eng::Group&>(obj).children()) forEachText(*child, fn);
}

void conversationFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  eng::setLogEcho(false);
  auto cfg = eng::EngineConfig::forTests();
  cfg.resourceDir = TIPTOE_RESOURCE_DIR;
  eng::Engine engine(cfg);
  eng::files().setResourceDir(TIPTOE_RESOURCE_DIR);
  auto& r = eng::renderer();
  auto& tr = tiptoe::translator();
  tiptoe::ConversationRows rows;
  for (int i = 0; i < 4; ++i) {
    const std::string key = "bench_line_" + std::to_string(i);
    tr.addTranslation("EN", key, kLines[i]);
    rows.push_back({i % 2 ? "right" : "left", i % 2 ? "fox" : "gnome", i % 2 ? "fox" : "gnome", key, {}});
  }
  auto talk = tiptoe::NewDialog::create(nullptr, eng::display().centerX(), eng::display().centerY(), rows);
  talk->playSound = [](const eng::AudioHandle&) {};
  engine.advanceMs(400);
  for (int i = 1; i < 4; ++i) {
    talk->onNextTap();
    engine.advanceMs(400);
  }
  auto bar = tiptoe::HintDialog::getInstance();
  bar->showTutorial({{std::nullopt, "Press <left> or <right> to walk, <jump> to jump and <action> to use things", {}}});
  engine.advanceMs(1500);
  if (talk->lines().size() != 4) {
    state.SkipWithError("the conversation did not reach four lines");
    return;
  }

  int texts = 0;
  forEachText(*eng::stage().root(), [&](eng::Text& t) { texts += t.isVisible && !t.text().empty(); });
  auto frame = [&] {
    engine.step();
    benchmark::DoNotOptimize(r.pixelAt(0, 0));
  };
  frame();
  const int withTexts = r.drawCalls();
  forEachText(*eng::stage().root(), [](eng::Text& t) { t.isVisible = false; });
  frame();
  const int withoutTexts = r.drawCalls();
  forEachText(*eng::stage().root(), [](eng::Text& t) { t.isVisible = true; });
  frame();

  if (const char* shot = std::getenv("TIPTOE_BENCH_SHOT")) r.screenshot(shot);  // to look at the frame
  for (auto _ : state) frame();
  state.counters["draw_calls"] = r.drawCalls();
  state.counters["text_draw_calls"] = withTexts - withoutTexts;
  state.counters["texts"] = texts;
  state.counters["sprites"] = r.spritesDrawn();
}
BENCHMARK(conversationFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
