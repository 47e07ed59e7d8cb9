#pragma once

#include <string_view>

#include "core/files/record_reader.h"
#include "core/files/record_writer.h"
#include "core/model/beam_model.h"

// The live-load model in a project file: a block of its own after the last record of the truck
// series, which a reader of the records before it never reaches.
namespace tev::detail {

inline constexpr std::string_view kLiveLoadBlockTag = "TEV Live Load";

// Writes the block, only when the model holds anything but the empty live-load model:
//   "TEV Live Load",1
//   preset, allowance, number of combinations
//   per combination: name, number of trucks, the truck numbers, truck factor, allowance flag,
//   lane load, factor, region ("Everywhere" or "Negative moment and interior reactions")
void writeLiveLoadBlock(RecordWriter& writer, const BeamModel& model);

// Reads the block when the file goes on with its tag (anything else after the last record is
// left unread, as before). A block of the wrong form throws ReadError, and so does a combination
// naming a truck the series does not hold.
void readLiveLoadBlock(RecordReader& reader, BeamModel& model);

}  // namespace tev::detail
