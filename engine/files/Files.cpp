/*
 * Maps relative names onto two base folders and does the file work there with POSIX calls,
 * reporting failures as values and log lines. Each name goes through resolve, whose empty result
 * means refused, so callers test for that before touching the disk. Saves are built in a locked
 * temporary file and renamed into place, and the start-up cleaning uses the same lock to tell a
 * live save from a leftover. Aside copies claim their name in the system call that creates it, so
 * nothing existing is overwritten.
 */
#include "files/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {
namespace fs = std::filesystem;

namespace {
// A relative or empty XDG_DATA_HOME is passed over in favour of HOME, and without HOME the
// system's temporary folder serves. Nothing is created here; write() makes the folders when it
// needs them.
std::string defaultDocumentsDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return (fs::path(xdg) / "tiptoe").string();
  const char* home = std::getenv("HOME");
  if (home && *home) return (fs::path(home) / ".local" / "share" / "tiptoe").string();
  return (fs::temp_directory_path() / "tiptoe").string();
}

// write() may take only part of the bytes, so the loop goes on from where it stopped, and a
// signal's interruption is retried. On false, errno still holds the reason for the caller to log.
bool writeAll(int fd, const std::string& bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// A rename that fails with EEXIST instead of replacing an existing target.
bool renameNoReplace(const std::string& from, const std::string& to, int& err) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  err = errno;
  // Only these two codes mean that the flag is unsupported; any other failure, EEXIST included, is
  // the real answer and goes back to the caller.
  if (err != EINVAL && err != ENOSYS) return false;
  // A file system without RENAME_NOREPLACE: a hard link fails the same way when the name is taken.
  if (::link(from.c_str(), to.c_str()) != 0) {
    err = errno;
    return false;
  }
  ::unlink(from.c_str());
  return true;
}

// Whether `name` is one of the temporary names write() makes: ".<name>.tmp-XXXXXX".
bool isTemporaryName(const std::string& name) {
  constexpr size_t kTail = 11;  // ".tmp-" and six characters
  // At least a dot, one character of the name and the tail: ".a.tmp-Ab12Cd" has 13 characters and
  // is the shortest that passes.
  if (name.size() < 2 + kTail || name[0] != '.') return false;
  if (name.compare(name.size() - kTail, 5, ".tmp-") != 0) return false;
  for (size_t i = name.size() - 6; i < name.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    if (!std::isalnum(c)) return false;
  }
  return true;
}

// Takes the lock that marks a temporary file as being written; false when another holds it
// or the file is already gone from the folder. A folder without locks writes unlocked.
bool lockedAndLinked(int fd) {
  // Only a lock held elsewhere counts as failure; any other flock error falls through to the link
  // check.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
  struct stat st {};
  // A link count of zero means that the name was unlinked after the open: bytes written here could
  // no longer be renamed into place.
  return ::fstat(fd, &st) == 0 && st.st_nlink > 0;
}

// Removes a crash's temporary file; one another running copy of the game holds locked is
// being written and is left alone.
bool removeUnlessLocked(const fs::path& p) {
  // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps a pipe of that name from stalling the
  // open.
  int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  // The unlink happens while the lock is held, so a writer that gets the lock afterwards sees a
  // link count of zero and starts again under a fresh name.
  bool removed = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(p.c_str()) == 0;
  ::close(fd);
  return removed;
}

// A rename lives in the folder's own data, so flushing the file alone would not keep it through a
// power cut. Failure is ignored, as the file is already in place.
void syncFolder(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}
}  // namespace

Files::Files(Engine& engine) {
  const auto& c = engine.config();
  resourceDir_ = c.resourceDir.empty() ? std::string(TIPTOE_RESOURCE_DIR) : c.resourceDir;
  documentsDir_ = c.documentsDir.empty() ? defaultDocumentsDir() : c.documentsDir;
}

void Files::setDocumentsDir(const std::string& dir) { documentsDir_ = dir; }
void Files::setResourceDir(const std::string& dir) { resourceDir_ = dir; }

bool Files::acceptable(const std::string& relative) {
  // A NUL byte would cut the path short at c_str(), so the name checked and the name opened would
  // differ.
  if (relative.empty() || relative.find('\0') != std::string::npos) return false;
  fs::path p(relative);
  if (p.is_absolute() || p.has_root_path()) return false;
  // Whole components are compared: "a..b" passes, while "a/../b" is refused even though it would
  // stay inside the folder.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

// `what` only names the operation in the log line.
std::string Files::resolve(const std::string& relative, Folder folder, const char* what) const {
  if (!acceptable(relative)) {
    log(std::string("files: ") + what + " refused path \"" + relative + "\"");
    return {};
  }
  const std::string& base = folder == Folder::Resource ? resourceDir_ : documentsDir_;
  return (fs::path(base) / relative).string();
}

std::string Files::path(const std::string& relative, Folder folder) const {
  return resolve(relative, folder, "path");
}

// A folder counts as existing too, and an error while looking counts as absent.
bool Files::exists(const std::string& relative, Folder folder) const {
  std::string p = resolve(relative, folder, "exists");
  std::error_code ec;
  return !p.empty() && fs::exists(p, ec);
}

std::optional<std::string> Files::read(const std::string& relative, Folder folder) const {
  FileRead r = readFile(relative, folder);
  if (!r.ok()) return std::nullopt;
  return std::move(r.bytes);
}

// The checks go from cheap to costly: path, open, kind, size, then bytes. The result starts as
// Missing, which is what a refused path gives back. bytes is filled only at the very end, so a
// failed read never hands out part of a file.
FileRead Files::readFile(const std::string& relative, Folder folder, size_t maxBytes) const {
  FileRead r;
  std::string p = resolve(relative, folder, "read");
  if (p.empty()) return r;
  // Non-blocking, so that opening a pipe cannot wait for a writer; it is refused below.
  int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    int err = errno;
    // ENOTDIR means that a parent in the path is a file, so nothing can exist below it.
    r.status = err == ENOENT || err == ENOTDIR ? FileRead::Status::Missing : FileRead::Status::Unreadable;
    r.error = std::strerror(err);
    return r;
  }
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};
  // Asked of the open descriptor and not of the path, so the answer is about the very file that is
  // read below, even if the name is replaced meanwhile.
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    r.status = FileRead::Status::Unreadable;
    r.error = std::strerror(errno);
    return r;
  }
  if (!S_ISREG(st.st_mode)) {
    r.status = FileRead::Status::NotAFile;
    r.error = S_ISDIR(st.st_mode) ? "a folder" : "not a regular file";
    return r;
  }
  if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > maxBytes) {
    r.status = FileRead::Status::TooLarge;
    r.error = std::to_string(st.st_size) + " bytes";
    return r;
  }
  std::string bytes;
  bytes.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      r.status = FileRead::Status::Unreadable;
      r.error = std::strerror(errno);
      return r;
    }
    if (n == 0) break;
    // A file that grows while it is read stops at the limit all the same.
    if (bytes.size() + static_cast<size_t>(n) > maxBytes) {
      r.status = FileRead::Status::TooLarge;
      r.error = "more than " + std::to_string(maxBytes) + " bytes";
      return r;
    }
    bytes.append(buf, static_cast<size_t>(n));
  }
  r.status = FileRead::Status::Ok;
  r.bytes = std::move(bytes);
  return r;
}

// "a\r\n\nb\n" gives "a", "" and "b": the blank line counts, the final break does not. An empty
// file gives an empty list, which differs from the nothing of a failed read.
std::optional<std::vector<std::string>> Files::readLines(const std::string& relative,
                                                         Folder folder) const {
  auto text = read(relative, folder);
  if (!text) return std::nullopt;
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text->size()) {
    size_t nl = text->find('\n', start);
    size_t end = nl == std::string::npos ? text->size() : nl;
    size_t len = end - start;
    if (len > 0 && (*text)[end - 1] == '\r') --len;
    lines.emplace_back(*text, start, len);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

// The order matters: bytes written, file flushed, then renamed, then the folder flushed. Renaming
// before the flush could leave an empty or partial save after a power cut.
bool Files::write(const std::string& relative, const std::string& bytes, Folder folder) {
  if (folder == Folder::Resource) {
    log("files: write refused in the resource folder \"" + relative + "\"");
    return false;
  }
  std::string target = resolve(relative, folder, "write");
  if (target.empty()) return false;
  fs::path dir = fs::path(target).parent_path();
  std::error_code ec;
  fs::create_directories(dir, ec);
  // Checked before the temporary file is made, so that a doomed write leaves nothing to clear up.
  if (fs::is_directory(target, ec)) {
    log("files: write failed, \"" + relative + "\" is a folder");
    return false;
  }

  // The temporary file stays locked while it is written and renamed, so that a second copy
  // of the game starting on the same folder does not take it for a crash's leftover.
  std::string tmpl;
  int fd = -1;
  for (int attempt = 0; attempt < 3 && fd < 0; ++attempt) {
    // mkstemp overwrites the six X's in place, so each attempt needs the template built anew.
    tmpl = (dir / ("." + fs::path(target).filename().string() + ".tmp-XXXXXX")).string();
    fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
      log("files: write failed for \"" + relative + "\": " + std::strerror(errno));
      return false;
    }
    if (!lockedAndLinked(fd)) {
      // Another copy's cleaning removed it between its making and its lock: a fresh name.
      ::close(fd);
      fd = -1;
    }
  }
  if (fd < 0) {
    log("files: write failed for \"" + relative + "\": its temporary file was removed");
    return false;
  }
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }  // after the rename: the bytes were flushed by fsync
  } closer{fd};
  ::fchmod(fd, 0644);
  if (!(writeAll(fd, bytes) && ::fsync(fd) == 0)) {
    // Saved first, as the unlink may change errno.
    int err = errno;
    ::unlink(tmpl.c_str());
    log("files: write failed for \"" + relative + "\": " + std::strerror(err));
    return false;
  }
  if (beforeRename && !beforeRename(tmpl)) return false;
  if (::rename(tmpl.c_str(), target.c_str()) != 0) {
    int err = errno;
    ::unlink(tmpl.c_str());
    log("files: write failed for \"" + relative + "\": " + std::strerror(err));
    return false;
  }
  syncFolder(dir);
  return true;
}

// unlink takes files only, so a folder fails here and is logged.
bool Files::remove(const std::string& relative, Folder folder) {
  if (folder == Folder::Resource) {
    log("files: remove refused in the resource folder \"" + relative + "\"");
    return false;
  }
  std::string p = resolve(relative, folder, "remove");
  if (p.empty()) return false;
  if (::unlink(p.c_str()) != 0) {
    log("files: remove failed for \"" + relative + "\": " + std::strerror(errno));
    return false;
  }
  return true;
}

// Replaces an existing file at `to`, unlike moveAside. Both names are resolved before anything is
// made on disk.
bool Files::rename(const std::string& from, const std::string& to, Folder folder) {
  if (folder == Folder::Resource) {
    log("files: rename refused in the resource folder \"" + from + "\"");
    return false;
  }
  std::string a = resolve(from, folder, "rename");
  std::string b = resolve(to, folder, "rename");
  if (a.empty() || b.empty()) return false;
  std::error_code ec;
  fs::create_directories(fs::path(b).parent_path(), ec);
  if (::rename(a.c_str(), b.c_str()) != 0) {
    log("files: rename failed for \"" + from + "\": " + std::strerror(errno));
    return false;
  }
  return true;
}

}  // namespace eng

namespace eng {

namespace {
// Bounds the search, so that a folder full of earlier copies ends in a log line.
constexpr int kMaxAsideCopies = 1000;

// For "save.json" and ".bad": 1 gives "save.json.bad", 2 gives "save.json.bad.2".
std::string asideName(const std::string& relative, const std::string& suffix, int n) {
  return n == 1 ? relative + suffix : relative + suffix + "." + std::to_string(n);
}
}  // namespace

// The rename itself tests whether the name is free; looking first and renaming later would let
// another process take the name in between.
std::string Files::moveAside(const std::string& relative, const std::string& suffix) {
  std::string from = resolve(relative, Folder::Documents, "move aside");
  if (from.empty()) return {};
  int err = 0;
  for (int n = 1; n <= kMaxAsideCopies; ++n) {
    std::string name = asideName(relative, suffix, n);
    std::string to = resolve(name, Folder::Documents, "move aside");
    if (to.empty()) return {};
    if (renameNoReplace(from, to, err)) {
      syncFolder(fs::path(to).parent_path());
      return name;
    }
    // Only a taken name is worth another number; other errors, such as a missing source, end the
    // search.
    if (err != EEXIST) break;
  }
  log("files: could not move \"" + relative + "\" aside: " + (err == EEXIST ? "no free name" : std::strerror(err)));
  return {};
}

std::string Files::copyAside(const std::string& relative, const std::string& suffix) {
  FileRead original = readFile(relative, Folder::Documents);
  if (!original.ok()) {
    log("files: could not copy \"" + relative + "\" aside: " + (original.error.empty() ? "missing" : original.error));
    return {};
  }
  // The close may change errno, so err is taken again right after the write and flush below.
  int err = EEXIST;
  for (int n = 1; n <= kMaxAsideCopies; ++n) {
    std::string name = asideName(relative, suffix, n);
    std::string to = resolve(name, Folder::Documents, "copy aside");
    if (to.empty()) return {};
    // O_EXCL makes the open fail when the name is taken, so an earlier copy is never truncated.
    int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
      err = errno;
      if (err == EEXIST) continue;
      break;
    }
    bool ok = writeAll(fd, original.bytes) && ::fsync(fd) == 0;
    err = errno;
    // The close runs whatever came before, and its own failure spoils the copy too.
    ok = ::close(fd) == 0 && ok;
    if (ok) {
      syncFolder(fs::path(to).parent_path());
      return name;
    }
    ::unlink(to.c_str());
    break;
  }
  log("files: could not copy \"" + relative + "\" aside: " + (err == EEXIST ? "no free name" : std::strerror(err)));
  return {};
}

// A missing documents folder sets `ec`, so the loop does not run and the result is 0.
int Files::removeStaleTemporaries() {
  std::error_code ec;
  int removed = 0;
  fs::directory_iterator it(documentsDir_, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (!isTemporaryName(p.filename().string())) continue;
    std::error_code typeEc;
    // symlink_status looks at the link itself, so a link that points to a file is skipped.
    if (!fs::is_regular_file(fs::symlink_status(p, typeEc))) continue;
    if (removeUnlessLocked(p)) ++removed;
  }
  if (removed > 0)
    log("files: removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
        " left by an interrupted save");
  return removed;
}

}  // namespace eng
