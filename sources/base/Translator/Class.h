#pragma once
// Every text the game shows, by language code and translation key. One for the run.
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "core/Engine.h"
#include "sources/base/TranslationLoader/Class.h"

namespace tiptoe {

class TranslatorError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class Translator {
 public:
  Translator();
  explicit Translator(eng::Engine&) : Translator() {}

  static constexpr const char* kDefaultLanguage = "EN";
  static constexpr const char* kPolishFile = "sources/DialogTables/PL_Dialogs";
  static constexpr const char* kEnglishFile = "sources/DialogTables/EN.txt";

  void addLanguage(const std::string& code);
  void addTranslation(const std::string& code, const std::string& key, const std::string& text);
  void addTranslations(const std::string& code, const TranslationTable& texts);
  void setCurrentLanguage(const std::string& code);
  const std::string& getCurrentLanguage() const { return currentLanguage_; }
  // The text in the current language, else in English; throws TranslatorError when neither
  // has the key.
  const std::string& getTranslation(const std::string& key) const;
  bool hasTranslation(const std::string& key) const;
  // What the game shows for a key, never failing: the current language's text, else the
  // English one, else any other language's, else the key itself. Each key that falls back is
  // logged once.
  std::string textFor(const std::string& key) const;

  // The start-up's reading of both resource files: both keep their texts under "PL", the
  // first file giving the Polish table and the second the English one. "DE" stays empty. A
  // file that cannot be read or is malformed leaves its table empty, with one log line: the
  // other language's texts then stand in (textFor).
  void loadBaseTranslations(const TranslationLoader& loader = TranslationLoader{});

  const std::map<std::string, TranslationTable>& translations() const { return translations_; }

 private:
  const std::string* find(const std::string& code, const std::string& key) const;

  std::map<std::string, TranslationTable> translations_;
  mutable std::set<std::string> reportedFallbacks_;
  std::string defaultLanguage_ = kDefaultLanguage;
  std::string currentLanguage_ = kDefaultLanguage;
};

// The translator of the running engine.
inline Translator& translator() { return eng::Engine::current().service<Translator>(); }

}  // namespace tiptoe
