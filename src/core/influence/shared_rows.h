#pragma once

#include <cstddef>
#include <functional>

namespace tev::influence {

// Calls work(r) for every row r = 0 .. rows - 1, handing the rows out one at a time to `threads`
// threads (0: one per processor core). `rowDone`, when given, is told on the calling thread how
// many rows are done and stops the work by answering false; the answer is then false.
bool shareRows(std::size_t rows, int threads, const std::function<void(std::size_t row)>& work,
               const std::function<bool(long done, long rows)>& rowDone);

}  // namespace tev::influence
