#pragma once
// The JSON coder under the registry key "json".
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace tiptoe {

struct JsonCoder {
  // Nothing for text that is not JSON.
  std::optional<nlohmann::json> decode(const std::string& text) const {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
  }
  std::string encode(const nlohmann::json& value) const { return value.dump(); }
};

}  // namespace tiptoe
