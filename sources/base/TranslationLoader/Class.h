#pragma once
// Reads a translation resource file into one text table per language code.
//
// The file is a run of entries: a key line, then one or more pairs of a code line ("PL", "EN"
// or "DE", nothing else) and a text line. Carriage returns and line feeds are dropped from
// every line, so both line endings read alike. An entry cut short by the end of the file adds
// nothing; a code where a text is due, or a non-code where a code is due, fails the load.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "files/Files.h"

namespace tiptoe {

// Language code -> (key -> text); every code of Language is present, possibly empty.
using TranslationTable = std::map<std::string, std::string>;
using TranslationTables = std::map<std::string, TranslationTable>;

class TranslationError : public std::runtime_error {
 public:
  TranslationError() : std::runtime_error("Error loading translations") {}
  explicit TranslationError(const std::string& detail)
      : std::runtime_error("Error loading translations: " + detail) {}
};

class TranslationLoader {
 public:
  // Reads a file of the resource folder; throws TranslationError when it cannot be opened or
  // is malformed.
  TranslationTables load(const std::string& path) const;
  static TranslationTables parse(const std::vector<std::string>& lines);
  static TranslationTables parseText(std::string_view text);
  // Lines as the loader reads them: split at line feeds, carriage returns removed.
  static std::vector<std::string> splitLines(std::string_view text);

  std::optional<std::string> loadFile(const std::string& name, eng::Folder folder = eng::Folder::Resource) const;
  bool createFile(const std::string& name, eng::Folder folder = eng::Folder::Resource) const;
  void exportToCSV(const std::string& name) const { createFile(name, eng::Folder::Documents); }
  static bool isLangKey(std::string_view line);
};

}  // namespace tiptoe
