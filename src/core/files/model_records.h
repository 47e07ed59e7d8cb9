#pragma once

#include <string_view>

#include "core/files/record_reader.h"
#include "core/files/record_writer.h"
#include "core/model/beam_model.h"

// Record groups of the model shared by the project files of every version and the truck files.
namespace tev::detail {

// Factors applied to axle values as they are read: units of the file to units of the project.
struct AxleFactors {
  double distance = 1.0;
  double load = 1.0;
};

// Whether each item record starts with its description (and a section record goes on with its
// weight and Tolva fields), or holds only the numbers of the oldest versions.
enum class ItemForm { NumbersOnly, Described };

// A number multiplied by `factor` and held in single precision; a product beyond it is an error.
float readScaled(RecordReader& reader, std::string_view what, double factor);

// Three records: structureId, projectDescription, projectNotes.
void readProjectTexts(RecordReader& reader, BeamModel& model);

// The fields every header begins with: the five list counts, modulusE and unitSystem.
void readHeaderStart(RecordReader& reader, BeamModel& model);

// Integers of a header that are read and dropped, fields `first` .. `first + count - 1`.
void dropHeaderIntegers(RecordReader& reader, int first, int count);

// Supports, sections, hinges, point loads and distributed loads, as the header counted them.
// Each moment of inertia is multiplied by `inertiaFactor`.
void readItemLists(RecordReader& reader, BeamModel& model, ItemForm form, double inertiaFactor);

// Axle records a = 1 .. truckNumAxles[truck].
void readAxles(RecordReader& reader, BeamModel& model, int truck, const AxleFactors& factors);

// A truck record (name, axle count) followed by its axle records.
void readTruck(RecordReader& reader, BeamModel& model, int truck, const AxleFactors& factors);
void writeTruck(RecordWriter& writer, const BeamModel& model, int truck);

}  // namespace tev::detail
