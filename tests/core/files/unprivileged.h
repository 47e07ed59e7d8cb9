#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

namespace tev::test {

// Runs `write` (a save that returns its error) as a user whom file permissions bind: as the
// tests' own user, or, when they run as root (as on the CI machine), in a child process that
// first becomes "nobody". Returns what `write` returned.
inline std::optional<std::string> withoutRootPowers(
    const std::function<std::optional<std::string>()>& write) {
  if (geteuid() != 0) {
    return write();
  }
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    return "the test could not make a pipe";
  }
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    const uid_t nobody = 65534;
    std::string answer = "the child could not give up root";
    if (setgid(nobody) == 0 && setuid(nobody) == 0) {
      const std::optional<std::string> error = write();
      answer = error ? "E" + *error : "S";
    }
    const ssize_t written = ::write(pipeEnds[1], answer.data(), answer.size());
    _exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
  }
  close(pipeEnds[1]);
  std::string answer;
  char buf[512];
  ssize_t n = 0;
  while ((n = read(pipeEnds[0], buf, sizeof buf)) > 0) {
    answer.append(buf, static_cast<std::size_t>(n));
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (answer == "S") {
    return std::nullopt;
  }
  return answer.empty() || answer[0] != 'E' ? "the child said: " + answer : answer.substr(1);
}

}  // namespace tev::test
