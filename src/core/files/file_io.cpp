#include "core/files/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <random>

namespace tev {

namespace {

namespace fs = std::filesystem;

std::string failure(const std::string& path, int err) {
  return "Could not write \"" + path + "\": " + std::strerror(err) + ".";
}

// The file a path names, its symbolic links followed (a link may name another, relative to its
// own folder), so that a save replaces the file and leaves the links. Empty after too many links.
fs::path linkTarget(const fs::path& path) {
  fs::path p = path;
  for (int links = 0; links < 40; ++links) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) {
      return p;
    }
    const fs::path next = fs::read_symlink(p, ec);
    if (ec) {
      return p;
    }
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  return {};
}

// Writes and closes `f`, bringing the bytes to the disk first when `sync` is given; returns 0 or
// the system's error number.
int writeAndClose(std::FILE* f, std::string_view bytes, const std::function<int(int)>* sync) {
  errno = 0;
  int err = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fflush(f) != 0 ||
      (sync != nullptr && (*sync)(fileno(f)) != 0)) {
    err = errno != 0 ? errno : EIO;
  }
  if (std::fclose(f) != 0 && err == 0) {
    err = errno != 0 ? errno : EIO;
  }
  return err;
}

// Creates a new file beside `target` that no other file or link stood at ("x": exclusive), with
// the permissions `target` has, if it exists. Sets `temp` to its name.
std::FILE* createTemporaryBeside(const fs::path& target, const fs::file_status& targetStatus,
                                 fs::path& temp, int& err) {
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    // The name is cut short so that a target whose name is near the system's limit can still be
    // written.
    temp = target.parent_path() / ("." + target.filename().string().substr(0, 200) + ".tmp" +
                                   std::to_string(rd() % 1000000));
    errno = 0;
    std::FILE* f = std::fopen(temp.c_str(), "wbx");
    if (f != nullptr) {
      if (fs::exists(targetStatus)) {
        std::error_code ec;
        fs::permissions(temp, targetStatus.permissions(), fs::perm_options::replace, ec);
      }
      return f;
    }
    err = errno;
    if (err != EEXIST) {
      return nullptr;
    }
  }
  return nullptr;
}

// A file its owner has marked read-only (no write bit at all, which binds even an administrator),
// or one this user may not write: a save must not replace it through the folder.
bool isReadOnly(const fs::path& target, const fs::file_status& status) {
  if (!fs::is_regular_file(status)) {
    return false;
  }
  constexpr fs::perms kWrite =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  return (status.permissions() & kWrite) == fs::perms::none ||
         (::access(target.c_str(), W_OK) != 0 && errno == EACCES);
}

// Brings the folder's entry of a renamed file to the disk; returns 0 or the system's error number.
// A file system that cannot sync a folder (EINVAL) keeps its entries by other means.
int syncFolder(const fs::path& target, const std::function<int(int)>& sync) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    return errno;
  }
  errno = 0;
  int err = sync(fd) == 0 ? 0 : (errno != 0 ? errno : EIO);
  ::close(fd);
  return err == EINVAL ? 0 : err;
}

}  // namespace

std::optional<std::string> readWholeFile(const std::string& path, std::size_t largest,
                                         std::string& error) {
  // Without a writer, a pipe would block a plain open for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = "Could not open \"" + path + "\": " + std::strerror(errno) + ".";
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    error = "Could not open \"" + path + "\": " + std::strerror(err) + ".";
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    error = "Could not open \"" + path + "\": it is not a file but " +
            (S_ISDIR(st.st_mode) ? "a folder." : "a device or a pipe.");
    return std::nullopt;
  }
  const auto size = static_cast<std::size_t>(st.st_size);
  const auto tooLarge = [&](std::size_t seen) {
    error = "Could not read \"" + path + "\": it is " + std::to_string(seen) +
            " bytes long, but a file of this kind is at most " + std::to_string(largest) +
            " bytes.";
  };
  if (size > largest) {
    ::close(fd);
    tooLarge(size);
    return std::nullopt;
  }
  std::string bytes;
  int err = 0;
  try {
    bytes.reserve(size);
    char buf[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) {
        continue;
      }
      if (n <= 0) {
        err = n < 0 ? errno : 0;
        break;
      }
      bytes.append(buf, static_cast<std::size_t>(n));
      // A file that grows while it is read is held to the same bound.
      if (bytes.size() > largest) {
        ::close(fd);
        tooLarge(bytes.size());
        return std::nullopt;
      }
    }
  } catch (const std::bad_alloc&) {
    err = ENOMEM;
  }
  ::close(fd);
  if (err != 0) {
    bytes = {};
    error = "Could not read \"" + path + "\": " + std::strerror(err) + ".";
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view bytes) {
  return detail::writeFileAtomically(path, bytes, detail::systemSaveCalls());
}

namespace detail {

SaveCalls systemSaveCalls() {
  return {::fsync, std::rename};
}

std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view bytes,
                                               const SaveCalls& calls) {
  const fs::path target = linkTarget(path);
  if (target.empty()) {
    return failure(path, ELOOP);
  }
  // A path the system refuses is reported by the write below, never thrown.
  std::error_code ec;
  const fs::file_status status = fs::status(target, ec);
  if (fs::is_directory(status)) {
    return failure(path, EISDIR);
  }
  // A device or a pipe is no file to replace: it takes the bytes itself.
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    std::FILE* f = std::fopen(target.c_str(), "wb");
    if (f == nullptr) {
      return failure(path, errno);
    }
    const int err = writeAndClose(f, bytes, nullptr);
    return err == 0 ? std::nullopt : std::optional(failure(path, err));
  }
  if (isReadOnly(target, status)) {
    return "Could not write \"" + path + "\": the file is read-only.";
  }
  fs::path temp;
  int err = 0;
  std::FILE* f = createTemporaryBeside(target, status, temp, err);
  if (f == nullptr) {
    return failure(path, err);
  }
  err = writeAndClose(f, bytes, &calls.sync);
  if (err == 0 && calls.rename(temp.c_str(), target.c_str()) != 0) {
    err = errno != 0 ? errno : EIO;
  }
  if (err != 0) {
    std::remove(temp.c_str());
    return failure(path, err);
  }
  if ((err = syncFolder(target, calls.sync)) != 0) {
    return failure(path, err);
  }
  return std::nullopt;
}

}  // namespace detail

}  // namespace tev
