#pragma once
// JSON through nlohmann-json, without exceptions at the call site.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "files/Files.h"

namespace eng {

using Json = nlohmann::json;

// Deeper than any file of the game nests; deeper text is refused before it is parsed, since
// printing or walking such a value would run out of stack.
constexpr int kMaxJsonDepth = 256;

// The parsed value, or nothing when the text is not valid JSON or nests arrays and objects
// deeper than maxDepth (no log line: callers decide).
std::optional<Json> parseJson(const std::string& text, int maxDepth = kMaxJsonDepth);
// Whether the arrays and objects of `text` nest no deeper than maxDepth (strings skipped).
bool jsonDepthWithin(const std::string& text, int maxDepth);
// Reads and parses a file; nothing when it is missing or not valid JSON.
std::optional<Json> readJson(const std::string& relative, Folder folder = Folder::Resource);
// Compact text; invalid UTF-8 in strings is replaced instead of throwing.
std::string toJsonText(const Json& value, int indent = -1);

}  // namespace eng
