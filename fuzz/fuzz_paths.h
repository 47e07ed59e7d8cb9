#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// The bytes of an input as a reader that takes a path meets them. The input's length picks the
// path, so that the bytes stay what they are: a regular file holding them, a link to that file, or
// what is no file to read: a pipe without a writer, a folder, and a file longer than `largest`
// that starts with the bytes (sparse, so no disk fills). The files live in one folder of the
// process, removed when it ends.
namespace tev::fuzz {

struct FuzzPath {
  std::string path;
  bool holdsTheBytes = false;
};

// Kept to the very end (a static object would be gone before the clean-up at exit runs).
inline const std::filesystem::path& pathsFolder() {
  static const std::filesystem::path* folder = [] {
    std::string name = (std::filesystem::temp_directory_path() / "tev-fuzz-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) {
      std::abort();
    }
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(pathsFolder(), ec);
    });
    return new std::filesystem::path(name);
  }();
  return *folder;
}

inline FuzzPath pathOf(std::string_view bytes, std::size_t largest) {
  namespace fs = std::filesystem;
  const fs::path& folder = pathsFolder();
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    fs::remove_all(entry.path());
  }
  const fs::path file = folder / "input.dat";
  const auto writeBytes = [&] {
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  };
  switch (bytes.size() % 5) {
    case 0:
      writeBytes();
      return {file.string(), true};
    case 1:
      writeBytes();
      fs::create_symlink(file, folder / "link.dat");
      return {(folder / "link.dat").string(), true};
    case 2:
      if (mkfifo(file.c_str(), 0600) != 0) {
        std::abort();
      }
      return {file.string(), false};
    case 3:
      fs::create_directory(file);
      return {file.string(), false};
    default:
      writeBytes();
      fs::resize_file(file, largest + 1 + bytes.size());
      return {file.string(), false};
  }
}

}  // namespace tev::fuzz
