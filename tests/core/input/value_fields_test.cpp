#include "core/input/value_fields.h"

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
  EXPECT_EQ(valueFieldText(m, ValueField::Modulus, 0), "29000");
  EXPECT_FALSE(storeValueField(m, ValueField::Modulus, 0, "29000").changed);
  storeValueField(m, ValueField::DistributionFactor, 0, ".62");
  EXPECT_EQ(m.distributionFactor, 0.62f);
  storeValueField(m, ValueField::StructureId, 0, "Bridge \"47\"");
  EXPECT_EQ(m.structureId, "Bridge 47");
  EXPECT_EQ(valueFieldText(m, ValueField::StructureId, 0), "Bridge 47");
  storeValueField(m, ValueField::TruckSeriesName, 0, "HL-93");
  EXPECT_EQ(m.truckSeriesName, "HL-93");
}

// The filter applies to what is typed, not to what the field shows: a value shown and stored again
// unchanged leaves the model bit for bit, a decimal modulus and a negative factor included.
TEST(ValueFields, WhatTheFieldShowsStoresNothing) {
  BeamModel m;
  initNewProject(m);
  m.modulusE = 29007.6f;
  m.distributionFactor = -0.5f;
  EXPECT_EQ(valueFieldText(m, ValueField::Modulus, 0), "29007.6");
  EXPECT_EQ(valueFieldText(m, ValueField::DistributionFactor, 0), "-0.5");
  for (const ValueField field : {ValueField::Modulus, ValueField::DistributionFactor}) {
    EXPECT_FALSE(storeValueField(m, field, 0, valueFieldText(m, field, 0)).changed);
  }
  EXPECT_EQ(m.modulusE, 29007.6f);
  EXPECT_EQ(m.distributionFactor, -0.5f);
  // A value whose shown digits would round it stays as held.
  m.modulusE = 29000.123f;
  EXPECT_FALSE(storeValueField(m, ValueField::Modulus, 0, valueFieldText(m, ValueField::Modulus, 0))
                   .changed);
  EXPECT_EQ(m.modulusE, 29000.123f);
  // Typed text after a shown decimal keeps the point.
  EXPECT_TRUE(storeValueField(m, ValueField::Modulus, 0, "29007.61").changed);
  EXPECT_EQ(m.modulusE, 29007.61f);
  m.projectNotes = "a\tb";
  EXPECT_FALSE(storeValueField(m, ValueField::Notes, 0, "a\tb").changed);
  EXPECT_EQ(m.projectNotes, "a\tb");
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
