#include "core/files/model_records.h"

#include <optional>
#include <string>

#include "core/text/number_parse.h"
#include "core/text/number_text.h"

namespace tev::detail {

namespace {

std::string itemName(std::string_view field, std::string_view item, int i) {
  return std::string(field) + " " + std::string(item) + " " + std::to_string(i);
}

std::string axleName(std::string_view field, int truck, int axle) {
  return std::string(field) + " axle " + std::to_string(axle) + " of truck " +
         std::to_string(truck);
}

}  // namespace

float readScaled(RecordReader& reader, std::string_view what, double factor) {
  const float value = reader.readNumber(what);
  const std::optional<float> scaled = toSingle(static_cast<double>(value) * factor);
  if (!scaled) {
    throw ReadError(reader.record(), "Record " + std::to_string(reader.record()) + " holds " +
                                         std::string(what) + " as " + fileNumberText(value) +
                                         ", which is too large once converted.");
  }
  return *scaled;
}

void readProjectTexts(RecordReader& reader, BeamModel& model) {
  model.structureId = reader.readText("the structure identification");
  model.projectDescription = reader.readText("the project description");
  model.projectNotes = reader.readText("the project notes");
}

void readHeaderStart(RecordReader& reader, BeamModel& model) {
  model.numSupports = reader.readCount("the number of supports", 0, kMaxSupports);
  model.numSections = reader.readCount("the number of sections", 0, kMaxSections);
  model.numHinges = reader.readCount("the number of hinges", 0, kMaxHinges);
  model.numPointLoads = reader.readCount("the number of point loads", 0, kMaxPointLoads);
  model.numDistLoads = reader.readCount("the number of distributed loads", 0, kMaxDistLoads);
  model.modulusE = reader.readNumber("the modulus of elasticity");
  model.unitSystem = reader.readFlag("the unit system");
}

void dropHeaderIntegers(RecordReader& reader, int first, int count) {
  for (int field = first; field < first + count; ++field) {
    reader.readInteger("field " + std::to_string(field) + " of the header");
  }
}

void readItemLists(RecordReader& reader, BeamModel& model, ItemForm form, double inertiaFactor) {
  const bool described = form == ItemForm::Described;
  for (int i = 1; i <= model.numSupports; ++i) {
    if (described) {
      model.supportDesc[i] = reader.readText(itemName("the description of", "support", i));
    }
    model.supportDist[i] = reader.readNumber(itemName("the distance of", "support", i));
  }
  for (int i = 1; i <= model.numSections; ++i) {
    if (described) {
      model.sectionDesc[i] = reader.readText(itemName("the description of", "section", i));
    }
    model.sectionEnd[i] = reader.readNumber(itemName("the end of", "section", i));
    model.sectionInertia[i] =
        readScaled(reader, itemName("the moment of inertia of", "section", i), inertiaFactor);
    if (described) {
      model.sectionWeight[i] = reader.readNumber(itemName("the weight of", "section", i));
      model.sectionTolvaModulus[i] =
          reader.readNumber(itemName("the Tolva modulus of", "section", i));
      model.sectionTolvaFile[i] = reader.readText(itemName("the Tolva file of", "section", i));
    }
  }
  for (int i = 1; i <= model.numHinges; ++i) {
    if (described) {
      model.hingeDesc[i] = reader.readText(itemName("the description of", "hinge", i));
    }
    model.hingeDist[i] = reader.readNumber(itemName("the distance of", "hinge", i));
  }
  for (int i = 1; i <= model.numPointLoads; ++i) {
    if (described) {
      model.pointLoadDesc[i] = reader.readText(itemName("the description of", "point load", i));
    }
    model.pointLoadDist[i] = reader.readNumber(itemName("the distance of", "point load", i));
    model.pointLoadMag[i] = reader.readNumber(itemName("the magnitude of", "point load", i));
  }
  for (int i = 1; i <= model.numDistLoads; ++i) {
    if (described) {
      model.distLoadDesc[i] =
          reader.readText(itemName("the description of", "distributed load", i));
    }
    model.distLoadLeft[i] = reader.readNumber(itemName("the left end of", "distributed load", i));
    model.distLoadRight[i] = reader.readNumber(itemName("the right end of", "distributed load", i));
    model.distLoadMag[i] = reader.readNumber(itemName("the magnitude of", "distributed load", i));
  }
}

void readAxles(RecordReader& reader, BeamModel& model, int truck, const AxleFactors& factors) {
  for (int a = 1; a <= model.truckNumAxles[truck]; ++a) {
    model.axleDist[truck][a] =
        readScaled(reader, axleName("the distance of", truck, a), factors.distance);
    model.axleLoad[truck][a] = readScaled(reader, axleName("the load of", truck, a), factors.load);
  }
}

void readTruck(RecordReader& reader, BeamModel& model, int truck, const AxleFactors& factors) {
  model.truckName[truck] = reader.readText("the name of truck " + std::to_string(truck));
  model.truckNumAxles[truck] =
      reader.readCount("the number of axles of truck " + std::to_string(truck), 0, kMaxAxles);
  readAxles(reader, model, truck, factors);
}

void writeTruck(RecordWriter& writer, const BeamModel& model, int truck) {
  writer.text(model.truckName[truck]).integer(model.truckNumAxles[truck]).endRecord();
  for (int a = 1; a <= model.truckNumAxles[truck]; ++a) {
    writer.number(model.axleDist[truck][a]).number(model.axleLoad[truck][a]).endRecord();
  }
}

}  // namespace tev::detail
