#pragma once
// The language codes that translation files may use, in this order.
#include <array>
#include <string_view>

namespace tiptoe {

inline constexpr std::array<std::string_view, 3> Language{"PL", "EN", "DE"};

}  // namespace tiptoe
