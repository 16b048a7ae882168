// Checked arrays and checked 32-bit integer arithmetic: a bad subscript or an overflow ends
// the program with a run-time error instead of reading or writing outside an array.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "platform/stop.h"

namespace bravelt {

[[noreturn]] void SubscriptStop(std::int64_t index, std::int64_t lower, std::int64_t upper);

// A fixed-capacity array indexed from Lower to Lower + N - 1 (1-based by default).
template <class T, std::int32_t N, std::int32_t Lower = 1>
class CheckedArray {
 public:
  static constexpr std::int32_t kCapacity = N;
  static constexpr std::int32_t kLower = Lower;
  static constexpr std::int32_t kUpper = Lower + N - 1;

  T& operator()(std::int32_t i) { return data_[Offset(i)]; }
  const T& operator()(std::int32_t i) const { return data_[Offset(i)]; }
  T& operator[](std::int32_t i) { return data_[Offset(i)]; }
  const T& operator[](std::int32_t i) const { return data_[Offset(i)]; }

  // Elements first .. first + count - 1 (checked), e.g. a grid row for a record statement.
  std::span<T> span(std::int32_t first, std::int32_t count) {
    CheckRange(first, count);
    return std::span<T>(data_.data() + (first - Lower), static_cast<std::size_t>(count));
  }
  std::span<const T> span(std::int32_t first, std::int32_t count) const {
    CheckRange(first, count);
    return std::span<const T>(data_.data() + (first - Lower), static_cast<std::size_t>(count));
  }
  void Fill(const T& v) { data_.fill(v); }

 private:
  static std::size_t Offset(std::int32_t i) {
    if (i < Lower || i > kUpper)
      SubscriptStop(i, Lower, kUpper);
    return static_cast<std::size_t>(i - Lower);
  }
  static void CheckRange(std::int32_t first, std::int32_t count) {
    if (count < 0)
      SubscriptStop(count, 0, N);
    if (count == 0)
      return;
    Offset(first);
    Offset(static_cast<std::int32_t>(static_cast<std::int64_t>(first) + count - 1 > kUpper
                                         ? std::int64_t{kUpper} + 1
                                         : std::int64_t{first} + count - 1));
  }
  std::array<T, N> data_{};
};

// A fixed-capacity two-index array, first index fastest (the order of its elements in a record
// statement), both indices from 1.
template <class T, std::int32_t N1, std::int32_t N2>
class CheckedArray2 {
 public:
  T& operator()(std::int32_t i, std::int32_t j) { return data_[Offset(i, j)]; }
  const T& operator()(std::int32_t i, std::int32_t j) const { return data_[Offset(i, j)]; }
  std::span<T> All() { return std::span<T>(data_); }
  void Fill(const T& v) { data_.fill(v); }

 private:
  static std::size_t Offset(std::int32_t i, std::int32_t j) {
    if (i < 1 || i > N1)
      SubscriptStop(i, 1, N1);
    if (j < 1 || j > N2)
      SubscriptStop(j, 1, N2);
    return static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(j - 1) * N1;
  }
  std::array<T, static_cast<std::size_t>(N1) * N2> data_{};
};

[[noreturn]] void OverflowStop();

// 32-bit arithmetic that stops on overflow.
inline std::int32_t Checked32(std::int64_t v) {
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    OverflowStop();
  return static_cast<std::int32_t>(v);
}
inline std::int32_t Add32(std::int32_t a, std::int32_t b) {
  return Checked32(std::int64_t{a} + b);
}
inline std::int32_t Sub32(std::int32_t a, std::int32_t b) {
  return Checked32(std::int64_t{a} - b);
}
inline std::int32_t Mul32(std::int32_t a, std::int32_t b) {
  return Checked32(std::int64_t{a} * b);
}
inline std::int32_t Neg32(std::int32_t a) {
  return Checked32(-std::int64_t{a});
}
// Division truncates toward zero; dividing by zero stops like an overflow.
inline std::int32_t Div32(std::int32_t a, std::int32_t b) {
  if (b == 0)
    OverflowStop();
  return Checked32(std::int64_t{a} / b);
}
// 16-bit arithmetic that stops on overflow (for programs that keep 16-bit integers).
inline std::int16_t Checked16(std::int64_t v) {
  if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
    OverflowStop();
  return static_cast<std::int16_t>(v);
}
// A real converted to a 32-bit integer by truncation (INT); a value beyond the range stops.
std::int32_t Trunc32(double v);
// A real converted to the nearest 32-bit integer, halves away from zero (NINT); a value beyond
// the range stops.
std::int32_t NearestInteger32(double v);
// Text(first:last), 1-based, checked against the text's length.
std::string Substring(const std::string& text, std::int32_t first, std::int32_t last);

}  // namespace bravelt
