#pragma once
// Every text the game shows, by language code and translation key. One for the run.
#include <map>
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

  // The start-up's reading of both resource files: both keep their texts under "PL", the
  // first file giving the Polish table and the second the English one. "DE" stays empty.
  void loadBaseTranslations(const TranslationLoader& loader = TranslationLoader{});

  const std::map<std::string, TranslationTable>& translations() const { return translations_; }

 private:
  const std::string* find(const std::string& code, const std::string& key) const;

  std::map<std::string, TranslationTable> translations_;
  std::string defaultLanguage_ = kDefaultLanguage;
  std::string currentLanguage_ = kDefaultLanguage;
};

// The translator of the running engine.
inline Translator& translator() { return eng::Engine::current().service<Translator>(); }

}  // namespace tiptoe
