#include "core/files/older_project_file.h"

#include "core/files/model_records.h"

namespace tev::detail {

namespace {

// Versions 1.0 to 2.0: numbers only; the header's last three fields depend on the version.
void readNumbersOnly(RecordReader& reader, BeamModel& model, double inertiaFactor) {
  readHeaderStart(reader, model);
  dropHeaderIntegers(reader, 8, 3);
  readItemLists(reader, model, ItemForm::NumbersOnly, inertiaFactor);
}

}  // namespace

void readProjectV10(RecordReader& reader, BeamModel& model) {
  // Moments of inertia were held in ft^4: 12^4 gives inch^4, whatever the unit system.
  readNumbersOnly(reader, model, 20736.0);
}

void readProjectV11(RecordReader& reader, BeamModel& model) {
  readNumbersOnly(reader, model, 1.0);
}

void readProjectV20(RecordReader& reader, BeamModel& model) {
  readHeaderStart(reader, model);
  model.truckNumAxles[1] = reader.readCount("the number of axles of truck 1", 0, kMaxAxles);
  dropHeaderIntegers(reader, 9, 2);
  readItemLists(reader, model, ItemForm::NumbersOnly, 1.0);
  readAxles(reader, model, 1, AxleFactors{});
  if (model.truckNumAxles[1] > 0) {
    model.numTrucks = 1;
  }
}

void readProjectV30(RecordReader& reader, BeamModel& model) {
  readProjectTexts(reader, model);
  readHeaderStart(reader, model);
  model.truckNumAxles[1] = reader.readCount("the number of axles of truck 1", 0, kMaxAxles);
  model.distributionFactor = reader.readNumber("the distribution factor");
  dropHeaderIntegers(reader, 10, 2);
  reader.skipField();
  readItemLists(reader, model, ItemForm::Described, 1.0);
  if (model.truckNumAxles[1] > 0) {
    model.truckName[1] = reader.readText("the name of truck 1");
    // The factor is written a second time with the truck; this one stands.
    model.distributionFactor = reader.readNumber("the distribution factor");
    readAxles(reader, model, 1, AxleFactors{});
    model.numTrucks = 1;
  }
}

}  // namespace tev::detail
