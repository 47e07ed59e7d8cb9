#include "core/files/project_file.h"

#include <array>
#include <new>

#include "core/files/file_io.h"
#include "core/files/file_size_limits.h"
#include "core/files/live_load_block.h"
#include "core/files/load_failure.h"
#include "core/files/model_records.h"
#include "core/files/older_project_file.h"
#include "core/files/record_writer.h"
#include "core/model/limits.h"

namespace tev {

namespace {

using detail::ItemForm;

// "TEV3.2" and "TEV3.3": the later one adds forceUnit and a closing 0 to the header.
void readProjectV3x(RecordReader& reader, BeamModel& model, bool withForceUnit) {
  detail::readProjectTexts(reader, model);
  detail::readHeaderStart(reader, model);
  model.numTrucks = reader.readCount("the number of trucks", 0, kMaxTrucks);
  if (withForceUnit) {
    model.forceUnit = reader.readFlag("the force unit");
    detail::dropHeaderIntegers(reader, 10, 1);
  }
  detail::readItemLists(reader, model, ItemForm::Described, 1.0);
  if (model.numTrucks > 0) {
    model.truckSeriesName = reader.readText("the name of the truck series");
    model.distributionFactor = reader.readNumber("the distribution factor");
    for (int t = 1; t <= model.numTrucks; ++t) {
      detail::readTruck(reader, model, t, detail::AxleFactors{});
    }
  }
}

void readProjectV32(RecordReader& reader, BeamModel& model) {
  readProjectV3x(reader, model, false);
}

void readProjectV33(RecordReader& reader, BeamModel& model) {
  readProjectV3x(reader, model, true);
  detail::readLiveLoadBlock(reader, model);
}

struct Version {
  std::string_view tag;
  void (*read)(RecordReader&, BeamModel&);
  std::string_view notice;
};

// In the order the tags are compared.
constexpr std::array<Version, 6> kVersions = {{
    {"TEV1.0", detail::readProjectV10,
     "The data file is a TEV 1.0 file. The data will be updated to TEV 3.3 format. If you want to "
     "preserve the original TEV 1.0 file, save your work under a new name."},
    {"TEV1.1", detail::readProjectV11,
     "The data file is a TEV 1.1 file. The data will be updated to TEV 3.3 format. If you want to "
     "preserve the original TEV 1.1 file, save your work under a new name."},
    {"TEV2.0", detail::readProjectV20,
     "The data file is a TEV 2.0 file. The data will be updated to TEV 3.3 format. If you want to "
     "preserve the original TEV 2.0 file, save your work under a new name."},
    {"TEV3.0", detail::readProjectV30, ""},
    {"TEV3.2", readProjectV32, ""},
    {"TEV3.3", readProjectV33, ""},
}};

ProjectReadResult failed(std::string_view reason) {
  ProjectReadResult result;
  result.status = ProjectReadStatus::Failed;
  result.message = detail::loadFailureMessage("data file", reason);
  return result;
}

RecordWriter projectRecords(const BeamModel& model) {
  RecordWriter w;
  w.text(kVersionTag).endRecord();
  w.text(model.structureId).endRecord();
  w.text(model.projectDescription).endRecord();
  w.text(model.projectNotes).endRecord();
  w.integer(model.numSupports)
      .integer(model.numSections)
      .integer(model.numHinges)
      .integer(model.numPointLoads)
      .integer(model.numDistLoads)
      .number(model.modulusE)
      .flag(model.unitSystem)
      .integer(model.numTrucks)
      .flag(model.forceUnit)
      .integer(0)
      .endRecord();
  for (int i = 1; i <= model.numSupports; ++i) {
    w.text(model.supportDesc[i]).number(model.supportDist[i]).endRecord();
  }
  for (int i = 1; i <= model.numSections; ++i) {
    w.text(model.sectionDesc[i])
        .number(model.sectionEnd[i])
        .number(model.sectionInertia[i])
        .number(model.sectionWeight[i])
        .number(model.sectionTolvaModulus[i])
        .text(model.sectionTolvaFile[i])
        .endRecord();
  }
  for (int i = 1; i <= model.numHinges; ++i) {
    w.text(model.hingeDesc[i]).number(model.hingeDist[i]).endRecord();
  }
  for (int i = 1; i <= model.numPointLoads; ++i) {
    w.text(model.pointLoadDesc[i])
        .number(model.pointLoadDist[i])
        .number(model.pointLoadMag[i])
        .endRecord();
  }
  for (int i = 1; i <= model.numDistLoads; ++i) {
    w.text(model.distLoadDesc[i])
        .number(model.distLoadLeft[i])
        .number(model.distLoadRight[i])
        .number(model.distLoadMag[i])
        .endRecord();
  }
  if (model.numTrucks > 0) {
    w.text(model.truckSeriesName).number(model.distributionFactor).endRecord();
    for (int t = 1; t <= model.numTrucks; ++t) {
      detail::writeTruck(w, model, t);
    }
  }
  detail::writeLiveLoadBlock(w, model);
  return w;
}

}  // namespace

std::string projectFileBytes(const BeamModel& model) {
  return projectRecords(model).bytes();
}

std::optional<std::string> writeProjectFile(const std::string& path, const BeamModel& model) {
  return writeRecordsToFile(path, projectRecords(model));
}

ProjectReadResult readProjectData(std::string_view bytes, BeamModel& model) {
  ProjectReadResult result;
  BeamModel project;
  try {
    project = model;
    clearProject(project);
    RecordReader reader(bytes);
    const std::string tag = reader.readText("the version tag");
    const Version* version = nullptr;
    for (const Version& v : kVersions) {
      if (tag == v.tag) {
        version = &v;
        break;
      }
    }
    if (version == nullptr) {
      result.status = ProjectReadStatus::NotProjectFile;
      result.message =
          std::string(
              "The data file is not a TEV file. If you feel this file is the proper type, "
              "please  contact the program developer at ") +
          kSupportEmail + ".";
      return result;
    }
    result.notice = version->notice;
    version->read(reader, project);
  } catch (const ReadError& e) {
    ProjectReadResult failure = failed(e.what());
    failure.notice = result.notice;
    return failure;
  } catch (const std::bad_alloc&) {
    return failed(detail::kNoMemoryToRead);
  }
  model = std::move(project);
  result.status = ProjectReadStatus::Loaded;
  return result;
}

ProjectReadResult readProjectFile(const std::string& path, BeamModel& model) {
  std::string error;
  const std::optional<std::string> bytes = readWholeFile(path, kLargestProjectFile, error);
  if (!bytes) {
    return failed(error);
  }
  return readProjectData(*bytes, model);
}

ProjectReadResult readProjectStandardInput(BeamModel& model) {
  std::string error;
  const std::optional<std::string> bytes = readStandardInput(kLargestProjectFile, error);
  if (!bytes) {
    return failed(error);
  }
  return readProjectData(*bytes, model);
}

}  // namespace tev
