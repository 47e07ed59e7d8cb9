#include "files/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace tev {

namespace {

std::string failure(const std::string& path, int err) {
  return "Could not write \"" + path + "\": " + std::strerror(err) + ".";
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
  namespace fs = std::filesystem;
  const fs::path target(path);
  // A path the system refuses is reported by the write below, never thrown.
  std::error_code ec;
  if (fs::is_directory(target, ec)) {
    return failure(path, EISDIR);
  }
  std::random_device rd;
  // The temporary name is cut short so that a target whose name is near the system's limit can
  // still be written.
  const fs::path temp = target.parent_path() / ("." + target.filename().string().substr(0, 200) +
                                                ".tmp" + std::to_string(rd() % 1000000));
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (f == nullptr) {
    return failure(path, errno);
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  int err = errno;
  const bool flushed = written && std::fflush(f) == 0;
  if (written && !flushed) {
    err = errno;
  }
  if (std::fclose(f) != 0 && flushed) {
    err = errno;
    std::remove(temp.c_str());
    return failure(path, err);
  }
  if (!flushed) {
    std::remove(temp.c_str());
    return failure(path, err);
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    err = errno;
    std::remove(temp.c_str());
    return failure(path, err);
  }
  return std::nullopt;
}

}  // namespace tev
