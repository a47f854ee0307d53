#pragma once
// The resource folder (read only) and the documents folder (saves).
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
  // for the game (created on demand).
  std::string resourceDir() const { return resourceDir_; }
  std::string documentsDir() const { return documentsDir_; }
  void setDocumentsDir(const std::string& dir);
  void setResourceDir(const std::string& dir);

  // Full path for a relative path in a folder.
  std::string path(const std::string& relative, Folder folder = Folder::Resource) const;
  bool exists(const std::string& relative, Folder folder = Folder::Resource) const;
  std::optional<std::string> read(const std::string& relative, Folder folder = Folder::Resource) const;
  std::optional<std::vector<std::string>> readLines(const std::string& relative,
                                                    Folder folder = Folder::Resource) const;
  // Atomic: written to a temporary file in the same folder, flushed, then renamed over the old
  // one. Returns false (and leaves any old file untouched) on failure.
  bool write(const std::string& relative, const std::string& bytes, Folder folder = Folder::Documents);
  bool remove(const std::string& relative, Folder folder = Folder::Documents);
  bool rename(const std::string& from, const std::string& to, Folder folder = Folder::Documents);

  // Test hook: when set, called between writing the temporary file and the rename; returning
  // false simulates a crash there (the rename is skipped and write() fails).
  std::function<bool(const std::string& tmpPath)> beforeRename;

 private:
  std::string resourceDir_, documentsDir_;
};

inline Files& files() { return Engine::current().service<Files>(); }

}  // namespace eng
