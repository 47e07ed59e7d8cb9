#include "core/files/truck_file.h"

#include <array>
#include <new>

#include "core/files/file_io.h"
#include "core/files/file_size_limits.h"
#include "core/files/load_failure.h"
#include "core/files/model_records.h"
#include "core/files/record_reader.h"
#include "core/files/record_writer.h"
#include "core/model/limits.h"

namespace tev {

namespace {

using detail::AxleFactors;

// What sets the two kinds of file apart when they are read.
struct TruckFileKind {
  std::array<std::string_view, 2> tags;
  const char* wrongTagMessage;
  const char* failureKind;
  std::size_t largest;
};

constexpr TruckFileKind kTruckFile{{"TEV3.0", "TEV3.3"},
                                   "This data file is not a TEV truck data file.",
                                   "truck data file",
                                   kLargestTruckFile};
constexpr TruckFileKind kSeriesFile{{"TEV3.2", "TEV3.3"},
                                    "This data file is not a TEV truck series data file.",
                                    "truck series data file",
                                    kLargestTruckSeriesFile};

constexpr const char* kUsToMetricQuestion =
    "The file you have choosen includes truck data in US Customary units, however you are "
    "currently working in metric units. In order to use this data within TEV, it will need to be "
    "converted into the proper units. The program can do this automatically. Do you want to do "
    "this now?";
constexpr const char* kMetricToUsQuestion =
    "The file you have choosen includes truck data in Metric units, however you are currently "
    "working in US Customary units. In order to use this data within TEV, it will need to be "
    "converted into the proper units. The program can do this automatically. Do you want to do "
    "this now?";

TruckReadResult resultOf(TruckReadStatus status, std::string message = {}) {
  return TruckReadResult{status, std::move(message)};
}

// Reads the tag and the units flag, settles the conversion with the user, then lets `readBody`
// read the rest into a copy of the model that replaces it only when the whole file was read.
template <typename ReadBody>
TruckReadResult readTruckRecords(std::string_view bytes, BeamModel& model,
                                 const TruckFileKind& kind, const AskYesNo& ask,
                                 const ReadBody& readBody) {
  BeamModel loaded;
  try {
    loaded = model;
    RecordReader reader(bytes);
    const std::string tag = reader.readText("the version tag");
    if (tag != kind.tags[0] && tag != kind.tags[1]) {
      return resultOf(TruckReadStatus::NotTruckFile, kind.wrongTagMessage);
    }
    const bool fileMetric = reader.readFlag("the unit system");
    AxleFactors factors;
    if (model.unitSystem && !fileMetric) {
      if (!ask(kUsToMetricQuestion)) {
        return resultOf(TruckReadStatus::Declined);
      }
      factors = AxleFactors{0.3048, 4.44822};
    } else if (!model.unitSystem && fileMetric) {
      if (!ask(kMetricToUsQuestion)) {
        return resultOf(TruckReadStatus::Declined);
      }
      factors = AxleFactors{3.2808, 0.224809};
    }
    readBody(reader, loaded, factors);
  } catch (const ReadError& e) {
    return resultOf(TruckReadStatus::Failed,
                    detail::loadFailureMessage(kind.failureKind, e.what()));
  } catch (const std::bad_alloc&) {
    return resultOf(TruckReadStatus::Failed,
                    detail::loadFailureMessage(kind.failureKind, detail::kNoMemoryToRead));
  }
  model = std::move(loaded);
  return resultOf(TruckReadStatus::Loaded);
}

template <typename ReadFile>
TruckReadResult fromFile(const std::string& path, const TruckFileKind& kind,
                         const ReadFile& readFile) {
  std::string error;
  const std::optional<std::string> bytes = readWholeFile(path, kind.largest, error);
  if (!bytes) {
    return resultOf(TruckReadStatus::Failed, detail::loadFailureMessage(kind.failureKind, error));
  }
  return readFile(*bytes);
}

bool isTruckNumber(const BeamModel& model, int truck) {
  return truck >= 1 && truck <= model.numTrucks && truck <= kMaxTrucks;
}

RecordWriter truckRecords(const BeamModel& model, int truck) {
  RecordWriter w;
  w.text(kVersionTag).endRecord();
  w.flag(model.unitSystem).endRecord();
  detail::writeTruck(w, model, truck);
  return w;
}

RecordWriter truckSeriesRecords(const BeamModel& model) {
  RecordWriter w;
  w.text(kVersionTag).endRecord();
  w.flag(model.unitSystem).endRecord();
  w.text(model.truckSeriesName).integer(model.numTrucks).endRecord();
  for (int t = 1; t <= model.numTrucks; ++t) {
    detail::writeTruck(w, model, t);
  }
  return w;
}

}  // namespace

std::string truckFileBytes(const BeamModel& model, int truck) {
  return truckRecords(model, truck).bytes();
}

std::optional<std::string> writeTruckFile(const std::string& path, const BeamModel& model,
                                          int truck) {
  if (!isTruckNumber(model, truck)) {
    return "There is no active truck to save.";
  }
  return writeRecordsToFile(path, truckRecords(model, truck));
}

std::string truckSeriesFileBytes(const BeamModel& model) {
  return truckSeriesRecords(model).bytes();
}

std::optional<std::string> writeTruckSeriesFile(const std::string& path, const BeamModel& model) {
  return writeRecordsToFile(path, truckSeriesRecords(model));
}

TruckReadResult readTruckData(std::string_view bytes, BeamModel& model, int truck,
                              const AskYesNo& ask) {
  if (!isTruckNumber(model, truck)) {
    return resultOf(TruckReadStatus::Failed, "There is no active truck to load the truck into.");
  }
  return readTruckRecords(bytes, model, kTruckFile, ask,
                          [truck](RecordReader& reader, BeamModel& m, const AxleFactors& f) {
                            m.truckName[truck].clear();
                            for (int a = 1; a <= m.truckNumAxles[truck]; ++a) {
                              m.axleDist[truck][a] = 0.0f;
                              m.axleLoad[truck][a] = 0.0f;
                            }
                            detail::readTruck(reader, m, truck, f);
                          });
}

TruckReadResult readTruckFile(const std::string& path, BeamModel& model, int truck,
                              const AskYesNo& ask) {
  return fromFile(path, kTruckFile,
                  [&](std::string_view bytes) { return readTruckData(bytes, model, truck, ask); });
}

TruckReadResult readTruckSeriesData(std::string_view bytes, BeamModel& model, const AskYesNo& ask) {
  return readTruckRecords(bytes, model, kSeriesFile, ask,
                          [](RecordReader& reader, BeamModel& m, const AxleFactors& f) {
                            clearTruckSeries(m);
                            m.truckSeriesName = reader.readText("the name of the truck series");
                            m.numTrucks = reader.readCount("the number of trucks", 0, kMaxTrucks);
                            for (int t = 1; t <= m.numTrucks; ++t) {
                              detail::readTruck(reader, m, t, f);
                            }
                          });
}

TruckReadResult readTruckSeriesFile(const std::string& path, BeamModel& model,
                                    const AskYesNo& ask) {
  return fromFile(path, kSeriesFile,
                  [&](std::string_view bytes) { return readTruckSeriesData(bytes, model, ask); });
}

}  // namespace tev
