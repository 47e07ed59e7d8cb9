#pragma once

#include <optional>
#include <string>

#include "core/drawing/display_list.h"

namespace tev::gui {

enum class ImageFormat { Svg, Png };

// The format a file name asks for by its extension, ".svg" or ".png" in any case; nothing for
// another.
std::optional<ImageFormat> imageFormatOf(const std::string& path);

// The list, as paintDisplayList paints it, as the bytes of an SVG drawing of the list's size at
// 96 dots to the inch (lines and texts stay vector, texts searchable) or of a PNG image at twice
// that. Empty when the list could not be drawn.
std::string imageBytes(const drawing::DisplayList& list, ImageFormat format);

// Writes the list to `path` as `format` through a temporary file renamed over it, so that a
// failure leaves an older file whole. Returns an error naming the path and the reason, or nothing
// on success. Needs a QGuiApplication (fonts).
std::optional<std::string> writeImageFile(const drawing::DisplayList& list, const std::string& path,
                                          ImageFormat format);

}  // namespace tev::gui
