#pragma once

#include <cstddef>

#include "core/model/limits.h"

namespace tev {

// The longest text a field of a data file is taken to hold, in bytes: a project description of a
// million characters fits, in UTF-8 too for the most part.
inline constexpr std::size_t kLongestFileText = std::size_t{1} << 20;
// The longest path a settings file stores.
inline constexpr std::size_t kLongestFilePath = 4096;

namespace detail {

// The largest file of `texts` text fields of at most `longestText` bytes and `numbers` other
// fields, with a quarter more for what the count leaves out (older layouts, longer number forms).
constexpr std::size_t largestFile(std::size_t texts, std::size_t longestText, std::size_t numbers) {
  // Quotes, separator or line end around a text; a number field is far shorter than 32 bytes.
  const std::size_t exact = texts * (longestText + 4) + numbers * 32;
  return exact + exact / 4;
}

inline constexpr std::size_t kTruckTexts = 1;                    // name
inline constexpr std::size_t kTruckNumbers = 1 + 2 * kMaxAxles;  // axle count, axles
inline constexpr std::size_t kHeadNumbers = 1;                   // units flag

}  // namespace detail

// The largest file of each kind that the model's lists and the longest texts allow. A larger file
// cannot be one of ours and is refused before it is read.
inline constexpr std::size_t kLargestProjectFile = detail::largestFile(
    // tag, structure, description, notes; one per item; the series; one per truck
    4 + kMaxSupports + 2 * kMaxSections + kMaxHinges + kMaxPointLoads + kMaxDistLoads + 1 +
        kMaxTrucks * detail::kTruckTexts,
    kLongestFileText,
    10 + kMaxSupports + 4 * kMaxSections + kMaxHinges + 2 * kMaxPointLoads + 3 * kMaxDistLoads + 1 +
        kMaxTrucks * detail::kTruckNumbers);
inline constexpr std::size_t kLargestTruckFile = detail::largestFile(
    1 + detail::kTruckTexts, kLongestFileText, detail::kHeadNumbers + detail::kTruckNumbers);
inline constexpr std::size_t kLargestTruckSeriesFile =
    detail::largestFile(2 + kMaxTrucks * detail::kTruckTexts, kLongestFileText,
                        detail::kHeadNumbers + 1 + kMaxTrucks * detail::kTruckNumbers);
// Four recent files and the path of the section program; units, window places and the reaction
// warning.
inline constexpr std::size_t kLargestSettingsFile = detail::largestFile(5, kLongestFilePath, 13);

}  // namespace tev
