#pragma once
// Input scripts for headless end-to-end runs: one step per line.
//
//   # comment                       blank lines and comments are skipped
//   docs <folder>                   documents folder (only before the first other step)
//   wait <n>                        n frames
//   wait <n>ms                      n milliseconds of game clock
//   key down|up <name>              a key event ("left", "space", "leftControl", ...)
//   press <name> [frames]           key down, hold (default 1 frame), key up
//   touch began|moved|ended <x> <y> a touch (id 0) at content coordinates
//   tap <x> <y>                     began and ended at one point, one frame apart
//   type <text>                     the text typed into the field that has the keyboard
//                                   focus (the rest of the line, inner spaces kept)
//   screenshot <file.png>           the current frame
//   draw off|on                     stop or restart drawing the frames (faster long runs)
//   expect scene <name>             the current scene is <name>
//   expect log <text>               some log line so far contains <text>
//   expect no log <text>            no log line so far contains <text>
//   log mark                        from here on, "so far" means since this step
//   wait scene <name> [max frames]  step until <name> is current (default 600 frames)
//   wait log <text> [max frames]    step until a log line contains <text>
//   soak <frames> <seed>            seeded random taps, drags and keys, hostile values too
//   scene <name> [<json object>]    goes to the scene with those entry parameters: the
//                                   developer's way into scenes no menu reaches
//   memory [label]                  reports "memory: <label> <kB> kB" (the resident memory)
//   expect memory <label> within <kB>  grown by at most <kB> since "memory <label>"
//   repeat <n> ... end              the lines between, n times; "$i" in them is the pass, 1..n
//                                   (a script unrolls to at most kMaxScriptSteps steps)
#include <string>
#include <vector>

namespace driver {

struct Step {
  int line = 0;
  std::string op;                 // docs wait key press touch tap screenshot expect-scene ...
  std::vector<std::string> args;  // as written; text arguments keep their spaces
  double number = 0;              // frames, ms, x
  double number2 = 0;             // y, or a limit
  bool ms = false;
};

struct ParseResult {
  std::vector<Step> steps;
  std::string error;  // empty when the whole script parsed
};

// Far beyond any real script (a long soak is a few thousand lines once unrolled).
constexpr int kMaxScriptSteps = 1000000;

ParseResult parseScript(const std::string& text);

}  // namespace driver
