/*
 * Wraps the JSON library so that bad input gives nothing instead of an exception. Text passes a
 * flat depth scan before the recursive-shaped value is built from it.
 */
#include "files/Json.h"

namespace eng {

// "[[1]]" reaches depth 2; brackets inside strings don't count.
bool jsonDepthWithin(const std::string& text, int maxDepth) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return false;
    } else if (c == ']' || c == '}') {
      // Surplus closers take this below zero; the parser rejects such text.
      --depth;
    }
  }
  return true;
}

std::optional<Json> parseJson(const std::string& text, int maxDepth) {
  if (!jsonDepthWithin(text, maxDepth)) return std::nullopt;
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::optional<Json> readJson(const std::string& relative, Folder folder) {
  auto text = files().read(relative, folder);
  if (!text) return std::nullopt;
  return parseJson(*text);
}

std::string toJsonText(const Json& value, int indent) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace eng
