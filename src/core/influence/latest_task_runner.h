#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace tev::influence {

// Runs tasks on a thread of its own, one at a time, but only the newest of those waiting: a task
// handed over while another runs replaces the one still waiting, if any. Work for a selection
// the user has already left is so never started. The thread starts with the first task; the
// destructor lets a running task finish and drops a waiting one.
class LatestTaskRunner {
 public:
  LatestTaskRunner() = default;
  ~LatestTaskRunner() = default;
  LatestTaskRunner(const LatestTaskRunner&) = delete;
  LatestTaskRunner& operator=(const LatestTaskRunner&) = delete;

  // From one thread only (the one that owns the runner).
  void submit(std::function<void()> task);

 private:
  void work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::function<void()> waiting_;
  std::jthread thread_;  // last: stopped and joined before the rest goes
};

}  // namespace tev::influence
