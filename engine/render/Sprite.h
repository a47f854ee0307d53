#pragma once
// An animated picture from an image sheet: frames of frameWidth x frameHeight laid out left
// to right, top to bottom, numbered from 1. A sequence lists its sheet frames (or a start and
// a count), the time in ms the whole sequence takes and how often it loops (0: forever).
// Sprites advance on the engine clock while playing; the clock holds them weakly.
#include <functional>
#include <string>
#include <vector>

#include "core/Display.h"

namespace eng {

struct SheetOptions {
  std::string path;
  int frameWidth = 0, frameHeight = 0, numFrames = 0;
};

struct SpriteSequence {
  std::string name;
  std::vector<int> frames;  // sheet frames (1-based); empty: start..start+count-1
  int start = 1, count = 1;
  double time = 0;          // ms for the whole sequence; 0: one frame per engine frame
  int loopCount = 0;        // 0: forever
};

class Sprite : public DisplayObject {
 public:
  Sprite(TexturePtr sheet, const SheetOptions& options, std::vector<SpriteSequence> sequences);

  void play();
  void pause();
  bool isPlaying() const { return playing_; }
  // Switches to the named sequence at its first frame, paused. Unknown names are ignored.
  void setSequence(const std::string& name);
  const std::string& sequence() const;
  // 1-based frame within the current sequence.
  void setFrame(int frame);
  int frame() const { return frame_ + 1; }
  int numFrames() const;
  int sheetFrame() const;  // 1-based frame of the sheet being shown

  // Called with "loop" at each restart and "ended" when the last loop finishes.
  std::function<void(Sprite&, const std::string& phase)> onEvent;

  void advance(double ms);
  Bounds localBounds() const override;
  void draw(DrawContext& ctx, const Affine& world, float alpha) const override;

  TexturePtr sheet;

 private:
  const SpriteSequence* current() const;
  SheetOptions opts_;
  std::vector<SpriteSequence> seqs_;
  int seq_ = 0, frame_ = 0, loops_ = 0;
  double elapsed_ = 0;
  bool playing_ = false, registered_ = false;
};

}  // namespace eng
