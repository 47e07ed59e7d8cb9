#pragma once

#include "core/files/record_reader.h"
#include "core/model/beam_model.h"

// Readers of the project files of earlier versions: each reads what follows the tag.
namespace tev::detail {

void readProjectV10(RecordReader& reader, BeamModel& model);
void readProjectV11(RecordReader& reader, BeamModel& model);
void readProjectV20(RecordReader& reader, BeamModel& model);
void readProjectV30(RecordReader& reader, BeamModel& model);

}  // namespace tev::detail
