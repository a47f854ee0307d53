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

// What came of reading a file. Only regular files are opened (a pipe or a device in place of a
// file would block or never end), and never more than a limit.
struct FileRead {
  enum class Status {
    Ok,
    Missing,     // nothing at the path (or the path was refused)
    NotAFile,    // a folder, a pipe, a device
    Unreadable,  // there, but it cannot be opened or read (`error` says why)
    TooLarge,    // longer than the limit asked for
  };
  Status status = Status::Missing;
  std::string bytes;  // the whole file when Ok
  std::string error;  // the system's reason when not Ok
  bool ok() const { return status == Status::Ok; }
};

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
  // Far more than any file of the game; a longer one is not read.
  static constexpr size_t kMaxReadBytes = size_t{256} << 20;
  // The whole file, byte for byte; nothing when readFile gives anything but Ok.
  std::optional<std::string> read(const std::string& relative, Folder folder = Folder::Resource) const;
  FileRead readFile(const std::string& relative, Folder folder = Folder::Resource,
                    size_t maxBytes = kMaxReadBytes) const;
  // The file's lines without their "\n" or "\r\n"; a final line break adds no empty line.
  std::optional<std::vector<std::string>> readLines(const std::string& relative,
                                                    Folder folder = Folder::Resource) const;
  // Atomic: written to a temporary file in the same folder, flushed to disk, then renamed over
  // the old one. Returns false (and leaves any old file untouched) on failure. Missing parent
  // folders inside the documents folder are made. The resource folder is never written.
  bool write(const std::string& relative, const std::string& bytes, Folder folder = Folder::Documents);
  bool remove(const std::string& relative, Folder folder = Folder::Documents);
  bool rename(const std::string& from, const std::string& to, Folder folder = Folder::Documents);

  // Keeps a file aside in the documents folder under the first free name of
  // "<relative><suffix>", "<relative><suffix>.2", "<relative><suffix>.3", ... (never over an
  // earlier one): moved there, or copied byte for byte. Gives the name used, or empty (with a
  // log line) when it could not be done; the file itself is then left as it was.
  std::string moveAside(const std::string& relative, const std::string& suffix);
  std::string copyAside(const std::string& relative, const std::string& suffix);
  // Removes the temporary files (".<name>.tmp-XXXXXX") that a write interrupted by a crash
  // left in the documents folder; gives how many went. One that a write still holds (of a
  // second copy of the game on the same folder) is left alone.
  int removeStaleTemporaries();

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
