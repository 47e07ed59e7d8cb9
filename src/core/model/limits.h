#pragma once

#include <cstdint>

namespace tev {

// Capacities of the model's lists. Every list is indexed from 1; slot 0 exists and holds no item.
inline constexpr int kMaxSupports = 20;
inline constexpr int kMaxSections = 100;
inline constexpr int kMaxHinges = 10;
inline constexpr int kMaxPointLoads = 100;
inline constexpr int kMaxDistLoads = 100;
inline constexpr int kMaxTrucks = 40;
inline constexpr int kMaxAxles = 20;
// Combinations of a live-load model (a list from 0, beside the specified lists).
inline constexpr int kMaxLiveLoadCombinations = 20;

// The version tag of the program, used as every message box title and as the file tag.
inline constexpr const char* kVersionTag = "TEV3.3";

// Contact addresses named in the program's messages and exports.
inline constexpr const char* kSupportEmail = "support@tev-beam.org";
inline constexpr const char* kSupportWebAddress = "https://www.tev-beam.org";

// Version shown by the about window and the export head: major, minor (two digits), revision.
inline constexpr const char* kVersionText = "3.03.0001";

}  // namespace tev
