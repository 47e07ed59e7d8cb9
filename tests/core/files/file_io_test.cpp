#include "core/files/file_io.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "core/files/file_size_limits.h"
#include "core/files/project_file.h"
#include "core/files/settings_file.h"
#include "core/files/truck_file.h"
#include "sample_models.h"
#include "temp_dir.h"
#include "unprivileged.h"

namespace tev {
namespace {

namespace fs = std::filesystem;

std::string contents(const std::string& path) {
  std::string error;
  return readWholeFile(path, 1 << 20, error).value_or("(unreadable: " + error + ")");
}

// The program's readers, each giving the message its window would show, and the largest file of
// its kind. The settings reader shows none: it starts with the zero values instead.
struct Reader {
  const char* name;
  std::function<std::string(const std::string&)> read;
  std::size_t largest;
};

std::vector<Reader> everyReader() {
  const auto yes = [](const std::string&) { return true; };
  return {
      {"project",
       [](const std::string& p) {
         BeamModel model = test::twoSpanExample();
         const BeamModel before = model;
         const std::string message = readProjectFile(p, model).message;
         return model == before ? message : "the project changed";
       },
       kLargestProjectFile},
      {"truck",
       [yes](const std::string& p) {
         BeamModel model = test::everyListProject();
         return readTruckFile(p, model, 1, yes).message;
       },
       kLargestTruckFile},
      {"series",
       [yes](const std::string& p) {
         BeamModel model = test::everyListProject();
         return readTruckSeriesFile(p, model, yes).message;
       },
       kLargestTruckSeriesFile},
      {"settings",
       [](const std::string& p) {
         return readSettingsFile(p) == StoredSettings{} ? "" : "settings were read";
       },
       kLargestSettingsFile},
  };
}

// What `read` returns, or a failure when it does not return within ten seconds; a pipe is then
// given a writer, so that the read ends.
std::string withinTenSeconds(const std::function<std::string()>& read, const std::string& fifo) {
  auto answer = std::async(std::launch::async, read);
  if (answer.wait_for(std::chrono::seconds(10)) == std::future_status::ready) {
    return answer.get();
  }
  const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  if (writer >= 0) {
    ::close(writer);
  }
  answer.wait();
  return "(still reading after ten seconds)";
}

TEST(FileIo, ReadersRefuseWhatIsNoFileWithoutWaiting) {
  test::TempDir dir;
  const std::string fifo = dir.file("pipe.dat");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
  fs::create_symlink(fifo, dir.path() / "link.dat");
  const std::string link = dir.file("link.dat");
  const struct {
    std::string path;
    const char* what;
  } cases[] = {
      {fifo, "a device or a pipe."},
      {link, "a device or a pipe."},
      {"/dev/zero", "a device or a pipe."},
      {dir.path().string(), "a folder."},
  };
  for (const Reader& reader : everyReader()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(reader.name) + " " + c.path);
      const std::string message = withinTenSeconds([&] { return reader.read(c.path); }, fifo);
      if (reader.name == std::string("settings")) {
        EXPECT_EQ(message, "");
      } else {
        EXPECT_NE(message.find(" Could not open \"" + c.path + "\": it is not a file but " +
                               c.what + " The current project was not changed."),
                  std::string::npos)
            << message;
      }
    }
  }
}

// A file larger than any file of its kind is refused before it is read, and the message names
// both sizes. The files are sparse: no disk fills.
TEST(FileIo, ReadersRefuseFilesLargerThanTheirKindCanBe) {
  EXPECT_GT(kLargestProjectFile, 474 * kLongestFileText);
  EXPECT_LT(kLargestProjectFile, std::size_t{1} << 30);
  test::TempDir dir;
  for (const Reader& reader : everyReader()) {
    SCOPED_TRACE(reader.name);
    const std::string path = dir.file(std::string(reader.name) + ".dat");
    std::ofstream(path, std::ios::binary) << "\"TEV3.3\"\r\n\"";
    fs::resize_file(path, reader.largest + 1);
    const std::string message = reader.read(path);
    if (reader.name == std::string("settings")) {
      EXPECT_EQ(message, "");
    } else {
      EXPECT_NE(message.find(" Could not read \"" + path + "\": it is " +
                             std::to_string(reader.largest + 1) +
                             " bytes long, but a file of this kind is at most " +
                             std::to_string(reader.largest) + " bytes. The current project"),
                std::string::npos)
          << message;
    }
  }
}

#if defined(__SANITIZE_ADDRESS__)
#define TEV_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TEV_ADDRESS_SANITIZER 1
#endif
#endif

// Under a memory limit, a file there is no memory for is a refused load, never the program's end.
TEST(FileIo, NoMemoryForAFileIsARefusedLoad) {
#ifdef TEV_ADDRESS_SANITIZER
  GTEST_SKIP() << "the address sanitizer reserves more address space than any limit leaves";
#else
  test::TempDir dir;
  const std::string path = dir.file("large.dat");
  std::ofstream(path, std::ios::binary) << "\"TEV3.3\"\r\n\"";
  fs::resize_file(path, kLargestProjectFile - 1000);
  const std::string inMemory = "\"TEV3.3\"\r\n\"" + std::string(200'000'000, 'x');
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // Room for a little more than is in use now: the whole file cannot be held.
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) +
                         (rlim_t{100} << 20);
    const rlimit bound{limit, limit};
    if (setrlimit(RLIMIT_AS, &bound) != 0) {
      _exit(2);
    }
    BeamModel model = test::twoSpanExample();
    const BeamModel before = model;
    const ProjectReadResult fromFile = readProjectFile(path, model);
    const ProjectReadResult fromBytes = readProjectData(inMemory, model);
    const bool refused =
        fromFile.status == ProjectReadStatus::Failed &&
        fromFile.message.find("Could not read \"" + path + "\": Cannot allocate memory.") !=
            std::string::npos &&
        fromBytes.status == ProjectReadStatus::Failed &&
        fromBytes.message.find("There is not enough memory to read the file.") !=
            std::string::npos &&
        model == before;
    _exit(refused ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the reader ended the program with signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not refused as it should be; 2: no limit could be set";
#endif
}

std::ptrdiff_t entries(const fs::path& dir) {
  return std::distance(fs::directory_iterator(dir), {});
}

TEST(FileIo, NamesNearTheSystemLimitCanBeReplaced) {
  test::TempDir dir;
  const std::string path = dir.file(std::string(250, 'n') + ".dat");
  ASSERT_EQ(writeFileAtomically(path, "old"), std::nullopt);
  ASSERT_EQ(writeFileAtomically(path, "new"), std::nullopt);
  EXPECT_EQ(contents(path), "new");
  EXPECT_EQ(entries(dir.path()), 1);
}

TEST(FileIo, ANameTheSystemRefusesIsReportedNotThrown) {
  test::TempDir dir;
  const std::string path = dir.file(std::string(300, 'n') + ".dat");
  const std::optional<std::string> error = writeFileAtomically(path, "bytes");
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, "Could not write \"" + path + "\": File name too long.");
  EXPECT_EQ(entries(dir.path()), 0);
}

TEST(FileIo, ADirectoryIsNotReplaced) {
  test::TempDir dir;
  const std::optional<std::string> error = writeFileAtomically(dir.path().string(), "bytes");
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, "Could not write \"" + dir.path().string() + "\": Is a directory.");
  EXPECT_TRUE(fs::is_directory(dir.path()));
}

// A save through a link (a chain of them, one relative) replaces the file the links name, keeps
// that file's permissions and leaves the links as they were.
TEST(FileIo, SavingThroughALinkReplacesItsFileAndKeepsThePermissions) {
  test::TempDir dir;
  fs::create_directories(dir.path() / "links");
  const std::string real = dir.file("bridge.dat");
  ASSERT_EQ(writeFileAtomically(real, "old"), std::nullopt);
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("../bridge.dat", dir.path() / "links" / "near.dat");
  fs::create_symlink(dir.path() / "links" / "near.dat", dir.path() / "far.dat");

  ASSERT_EQ(writeFileAtomically(dir.file("far.dat"), "new"), std::nullopt);
  EXPECT_EQ(contents(real), "new");
  EXPECT_TRUE(fs::is_symlink(dir.path() / "far.dat"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "links" / "near.dat"));
  EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(entries(dir.path()), 3);
  EXPECT_EQ(entries(dir.path() / "links"), 1);
}

// Each writer of the program against a folder it may not write, a read-only file, a full device
// and a folder where the file should be: the error names the path and the reason, and the previous
// file stays whole.
TEST(FileIo, EveryWriterReportsFileSystemFaultsAndKeepsThePreviousFile) {
  BeamModel model = test::everyListProject();
  const StoredSettings settings{true, false, {}};
  const struct {
    const char* name;
    std::function<std::optional<std::string>(const std::string&)> write;
  } writers[] = {
      {"project", [&](const std::string& p) { return writeProjectFile(p, model); }},
      {"truck", [&](const std::string& p) { return writeTruckFile(p, model, 1); }},
      {"series", [&](const std::string& p) { return writeTruckSeriesFile(p, model); }},
      {"settings", [&](const std::string& p) { return writeSettingsFile(p, settings); }},
  };
  for (const auto& writer : writers) {
    SCOPED_TRACE(writer.name);
    test::TempDir dir;
    const fs::path locked = dir.path() / "locked";
    fs::create_directories(locked);
    const std::string previous = (locked / "previous.file").string();
    ASSERT_EQ(writeFileAtomically(previous, "yesterday's work"), std::nullopt);
    // Writable by anyone, so that the folder alone stands in the way.
    fs::permissions(previous, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                                 fs::perms::others_exec));
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    const std::optional<std::string> readOnly =
        test::withoutRootPowers([&] { return writer.write(previous); });
    fs::permissions(locked, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(readOnly, "Could not write \"" + previous + "\": Permission denied.");
    EXPECT_EQ(contents(previous), "yesterday's work");
    EXPECT_EQ(entries(locked), 1);

    if (fs::is_character_file("/dev/full")) {
      EXPECT_EQ(writer.write("/dev/full"),
                "Could not write \"/dev/full\": No space left on device.");
      EXPECT_TRUE(fs::is_character_file("/dev/full"));
    }

    // Even an administrator's save leaves a file without write permission as it was, as editors
    // do.
    const std::string kept = (dir.path() / "kept.file").string();
    ASSERT_EQ(writeFileAtomically(kept, "kept"), std::nullopt);
    fs::permissions(kept, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(writer.write(kept), "Could not write \"" + kept + "\": the file is read-only.");
    EXPECT_EQ(contents(kept), "kept");

    EXPECT_EQ(writer.write(locked.string()),
              "Could not write \"" + locked.string() + "\": Is a directory.");
    EXPECT_EQ(contents(previous), "yesterday's work");
  }
}

// The temporary file reaches the disk before it is renamed over the target, and the folder after.
TEST(FileIo, SavesReachTheDiskBeforeAndAfterTheRename) {
  test::TempDir dir;
  const std::string path = dir.file("bridge.dat");
  ASSERT_EQ(writeFileAtomically(path, "old"), std::nullopt);
  std::vector<std::string> calls;
  const auto nameOf = [](int fd) {
    return fs::read_symlink("/proc/self/fd/" + std::to_string(fd)).filename().string();
  };
  detail::SaveCalls watched = detail::systemSaveCalls();
  const detail::SaveCalls system = watched;
  watched.sync = [&](int fd) {
    calls.push_back("sync " + nameOf(fd));
    return system.sync(fd);
  };
  watched.rename = [&](const char* from, const char* to) {
    calls.push_back("rename " + fs::path(from).filename().string() + " " +
                    fs::path(to).filename().string());
    return system.rename(from, to);
  };
  ASSERT_EQ(detail::writeFileAtomically(path, "new", watched), std::nullopt);
  ASSERT_EQ(calls.size(), 3u);
  const std::string temp = calls[0].substr(5);
  EXPECT_EQ(temp.rfind(".bridge.dat.tmp", 0), 0u) << calls[0];
  EXPECT_EQ(calls[1], "rename " + temp + " bridge.dat");
  EXPECT_EQ(calls[2], "sync " + dir.path().filename().string());
  EXPECT_EQ(contents(path), "new");

  // A disk that cannot take the bytes: the previous file stays and no temporary file is left.
  watched.sync = [](int) {
    errno = EIO;
    return -1;
  };
  EXPECT_EQ(detail::writeFileAtomically(path, "newer", watched),
            "Could not write \"" + path + "\": Input/output error.");
  EXPECT_EQ(contents(path), "new");
  EXPECT_EQ(entries(dir.path()), 1);
}

}  // namespace
}  // namespace tev
