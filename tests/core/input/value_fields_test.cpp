#include "input/value_fields.h"

#include <gtest/gtest.h>

namespace tev {
namespace {

TEST(ValueFields, FiltersPerField) {
  EXPECT_EQ(keepAccepted(valueFieldFilter(ValueField::Modulus), "29,000.5 ksi"), "290005");
  EXPECT_EQ(keepAccepted(valueFieldFilter(ValueField::DistributionFactor), "-0.62x"), "0.62");
  EXPECT_EQ(keepAccepted(valueFieldFilter(ValueField::Notes), "a \"b\"\nc"), "a bc");
}

TEST(ValueFields, StoreAndShow) {
  BeamModel m;
  initNewProject(m);
  EXPECT_TRUE(storeValueField(m, ValueField::Modulus, 0, "29000").changed);
  EXPECT_EQ(m.modulusE, 29000.0f);
  EXPECT_EQ(valueFieldText(m, ValueField::Modulus, 0), " 29000");
  EXPECT_FALSE(storeValueField(m, ValueField::Modulus, 0, "29000").changed);
  storeValueField(m, ValueField::DistributionFactor, 0, ".62");
  EXPECT_EQ(m.distributionFactor, 0.62f);
  storeValueField(m, ValueField::StructureId, 0, "Bridge \"47\"");
  EXPECT_EQ(m.structureId, "Bridge 47");
  EXPECT_EQ(valueFieldText(m, ValueField::StructureId, 0), "Bridge 47");
  storeValueField(m, ValueField::TruckSeriesName, 0, "HL-93");
  EXPECT_EQ(m.truckSeriesName, "HL-93");
}

TEST(ValueFields, TruckNameBelongsToTheActiveTruck) {
  BeamModel m;
  initNewProject(m);
  EXPECT_FALSE(storeValueField(m, ValueField::TruckName, 1, "HS20").changed);
  EXPECT_EQ(m.truckName[1], "");
  m.numTrucks = 2;
  storeValueField(m, ValueField::TruckName, 2, "HS20");
  EXPECT_EQ(m.truckName[2], "HS20");
  EXPECT_EQ(valueFieldText(m, ValueField::TruckName, 2), "HS20");
  EXPECT_EQ(valueFieldText(m, ValueField::TruckName, 1), "");
}

TEST(ValueFields, ANumberBeyondSinglePrecisionIsRefused) {
  BeamModel m;
  m.modulusE = 29000.0f;
  const FieldStore s = storeValueField(m, ValueField::Modulus, 0, std::string(40, '9'));
  EXPECT_FALSE(s.changed);
  EXPECT_FALSE(s.message.empty());
  EXPECT_EQ(m.modulusE, 29000.0f);
}

}  // namespace
}  // namespace tev
