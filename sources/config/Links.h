#pragma once
// Addresses and the store identifier the game hands to the device services. Built-in defaults,
// overridden by the resource file "config/links.json" when it is present:
//   {"developerPage": "https://...", "partnerPage": "https://...",
//    "storeId": "...", "fullEditionStoreId": "..."}
// Only http(s) addresses without spaces or control characters are accepted; anything else
// keeps the default (with a log line), so a damaged file cannot turn into a command or path.
#include <string>

namespace tiptoe {

struct LinkSettings {
  std::string developerPage;
  std::string partnerPage;
  std::string storeId;             // this edition, for the rating pop-up
  std::string fullEditionStoreId;  // the closing screen's store badge

  static LinkSettings defaults();
  // Defaults with the overrides of a JSON text; bad or missing fields keep the defaults.
  static LinkSettings fromJson(const std::string& text);
  // Read once from the resource folder of the running engine.
  static const LinkSettings& current();

  static bool isWebAddress(const std::string& url);
  static bool isStoreId(const std::string& id);
};

}  // namespace tiptoe
