#pragma once
// The colours of the cable panel's plugs and sockets (ids 1 to 4), compared as texts, and the
// rule that scores a connection.
#include <array>
#include <string>

namespace tiptoe::cables {

inline const std::array<std::string, 4> kPlugColours{"pink", "violet", "blue", "green"};
inline const std::array<std::string, 4> kSocketColours{"blue", "pink", "green", "violet"};

inline constexpr int kPlugs = 4;

inline bool validId(int id) { return id >= 1 && id <= kPlugs; }
inline const std::string& plugColour(int plugID) { return kPlugColours.at(plugID - 1); }
inline const std::string& socketColour(int contactID) { return kSocketColours.at(contactID - 1); }
// A plug belongs in the socket of its own colour.
inline bool matches(int plugID, int contactID) { return plugColour(plugID) == socketColour(contactID); }

}  // namespace tiptoe::cables
