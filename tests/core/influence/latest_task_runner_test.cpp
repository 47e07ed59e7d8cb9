#include "core/influence/latest_task_runner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <vector>

namespace tev::influence {
namespace {

using namespace std::chrono_literals;

// While a task runs, later tasks replace one another: only the newest runs after it.
TEST(LatestTaskRunnerTest, RunsOnlyTheNewestOfTheWaitingTasks) {
  std::vector<int> ran;  // written by the runner's thread, read once it has finished
  std::promise<void> started, release, lastDone;
  std::shared_future<void> released = release.get_future().share();
  LatestTaskRunner runner;
  runner.submit([&] {
    ran.push_back(1);
    started.set_value();
    released.wait();
  });
  started.get_future().wait();
  for (int task = 2; task <= 4; ++task) {
    runner.submit([&ran, task, &lastDone] {
      ran.push_back(task);
      if (task == 4) {
        lastDone.set_value();
      }
    });
  }
  release.set_value();
  // A generous bound only so that a fault fails instead of hanging.
  ASSERT_EQ(lastDone.get_future().wait_for(60s), std::future_status::ready);
  EXPECT_EQ(ran, (std::vector<int>{1, 4}));

  // Idle again, it runs the next task handed over.
  std::promise<void> next;
  runner.submit([&] { next.set_value(); });
  EXPECT_EQ(next.get_future().wait_for(60s), std::future_status::ready);
}

}  // namespace
}  // namespace tev::influence
