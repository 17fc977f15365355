/*
 * Finds the data directory, reads and writes files in it, lists it and turns map names into paths.
 * The functions share one process-wide state: the directory, a generation count, a counter for
 * temporary names and the descriptor that holds the directory lock. Code that needs the directory
 * goes through data_dir, which picks the default on first use unless set_data_dir came before.
 * Writes go to a temporary file, then a rename, then a sync of the folder; claim_data_dir takes
 * the lock before it clears temporaries that such writes left behind. Failures come back as return
 * values, some also logged, and system errors are not thrown on purpose.
 */
#include "platform/files/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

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
  // Raised in set_data_dir alone; the default that data_dir picks on first use leaves it at 0.
  uint64_t generation = 0;
  bool fail_before_rename = false;
  // Joined with the process id in temporary names, so two writes of one path by this process never
  // pick the same name.
  uint64_t temp_counter = 0;
  // The claimed data directory, locked until the process ends (or another directory is set).
  int lock_fd = -1;
};
State& state() {
  static State s;
  return s;
}

// A failure is only logged: callers carry on, and their next open or listing in the folder then
// fails by itself. A folder that already exists is no error.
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
  // The last resort depends on the working directory at the first call; the path is made absolute
  // so that a later change of directory does not move the data.
  log::warn("no home folder; keeping data in ./hingefight-data");
  return fs::absolute("hingefight-data");
}

// Reads errno as it stands, so call it before another system call can replace the cause.
std::string errno_text() { return std::strerror(errno); }

// A single write may take only part of the bytes: of 10 bytes, a first call that takes 4 moves p
// on by 4 and leaves 6 for the next turn. A call interrupted by a signal is repeated; on any other
// error errno still holds the cause for the caller.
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

// A rename or removal changes the folder, not the file, so the folder needs its own sync to make
// the change last through a power cut. This is best effort: a folder that cannot be opened is
// passed over without a word.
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

// Empty text is refused, since all_of alone would accept it.
bool all_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The time in UTC as 20261230T101502Z: sorts by date and holds no character a shell minds.
std::string utc_stamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  ::gmtime_r(&now, &tm);
  // The stamp takes 16 characters and a terminating zero, so it fits with room to spare.
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

bool ends_with(std::string_view s, std::string_view suffix) {
  // The size test comes first because the subtraction would wrap around for a suffix longer than
  // s.
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

}  // namespace

void set_data_dir(fs::path dir) {
  State& s = state();
  std::error_code ec;
  fs::path abs = fs::absolute(dir, ec);
  // If the path cannot be made absolute, it is used as given.
  s.data_dir = (ec ? dir : abs).lexically_normal();
  s.resolved = true;
  ++s.generation;
  // Closing the descriptor gives up the claim on the former directory. The new one is unclaimed
  // until claim_data_dir is called again.
  if (s.lock_fd >= 0) {
    ::close(s.lock_fd);
    s.lock_fd = -1;
  }
  make_dir(s.data_dir);
}

// The reference points into the shared state, so a later set_data_dir changes what it reads.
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
    // Strictly longer, so a file named just ".hfmap" is not listed as a level without a name.
    if (name.size() > ext.size() && ends_with(name, ext)) out.push_back(std::move(name));
  }
  // The order in which a directory is walked is unspecified; sorting makes the result repeatable.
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

namespace {

// Shared by read_file and read_user_file, which differ in whether a link at the end of the path is
// followed. With a failure record, each fault is described there and nothing is logged; without
// one, a missing file stays silent because it can be an ordinary case. On success the record is
// left as the caller passed it.
std::optional<std::string> read_impl(const fs::path& path, size_t cap, bool follow_links, ReadFailure* failure) {
  auto fail = [&](ReadFault f, std::string msg) -> std::optional<std::string> {
    if (failure) {
      failure->fault = f;
      failure->message = std::move(msg);
    } else if (f != ReadFault::Missing) {
      log::error(msg);
    }
    return std::nullopt;
  };
  // Non-blocking open: a pipe put in a file's place must not hang the game until a writer comes.
  int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (follow_links ? 0 : O_NOFOLLOW);
  int fd = ::open(path.c_str(), flags);
  if (fd < 0) {
    if (errno == ENOENT) return fail(ReadFault::Missing, path.string() + " does not exist");
    // With O_NOFOLLOW, opening a link fails with ELOOP, which is told apart here from other open
    // errors.
    if (errno == ELOOP && !follow_links) return fail(ReadFault::NotRegular, path.string() + " is a link, not a file");
    return fail(ReadFault::Unreadable, "cannot open " + path.string() + ": " + errno_text());
  }
  // Closes the descriptor on every return below, failures included.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  // Asks the open descriptor, not the path, so the checks concern the very file that is read even
  // if the path is replaced meanwhile.
  if (::fstat(fd, &st) != 0) return fail(ReadFault::Unreadable, "cannot read " + path.string() + ": " + errno_text());
  if (!S_ISREG(st.st_mode)) return fail(ReadFault::NotRegular, path.string() + " is not a regular file");
  const std::string too_large = path.string() + " is larger than " + std::to_string(cap) + " bytes; not read";
  if (static_cast<uint64_t>(st.st_size) > cap) return fail(ReadFault::TooLarge, too_large);
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::string out;
  out.reserve(static_cast<size_t>(st.st_size));
  char buf[16384];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(ReadFault::Unreadable, "cannot read " + path.string() + ": " + errno_text());
    }
    if (n == 0) break;
    // The file may grow while it is read; the cap holds whatever happens.
    if (out.size() + static_cast<size_t>(n) > cap) return fail(ReadFault::TooLarge, too_large);
    out.append(buf, static_cast<size_t>(n));
  }
  return out;
}

}  // namespace

std::optional<std::string> read_file(const fs::path& path, size_t cap, ReadFailure* failure) {
  return read_impl(path, cap, false, failure);
}

std::optional<std::string> read_user_file(const fs::path& path, size_t cap, ReadFailure& failure) {
  return read_impl(path, cap, true, &failure);
}

bool write_file_atomic(const fs::path& path, std::string_view bytes) {
  State& s = state();
  fs::path dir = path.parent_path();
  // A bare file name has an empty parent; "." lets the folder be opened for the sync at the end.
  if (dir.empty()) dir = ".";
  make_dir(dir);
  fs::path tmp = path;
  // The temporary lies in the same folder because a rename cannot cross file systems. Process 812
  // writing a.hfmap first uses a.hfmap.tmp-812-1, a form is_temporary_name must keep recognising.
  tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++s.temp_counter);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    log::error("cannot write ", path.string(), ": ", errno_text());
    return false;
  }
  // The sync comes before the rename; otherwise a crash could leave the new name on a file whose
  // content never reached the disk.
  bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
  std::string why = ok ? "" : errno_text();
  // Some file systems report a failed write only at close, so its result counts too. An earlier
  // error keeps its own message.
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
  // Links and folders are refused, as is a missing file, none of them logged.
  if (fs::symlink_status(path, ec).type() != fs::file_type::regular) return false;
  if (!fs::remove(path, ec) || ec) {
    if (ec) log::error("cannot delete ", path.string(), ": ", ec.message());
    return false;
  }
  sync_dir(path.parent_path());
  return true;
}

std::string check_writable_file(const fs::path& path) {
  const std::string cannot = "cannot write " + path.string() + ": ";
  struct stat st {};
  // Follows links, so a link to a writable regular file passes here although file_exists says no
  // to it.
  if (::stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return cannot + "not a regular file";
    if (::access(path.c_str(), W_OK) != 0) return cannot + errno_text();
    return "";
  }
  if (errno != ENOENT) return cannot + errno_text();
  // O_EXCL means that only a file made by this very call is removed below, never one that appeared
  // in the meantime.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return cannot + errno_text();
  ::close(fd);
  ::unlink(path.c_str());
  return "";
}

bool file_exists(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() == fs::file_type::regular;
}

std::string claim_data_dir() {
  State& s = state();
  const fs::path& dir = data_dir();
  const std::string cannot = "cannot use " + dir.string() + " as the data folder: ";
  std::error_code ec;
  fs::file_status st = fs::status(dir, ec);
  if (!fs::is_directory(st)) {
    if (fs::exists(st)) return cannot + "it is not a folder";
    return cannot + "it cannot be created";
  }
  if (::access(dir.c_str(), W_OK | X_OK) != 0) return cannot + "cannot write in it (" + errno_text() + ")";
  // A repeated call skips the locking: flock ties a lock to one open of the folder, so a second
  // open in this same process would collide with the lock already held.
  if (s.lock_fd < 0) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return cannot + errno_text();
    // The lock goes with the process: a game killed at any moment leaves no stale lock behind.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      // Saved first, as close may overwrite errno.
      const int e = errno;
      ::close(fd);
      if (e == EWOULDBLOCK)
        return "another copy of the game is using the data folder " + dir.string() + "; close it first (nothing was changed)";
      return cannot + std::strerror(e);
    }
    s.lock_fd = fd;
  }
  // Must follow the lock, or it could delete a temporary that another running game is still
  // writing.
  int removed = remove_leftover_temporaries(dir) + remove_leftover_temporaries(dir / kLevelFolder);
  if (removed > 0) log::info("removed ", removed, " temporary files left by interrupted saves");
  return "";
}

// For "a.hfmap.tmp-812-3" the marker is found at 7, the rest is "812-3", and both sides of the
// dash are digits. "a.tmp-812" passes as well; "a.tmp-812-" fails on its empty last part, and
// ".tmp-812" because nothing stands before the marker.
bool is_temporary_name(std::string_view name) {
  size_t at = name.rfind(".tmp-");
  if (at == std::string_view::npos || at == 0) return false;
  std::string_view rest = name.substr(at + 5);
  size_t dash = rest.find('-');
  if (dash == std::string_view::npos) return all_digits(rest);
  return all_digits(rest.substr(0, dash)) && all_digits(rest.substr(dash + 1));
}

int remove_leftover_temporaries(const fs::path& dir) {
  int removed = 0;
  std::error_code ec;
  fs::directory_iterator it(dir, ec), end;
  if (ec) return 0;
  std::vector<fs::path> doomed;  // removed after the walk, not while it runs
  for (; it != end; it.increment(ec)) {
    if (ec) break;
    std::error_code sec;
    if (it->symlink_status(sec).type() != fs::file_type::regular || sec) continue;
    if (is_temporary_name(it->path().filename().string())) doomed.push_back(it->path());
  }
  for (auto& p : doomed)
    if (fs::remove(p, ec)) ++removed;
  if (removed > 0) sync_dir(dir);
  return removed;
}

std::optional<fs::path> keep_aside(const fs::path& path, std::string_view reason, bool move) {
  std::string base = path.string();
  base.append(".").append(reason).append("-").append(utc_stamp());
  for (int n = 1; n <= 1000; ++n) {
    std::string name = base;
    if (n > 1) name.append("-").append(std::to_string(n));
    const fs::path target(name);
    std::error_code ec;
    // Anything but a clear "not found" counts as taken, including a dangling link or a name that
    // cannot be checked.
    if (fs::symlink_status(target, ec).type() != fs::file_type::not_found) continue;
    // With move false both names lead to the same file. A later write_file_atomic renames a new
    // file over path, so the kept name still holds the old content.
    int r = move ? ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE)
                 : ::link(path.c_str(), target.c_str());
    // The name was taken after the check above; try the next number.
    if (r != 0 && errno == EEXIST) continue;
    if (r != 0 && move && errno == EINVAL) r = ::rename(path.c_str(), target.c_str());  // no RENAME_NOREPLACE here
    // Without a source there is nothing to copy, so ENOENT goes straight to the error.
    if (r != 0 && !move && errno != ENOENT) {
      // A folder that cannot hold a second link still takes a copy; copy_file never replaces.
      r = fs::copy_file(path, target, ec) ? 0 : -1;
      // Puts the copy's error where errno_text looks for it.
      if (r != 0) errno = ec.value();
    }
    if (r != 0) {
      log::error("cannot keep ", path.string(), " aside as ", target.filename().string(), ": ", errno_text());
      return std::nullopt;
    }
    sync_dir(path.parent_path());
    return target;
  }
  log::error("cannot keep ", path.string(), " aside: too many copies already");
  return std::nullopt;
}

bool valid_map_name(std::string_view name) {
  // The length is in bytes. Dots, slashes and non-ASCII bytes are all refused by name_char_ok, so
  // a valid name cannot be "..".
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
  // A trailing slash would leave an empty last part, and the parent comparison below would then
  // fail for every name. The root "/" has no file name either and is kept as it is.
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
  // "Arena 1" becomes "Arena 1.hfmap" in the level folder. The result is also empty when that
  // entry is a link, which child_path refuses.
  return child_path(level_dir(), std::string(map_name) + std::string(kLevelExtension));
}

namespace testing {
// Stays in force for every later write until it is called with false.
void set_fail_before_rename(bool fail) { state().fail_before_rename = fail; }
}  // namespace testing

}  // namespace hf::files
