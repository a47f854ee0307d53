#pragma once
// Addresses and the store identifier the game hands to the device services. Built-in defaults,
// overridden by the resource file "config/links.json" when it is present:
//   {"developerPage": "https://...", "partnerPage": "https://...",
//    "storeId": "...", "fullEditionStoreId": "...", "storeAddress": "https://.../{id}"}
// The store address is the store page of an id, its "{id}" replaced by the id.
// Only http(s) addresses without spaces or control characters are accepted; anything else
// keeps the default (with a log line), so a damaged file cannot turn into a command or path.
#include <string>


namespace tiptoe {

struct LinkSettings {
  std::string developerPage;
  std::string partnerPage;
  std::string storeId;             // this edition, for the rating pop-up
  std::string fullEditionStoreId;  // the closing screen's store badge
  std::string storeAddress;        // a web address with "{id}"

  static LinkSettings defaults();
  // Defaults with the overrides of a JSON text; bad or missing fields keep the defaults.
  static LinkSettings fromJson(const std::string& text);
  // Read once from the resource folder of the running engine.
  static const LinkSettings& current();

  static bool isWebAddress(const std::string& url);
  static bool isStoreId(const std::string& id);
  static bool isStoreAddress(const std::string& url);

  // Hands the store address to the device services (done at start-up; every store call
  // below does it again, so none can go out without one).
  static void installStoreAddress();
  // The main menu's Rate: this edition's rating, through the store.
  static void rateThisEdition();
  // The closing screen's badge: the full edition's store page.
  static void openFullEditionPage();
};

}  // namespace tiptoe
