#include "platform/files/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/engine/log.h"

namespace fs = std::filesystem;

namespace hf::files {

namespace {

struct State {
  fs::path data_dir;
  bool resolved = false;
  uint64_t generation = 0;
  bool fail_before_rename = false;
  uint64_t temp_counter = 0;
};
State& state() {
  static State s;
  return s;
}

void make_dir(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) log::error("cannot create folder ", dir.string(), ": ", ec.message());
}

fs::path default_data_dir() {
  // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return fs::path(xdg) / "hingefight";
  if (const char* home = std::getenv("HOME"); home && home[0] == '/')
    return fs::path(home) / ".local" / "share" / "hingefight";
  log::warn("no home folder; keeping data in ./hingefight-data");
  return fs::absolute("hingefight-data");
}

std::string errno_text() { return std::strerror(errno); }

bool write_all(int fd, std::string_view bytes) {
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

void sync_dir(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool name_char_ok(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '_' ||
         c == '-';
}

bool ends_with(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

}  // namespace

void set_data_dir(fs::path dir) {
  State& s = state();
  std::error_code ec;
  fs::path abs = fs::absolute(dir, ec);
  s.data_dir = (ec ? dir : abs).lexically_normal();
  s.resolved = true;
  ++s.generation;
  make_dir(s.data_dir);
}

const fs::path& data_dir() {
  State& s = state();
  if (!s.resolved) {
    s.data_dir = default_data_dir().lexically_normal();
    s.resolved = true;
    make_dir(s.data_dir);
  }
  return s.data_dir;
}

uint64_t data_dir_generation() { return state().generation; }

fs::path level_dir() {
  fs::path dir = data_dir() / kLevelFolder;
  make_dir(dir);
  return dir;
}

std::vector<std::string> list_files(const fs::path& dir, std::string_view ext) {
  std::vector<std::string> out;
  std::error_code ec;
  fs::directory_iterator it(dir, ec), end;
  if (ec) return out;
  for (; it != end; it.increment(ec)) {
    if (ec) break;
    // symlink_status: a link is never listed, even one that points at a regular file.
    std::error_code sec;
    if (it->symlink_status(sec).type() != fs::file_type::regular || sec) continue;
    std::string name = it->path().filename().string();
    if (name.size() > ext.size() && ends_with(name, ext)) out.push_back(std::move(name));
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> list_levels() {
  std::vector<std::string> names;
  for (auto& file : list_files(level_dir(), kLevelExtension)) {
    std::string stem = file.substr(0, file.size() - kLevelExtension.size());
    if (valid_map_name(stem)) names.push_back(std::move(stem));
  }
  return names;  // already in order: the extension is the same on every name
}

std::optional<std::string> read_file(const fs::path& path, size_t cap) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    if (errno != ENOENT) log::error("cannot open ", path.string(), ": ", errno_text());
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    log::error(path.string(), " is not a regular file");
    ::close(fd);
    return std::nullopt;
  }
  if (static_cast<uint64_t>(st.st_size) > cap) {
    log::error(path.string(), " is larger than ", cap, " bytes; not read");
    ::close(fd);
    return std::nullopt;
  }
  std::string out;
  out.reserve(static_cast<size_t>(st.st_size));
  char buf[16384];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      log::error("cannot read ", path.string(), ": ", errno_text());
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    // The file may grow while it is read; the cap holds whatever happens.
    if (out.size() + static_cast<size_t>(n) > cap) {
      log::error(path.string(), " is larger than ", cap, " bytes; not read");
      ::close(fd);
      return std::nullopt;
    }
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return out;
}

bool write_file_atomic(const fs::path& path, std::string_view bytes) {
  State& s = state();
  fs::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  make_dir(dir);
  fs::path tmp = path;
  tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++s.temp_counter);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    log::error("cannot write ", path.string(), ": ", errno_text());
    return false;
  }
  bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
  std::string why = ok ? "" : errno_text();
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = errno_text();
  }
  if (ok && s.fail_before_rename) {
    log::error("write of ", path.string(), " stopped before the rename (test)");
    return false;
  }
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
    ok = false;
    why = errno_text();
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    log::error("cannot write ", path.string(), ": ", why, "; the old file is kept");
    return false;
  }
  sync_dir(dir);
  return true;
}

bool delete_file(const fs::path& path) {
  std::error_code ec;
  if (fs::symlink_status(path, ec).type() != fs::file_type::regular) return false;
  if (!fs::remove(path, ec) || ec) {
    if (ec) log::error("cannot delete ", path.string(), ": ", ec.message());
    return false;
  }
  sync_dir(path.parent_path());
  return true;
}

bool file_exists(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() == fs::file_type::regular;
}

bool valid_map_name(std::string_view name) {
  if (name.empty() || name.size() > kMaxMapNameLength) return false;
  return std::all_of(name.begin(), name.end(), name_char_ok);
}

std::optional<fs::path> child_path(const fs::path& dir, std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos)
    return std::nullopt;
  std::error_code ec;
  fs::path base = fs::absolute(dir, ec).lexically_normal();
  if (ec) return std::nullopt;
  if (!base.has_filename() && base != base.root_path()) base = base.parent_path();  // "a/b/" -> "a/b"
  const fs::path leaf(std::string{name});
  fs::path p = (base / leaf).lexically_normal();
  // Proof that the path lies inside dir: its parent is dir itself and it names one entry.
  if (p.parent_path() != base || p.filename() != leaf) return std::nullopt;
  if (fs::symlink_status(p, ec).type() == fs::file_type::symlink) {
    log::warn("refusing ", p.string(), ": a link");
    return std::nullopt;
  }
  return p;
}

std::optional<fs::path> level_path(std::string_view map_name) {
  if (!valid_map_name(map_name)) return std::nullopt;
  return child_path(level_dir(), std::string(map_name) + std::string(kLevelExtension));
}

namespace testing {
void set_fail_before_rename(bool fail) { state().fail_before_rename = fail; }
}  // namespace testing

}  // namespace hf::files
