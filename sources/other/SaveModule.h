#pragma once
// The only reader and writer of the save files in the documents folder.
//
// Every file is its JSON text scrambled byte by byte: the shared random generator is reseeded
// with kScrambleSeed, each byte gets the next value 0..255 added (write) or subtracted (read)
// modulo 256, and the generator is then reseeded from the clock. No header, no checksum: the
// file is exactly as long as the text.
//
// Writes are atomic (temporary file, then rename). Nothing the player saved is lost to a
// damaged file:
// - a file that does not unscramble into JSON (or is longer, or nests deeper, than any save
//   the game writes) is moved aside as "<name>.bad" ("<name>.bad.2", ... when that is taken;
//   never over an earlier copy);
// - a file whose records fail the checks is copied aside the same way (callers ask for it) and
//   the records that pass are used;
// - a file that is there but cannot be read (no permission, not a regular file), or could not
//   be kept aside, is held: it is never saved over in this run, the game plays on without it.
// Each case logs one line.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace tiptoe {

class SaveModule {
 public:
  // The scramble seed: changing it makes every existing save unreadable.
  static constexpr uint64_t kScrambleSeed = 730517;
  static constexpr const char* kDamagedSuffix = ".bad";
  // Far beyond any save the game writes (a few kilobytes, nesting four deep).
  static constexpr size_t kMaxSaveBytes = size_t{1} << 20;
  static constexpr int kMaxSaveDepth = 32;

  // False when the file could not be written (the old file, if any, is left as it was), and
  // for a held file.
  static bool saveTable(const nlohmann::json& value, const std::string& name);
  // Nothing when the file is missing (logs "load failed"), cannot be read or does not decode.
  static std::optional<nlohmann::json> loadTable(const std::string& name);
  // For a file that loaded but whose records failed the checks (`what` says which): copies it
  // aside before the next save rewrites it without them.
  static void keepCopyAside(const std::string& name, const std::string& what);
  // Whether saves of `name` are refused in this run (see above).
  static bool held(const std::string& name);
  // Removes what interrupted saves left behind; run once at start, before the first load.
  static void removeStaleTemporaries();

  static std::string encode(const std::string& text);
  static std::string decode(const std::string& bytes);

  // Copies into `defaults` each of its keys that the file holds; nothing when nothing was read.
  static std::optional<bool> loadSettings(const std::string& name, nlohmann::json& defaults);
  static bool removeFile(const std::string& name);

 private:
  static std::string scramble(const std::string& in, int sign);
};

}  // namespace tiptoe
