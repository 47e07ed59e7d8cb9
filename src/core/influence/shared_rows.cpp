/*
 * Runs a per-row job on several threads that take row numbers from one shared atomic counter. Only
 * the calling thread reports progress. A false report sets a flag that stops every thread from
 * taking further rows.
 */
#include "core/influence/shared_rows.h"

#include <atomic>
#include <thread>
#include <vector>

namespace tev::influence {

bool shareRows(std::size_t rows, int threads, const std::function<void(std::size_t row)>& work,
               const std::function<bool(long done, long rows)>& rowDone) {
  std::atomic<std::size_t> next{0};
  std::atomic<long> done{0};
  std::atomic<bool> stop{false};
  const auto take = [&](bool reports) {
    for (std::size_t r = next++; r < rows && !stop; r = next++) {
      work(r);
      const long finished = ++done;
      if (reports && rowDone && !rowDone(finished, static_cast<long>(rows))) {
        stop = true;
      }
    }
  };
  {
    const int wanted =
        threads > 0 ? threads : static_cast<int>(std::thread::hardware_concurrency());
    // The jthreads join when this block ends, so every helper has finished before `stop` is read
    // and the caller sees the rows' results. With one thread wanted, no helper is made.
    std::vector<std::jthread> helpers;
    for (int t = 1; t < wanted; ++t) {
      helpers.emplace_back(take, false);
    }
    take(true);
  }
  return !stop;
}

}  // namespace tev::influence
