#include "sources/base/Translator/Class.h"

namespace tiptoe {

namespace {
TranslatorError languageNotFound(const std::string& code) {
  return TranslatorError("Translator ERROR: Language \"" + code + "\" not found!");
}
}  // namespace

Translator::Translator() {
  addLanguage("PL");
  addLanguage("EN");
}

void Translator::addLanguage(const std::string& code) { translations_[code] = {}; }

void Translator::addTranslation(const std::string& code, const std::string& key, const std::string& text) {
  auto it = translations_.find(code);
  if (it == translations_.end()) throw languageNotFound(code);
  it->second[key] = text;
}

void Translator::addTranslations(const std::string& code, const TranslationTable& texts) {
  for (const auto& [key, text] : texts) addTranslation(code, key, text);
}

void Translator::setCurrentLanguage(const std::string& code) {
  if (!translations_.count(code)) throw languageNotFound(code);
  currentLanguage_ = code;
}

const std::string* Translator::find(const std::string& code, const std::string& key) const {
  auto table = translations_.find(code);
  if (table == translations_.end()) return nullptr;
  auto text = table->second.find(key);
  return text == table->second.end() ? nullptr : &text->second;
}

bool Translator::hasTranslation(const std::string& key) const {
  return find(currentLanguage_, key) || find(defaultLanguage_, key);
}

const std::string& Translator::getTranslation(const std::string& key) const {
  if (auto* text = find(currentLanguage_, key)) return *text;
  if (auto* text = find(defaultLanguage_, key)) return *text;
  throw TranslatorError("Translator ERROR: Phrase for key \"" + key + "\" not found!");
}

void Translator::loadBaseTranslations(const TranslationLoader& loader) {
  auto polish = loader.load(kPolishFile);
  auto english = loader.load(kEnglishFile);
  addLanguage("PL");
  addLanguage("EN");
  addLanguage("DE");
  addTranslations("PL", polish["PL"]);
  addTranslations("EN", english["PL"]);
}

}  // namespace tiptoe
