#pragma once
// The resource folder (read only) and the documents folder (saves).
//
// Every path handed in is relative to one of the two folders. Save names and picture paths come
// from data, so absolute paths and ".." components are refused (with a log line): the call then
// gives nothing / false.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Engine.h"

namespace eng {

enum class Folder { Resource, Documents };

class Files {
 public:
  explicit Files(Engine& engine);
  // Folders: from the engine config, else the built resource folder and the user's data folder
  // for the game ($XDG_DATA_HOME/tiptoe or ~/.local/share/tiptoe, created on demand).
  std::string resourceDir() const { return resourceDir_; }
  std::string documentsDir() const { return documentsDir_; }
  void setDocumentsDir(const std::string& dir);
  void setResourceDir(const std::string& dir);

  // True when `relative` is a path the folders accept (not empty, not absolute, no "..").
  static bool acceptable(const std::string& relative);

  // Full path for a relative path in a folder; empty when the path is refused.
  std::string path(const std::string& relative, Folder folder = Folder::Resource) const;
  bool exists(const std::string& relative, Folder folder = Folder::Resource) const;
  // The whole file, byte for byte.
  std::optional<std::string> read(const std::string& relative, Folder folder = Folder::Resource) const;
  // The file's lines without their "\n" or "\r\n"; a final line break adds no empty line.
  std::optional<std::vector<std::string>> readLines(const std::string& relative,
                                                    Folder folder = Folder::Resource) const;
  // Atomic: written to a temporary file in the same folder, flushed to disk, then renamed over
  // the old one. Returns false (and leaves any old file untouched) on failure. Missing parent
  // folders inside the documents folder are made. The resource folder is never written.
  bool write(const std::string& relative, const std::string& bytes, Folder folder = Folder::Documents);
  bool remove(const std::string& relative, Folder folder = Folder::Documents);
  bool rename(const std::string& from, const std::string& to, Folder folder = Folder::Documents);

  // Test hook: when set, called between writing the temporary file and the rename; returning
  // false simulates a crash there (the rename is skipped and write() fails; the temporary file
  // is left behind as a crash would leave it).
  std::function<bool(const std::string& tmpPath)> beforeRename;

 private:
  std::string resolve(const std::string& relative, Folder folder, const char* what) const;
  std::string resourceDir_, documentsDir_;
};

inline Files& files() { return Engine::current().service<Files>(); }

}  // namespace eng
