#pragma once
// The only reader and writer of the save files in the documents folder.
//
// Every file is its JSON text scrambled byte by byte: the shared random generator is reseeded
// with kScrambleSeed, each byte gets the next value 0..255 added (write) or subtracted (read)
// modulo 256, and the generator is then reseeded from the clock. No header, no checksum: the
// file is exactly as long as the text.
//
// Writes are atomic (temporary file, then rename). A file that exists but does not unscramble
// into JSON is moved aside as "<name>.bad" before anything can overwrite it.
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

  // False when the file could not be written (the old file, if any, is left as it was).
  static bool saveTable(const nlohmann::json& value, const std::string& name);
  // Nothing when the file is missing (logs "load failed") or does not decode.
  static std::optional<nlohmann::json> loadTable(const std::string& name);

  static std::string encode(const std::string& text);
  static std::string decode(const std::string& bytes);

  // Copies into `defaults` each of its keys that the file holds; nothing when nothing was read.
  static std::optional<bool> loadSettings(const std::string& name, nlohmann::json& defaults);
  static bool removeFile(const std::string& name);

 private:
  static std::string scramble(const std::string& in, int sign);
};

}  // namespace tiptoe
