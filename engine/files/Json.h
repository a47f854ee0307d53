#pragma once
// JSON through nlohmann-json, without exceptions at the call site.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "files/Files.h"

namespace eng {

using Json = nlohmann::json;

// The parsed value, or nothing when the text is not valid JSON (no log line: callers decide).
std::optional<Json> parseJson(const std::string& text);
// Reads and parses a file; nothing when it is missing or not valid JSON.
std::optional<Json> readJson(const std::string& relative, Folder folder = Folder::Resource);
// Compact text; invalid UTF-8 in strings is replaced instead of throwing.
std::string toJsonText(const Json& value, int indent = -1);

}  // namespace eng
