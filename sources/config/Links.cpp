/*
 * Builds the link settings from built-in values and an optional JSON resource, testing each
 * override before it replaces a default. The tests are static functions, so fromJson can hand one
 * to its helper together with the key and the field it guards. The store calls at the end read the
 * settings held by the engine's service and install the address template before the device shows
 * anything.
 */
#include "sources/config/Links.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "device/Device.h"
#include "files/Files.h"

namespace tiptoe {
namespace {

// Read as unsigned, bytes above 127 pass; as negative signed values they would fail the test
// against 32.
bool plainText(const std::string& s) {
  for (unsigned char c : s)
    if (c <= 32 || c == 127) return false;
  return true;
}

}  // namespace

LinkSettings LinkSettings::defaults() {
  return {"https://www.vellmora.example/", "https://www.brackenfold.example/", "example.vellmora.tiptoe",
          "example.vellmora.tiptoe.full", "https://store.vellmora.example/apps/{id}"};
}

bool LinkSettings::isWebAddress(const std::string& url) {
  auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
  return (starts("https://") || starts("http://")) && url.size() > 8 && url.size() < 2048 && plainText(url);
}

bool LinkSettings::isStoreId(const std::string& id) {
  if (id.empty() || id.size() > 256) return false;
  for (unsigned char c : id)
    if (!(std::isalnum(c) || c == '.' || c == '_' || c == '-')) return false;
  return true;
}

bool LinkSettings::isStoreAddress(const std::string& url) {
  return isWebAddress(url) && url.find("{id}") != std::string::npos;
}

LinkSettings LinkSettings::fromJson(const std::string& text) {
  LinkSettings s = defaults();
  // With exceptions off, broken text gives a discarded value, which is not an object, so it takes
  // the same path as valid JSON of another kind.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) {
    eng::log("links: settings are not a JSON object, defaults kept");
    return s;
  }
  auto take = [&](const char* key, std::string& field, bool (*valid)(const std::string&)) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // The type is tested first because get<std::string>() throws on a number or null.
    if (it->is_string() && valid(it->get<std::string>())) field = it->get<std::string>();
    else eng::log(std::string("links: bad ") + key + ", default kept");
  };
  take("developerPage", s.developerPage, &isWebAddress);
  take("partnerPage", s.partnerPage, &isWebAddress);
  take("storeId", s.storeId, &isStoreId);
  take("fullEditionStoreId", s.fullEditionStoreId, &isStoreId);
  take("storeAddress", s.storeAddress, &isStoreAddress);
  return s;
}

namespace {
struct LinkSettingsService {
  explicit LinkSettingsService(eng::Engine&) {
    auto text = eng::files().read("config/links.json");
    settings = text ? LinkSettings::fromJson(*text) : LinkSettings::defaults();
  }
  LinkSettings settings;
};
}  // namespace

const LinkSettings& LinkSettings::current() {
  return eng::Engine::current().service<LinkSettingsService>().settings;
}

void LinkSettings::installStoreAddress() { eng::device().setStoreUrlTemplate(current().storeAddress); }

void LinkSettings::rateThisEdition() {
  installStoreAddress();
  eng::device().showRatingPopup(current().storeId);
}

void LinkSettings::openFullEditionPage() {
  installStoreAddress();
  eng::device().showStorePage(current().fullEditionStoreId);
}

}  // namespace tiptoe
