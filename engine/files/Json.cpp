#include "files/Json.h"

namespace eng {

std::optional<Json> parseJson(const std::string& text) {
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
