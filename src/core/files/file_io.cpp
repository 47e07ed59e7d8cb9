#include "files/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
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

// Writes and closes `f`; returns 0 or the system's error number.
int writeAndClose(std::FILE* f, std::string_view bytes) {
  errno = 0;
  int err = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fflush(f) != 0) {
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

}  // namespace

std::optional<std::string> readWholeFile(const std::string& path, std::string& error) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    error = "Could not open \"" + path + "\": " + std::strerror(errno) + ".";
    return std::nullopt;
  }
  std::string bytes;
  char buf[65536];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    bytes.append(buf, n);
  }
  const bool failed = std::ferror(f) != 0;
  const int err = errno;
  std::fclose(f);
  if (failed) {
    error = "Could not read \"" + path + "\": " + std::strerror(err) + ".";
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view bytes) {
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
    const int err = writeAndClose(f, bytes);
    return err == 0 ? std::nullopt : std::optional(failure(path, err));
  }
  fs::path temp;
  int err = 0;
  std::FILE* f = createTemporaryBeside(target, status, temp, err);
  if (f == nullptr) {
    return failure(path, err);
  }
  err = writeAndClose(f, bytes);
  if (err == 0 && std::rename(temp.c_str(), target.c_str()) != 0) {
    err = errno;
  }
  if (err != 0) {
    std::remove(temp.c_str());
    return failure(path, err);
  }
  return std::nullopt;
}

}  // namespace tev
