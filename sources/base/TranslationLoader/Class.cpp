/*
 * Turns translation text into tables by splitting it into lines and running them through a small
 * state machine. load chains loadFile, splitLines and parse; parseText enters after the file read.
 * Unopened and malformed files both end in TranslationError, while an empty file gives empty
 * tables.
 */
#include "sources/base/TranslationLoader/Class.h"

#include "sources/const/Languages.h"

namespace tiptoe {

// Exact match, case included: "pl" is not a code.
bool TranslationLoader::isLangKey(std::string_view line) {
  for (auto code : Language)
    if (line == code) return true;
  return false;
}

std::vector<std::string> TranslationLoader::splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string current;
  // Tells a finished last line from an unfinished one: "a\n" gives one line, "a\n\nb" gives "a",
  // "" and "b".
  bool open = false;  // a line has started since the last line feed
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(std::move(current));
      current.clear();
      open = false;
    } else {
      open = true;
      if (c != '\r') current.push_back(c);
    }
  }
  if (open) lines.push_back(std::move(current));
  return lines;
}

TranslationTables TranslationLoader::parse(const std::vector<std::string>& lines) {
  TranslationTables tables;
  for (auto code : Language) tables[std::string(code)];

  // The mode names what the previous line was. The lines hat, PL, czapka, EN, cap store czapka
  // under PL and cap under EN, both for hat.
  enum class Mode { Unset, Key, Lang, Value } mode = Mode::Unset;
  std::string key, code;
  for (const auto& line : lines) {
    switch (mode) {
      case Mode::Unset:
        key = line;
        mode = Mode::Key;
        break;
      case Mode::Key:
        if (!isLangKey(line)) throw TranslationError();
        code = line;
        mode = Mode::Lang;
        break;
      case Mode::Lang:
        if (isLangKey(line)) throw TranslationError();
        tables[code][key] = line;
        mode = Mode::Value;
        break;
      case Mode::Value:
        // After a text, a code continues the same entry and anything else starts a new one. A
        // blank line here therefore becomes an empty key and must be followed by a code.
        if (isLangKey(line)) {
          code = line;
          mode = Mode::Lang;
        } else {
          key = line;
          mode = Mode::Key;
        }
        break;
    }
  }
  return tables;
}

TranslationTables TranslationLoader::parseText(std::string_view text) { return parse(splitLines(text)); }

TranslationTables TranslationLoader::load(const std::string& path) const {
  auto text = loadFile(path);
  if (!text) throw TranslationError("cannot open \"" + path + "\"");
  return parseText(*text);
}

std::optional<std::string> TranslationLoader::loadFile(const std::string& name, eng::Folder folder) const {
  return eng::files().read(name, folder);
}

bool TranslationLoader::createFile(const std::string& name, eng::Folder folder) const {
  return eng::files().write(name, "", folder);
}

}  // namespace tiptoe
