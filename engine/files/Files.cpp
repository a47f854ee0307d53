#include "files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {
namespace fs = std::filesystem;

namespace {
std::string defaultDocumentsDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return (fs::path(xdg) / "tiptoe").string();
  const char* home = std::getenv("HOME");
  if (home && *home) return (fs::path(home) / ".local" / "share" / "tiptoe").string();
  return (fs::temp_directory_path() / "tiptoe").string();
}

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
  if (relative.empty() || relative.find('\0') != std::string::npos) return false;
  fs::path p(relative);
  if (p.is_absolute() || p.has_root_path()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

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

bool Files::exists(const std::string& relative, Folder folder) const {
  std::string p = resolve(relative, folder, "exists");
  std::error_code ec;
  return !p.empty() && fs::exists(p, ec);
}

std::optional<std::string> Files::read(const std::string& relative, Folder folder) const {
  std::string p = resolve(relative, folder, "read");
  if (p.empty()) return std::nullopt;
  std::error_code ec;
  if (fs::is_directory(p, ec)) return std::nullopt;
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(out).str();
}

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
  if (fs::is_directory(target, ec)) {
    log("files: write failed, \"" + relative + "\" is a folder");
    return false;
  }

  std::string tmpl = (dir / ("." + fs::path(target).filename().string() + ".tmp-XXXXXX")).string();
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) {
    log("files: write failed for \"" + relative + "\": " + std::strerror(errno));
    return false;
  }
  ::fchmod(fd, 0644);
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  int err = errno;
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    ::unlink(tmpl.c_str());
    log("files: write failed for \"" + relative + "\": " + std::strerror(err));
    return false;
  }
  if (beforeRename && !beforeRename(tmpl)) return false;
  if (::rename(tmpl.c_str(), target.c_str()) != 0) {
    err = errno;
    ::unlink(tmpl.c_str());
    log("files: write failed for \"" + relative + "\": " + std::strerror(err));
    return false;
  }
  syncFolder(dir);
  return true;
}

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
