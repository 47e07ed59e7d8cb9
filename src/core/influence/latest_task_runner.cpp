#include "core/influence/latest_task_runner.h"

#include <utility>

namespace tev::influence {

void LatestTaskRunner::submit(std::function<void()> task) {
  {
    const std::lock_guard lock(mutex_);
    waiting_ = std::move(task);
  }
  if (!thread_.joinable()) {
    thread_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
  }
  wake_.notify_one();
}

void LatestTaskRunner::work(const std::stop_token& stop) {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, stop, [this] { return static_cast<bool>(waiting_); });
      if (stop.stop_requested()) {
        return;
      }
      task = std::exchange(waiting_, nullptr);
    }
    task();
  }
}

}  // namespace tev::influence
