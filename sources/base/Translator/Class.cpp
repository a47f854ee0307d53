/*
 * Keeps one text table per language and looks keys up in the current language first, then in the
 * default one. loadBaseTranslations fills the tables from two files and copies missing texts
 * across between Polish and English. The lookups share find; getTranslation throws when both
 * tables lack the key, while textFor goes on to the remaining languages and finally the key.
 */
#include "sources/base/Translator/Class.h"

#include "core/Log.h"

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

// Also empties the table of a language that is already there, which is how a repeated load starts
// afresh.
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

// The pointer leads into the stored table, so it holds only until that table is replaced by
// addLanguage. Null means an unknown language or an unknown key.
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

std::string Translator::textFor(const std::string& key) const {
  if (auto* text = find(currentLanguage_, key)) return *text;
  // insert reports true only for a new key, so a key is logged once even if it later falls back
  // differently or under another current language.
  auto reportOnce = [&](const std::string& line) {
    if (reportedFallbacks_.insert(key).second) eng::log(line);
  };
  if (auto* text = find(defaultLanguage_, key)) {
    reportOnce("Translator: no " + currentLanguage_ + " text for \"" + key + "\"; showing the " + defaultLanguage_ + " one");
    return *text;
  }
  // Goes through the tables in code order, so with several candidates the alphabetically first
  // code wins.
  for (const auto& [code, table] : translations_) {
    auto it = table.find(key);
    if (it == table.end()) continue;
    reportOnce("Translator: no " + currentLanguage_ + " text for \"" + key + "\"; showing the " + code + " one");
    return it->second;
  }
  reportOnce("Translator: no text for \"" + key + "\" in any language; showing the key");
  return key;
}

void Translator::loadBaseTranslations(const TranslationLoader& loader) {
  auto read = [&](const char* file) {
    try {
      return loader.load(file);
    } catch (const TranslationError& ex) {
      eng::log(std::string("Translator: ") + ex.what() + " from \"" + file + "\"; the other language's texts stand in");
      // With no tables here, the indexing by "PL" below creates an empty one instead of failing.
      return TranslationTables{};
    }
  };
  auto polish = read(kPolishFile);
  auto english = read(kEnglishFile);
  addLanguage("PL");
  addLanguage("EN");
  addLanguage("DE");
  addTranslations("PL", polish["PL"]);
  addTranslations("EN", english["PL"]);
  // A text missing from one file (cut short, or the whole file lost) is shown in the other
  // language rather than as a bare key.
  auto fillFrom = [&](const std::string& to, const std::string& from) {
    int filled = 0;
    // emplace leaves existing texts alone, so only gaps are filled. With PL holding a and b, and
    // EN holding b and c, EN gains a and then PL gains c; the copied a is already in PL and is not
    // counted again.
    for (const auto& [key, text] : translations_[from])
      if (translations_[to].emplace(key, text).second) ++filled;
    if (filled > 0)
      eng::log("Translator: " + std::to_string(filled) + " " + to + " text" + (filled == 1 ? "" : "s") +
               " missing; the " + from + " ones stand in");
  };
  fillFrom("EN", "PL");
  fillFrom("PL", "EN");
}

}  // namespace tiptoe
