#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The bytes of a fuzz input taken as a stream of choices, each from the front; once the bytes
// run out every choice is the smallest. Small changes to the bytes make small changes to the
// choices, which is what the fuzzer's mutations want.
namespace tev::fuzz {

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  bool flag() { return (byte() & 1) != 0; }

  // A whole number in [lo, hi], from as many bytes as the range needs.
  long long number(long long lo, long long hi) {
    const auto range = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
    std::uint64_t value = 0;
    for (std::uint64_t rest = range; rest > 0; rest >>= 8) {
      value = (value << 8) | byte();
    }
    const std::uint64_t offset = range == UINT64_MAX ? value : value % (range + 1);
    return static_cast<long long>(static_cast<std::uint64_t>(lo) + offset);
  }
  int number(int lo, int hi) {
    return static_cast<int>(number(static_cast<long long>(lo), static_cast<long long>(hi)));
  }

  // A fraction in [0, 1].
  double fraction() { return static_cast<double>(number(0LL, 0xFFFFFFLL)) / 0xFFFFFF; }

  std::string_view rest() {
    const std::string_view all(reinterpret_cast<const char*>(data_) + pos_, size_ - pos_);
    pos_ = size_;
    return all;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace tev::fuzz
