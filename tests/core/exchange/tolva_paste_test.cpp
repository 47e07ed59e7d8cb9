/*
 * Checks pasteTransferRecord, which writes a seven-line Tolva transfer record into one section of
 * a BeamModel and may put a yes/no question through a scripted answer callback. Each test builds
 * the two-section fixture project, pastes at a section index, then checks the outcome's pasted
 * flag and message, the questions put, and the model. A successful paste writes only the section's
 * Tolva file, description, inertia, weight and Tolva modulus. A refusal returns its message word
 * for word and leaves the model equal to the copy taken before the call.
 */
#include "core/exchange/tolva_paste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange_fixtures.h"
#include "scripted_answer.h"

namespace tev {
namespace {

// The one question expected when the project's reference modulus is zero; it is compared character
// for character, punctuation included.
const std::string kTakeModulus =
    "The reference Modulus of Elasticity shown in the upper right corner of the Sections tab is "
    "currently zero or blank. Would you like to Paste the Reference Modulus of Elasticity from "
    "Tolva?.";

// The five section fields a paste of test::girderRecord() writes at section s, with the girder
// record's text, inertia, weight and modulus.
void expectGirderIn(const BeamModel& m, int s) {
  EXPECT_EQ(m.sectionTolvaFile[s], "C:\\Tolva\\girder.tlv");
  EXPECT_EQ(m.sectionDesc[s], "W36x150 girder");
  EXPECT_EQ(m.sectionInertia[s], 9040.5f);
  EXPECT_EQ(m.sectionWeight[s], 150.0f);
  EXPECT_EQ(m.sectionTolvaModulus[s], 29000.0f);
}

TEST(TolvaPaste, FillsTheSectionButItsEndWithoutAQuestionWhenTheModulusMatches) {
  BeamModel m = test::twoSectionProject();
  const BeamModel before = m;
  // Answers false to any question, and its asked list starts empty, so an empty list afterwards
  // shows that no question was put.
  test::ScriptedAnswer answers{false, {}};
  const PasteOutcome out = pasteTransferRecord(test::girderRecord(), m, 2, answers.ask());
  EXPECT_TRUE(out.pasted);
  EXPECT_EQ(out.message, "");
  EXPECT_TRUE(answers.asked.empty());
  expectGirderIn(m, 2);
  EXPECT_EQ(m.sectionEnd[2], 100.0f);
  EXPECT_EQ(m.modulusE, 29000.0f);
  // Nothing else moves.
  BeamModel back = m;
  // Putting the five pasted fields back in a copy means the equality below covers every other
  // field at once, sectionEnd[2] and modulusE included.
  back.sectionTolvaFile[2] = before.sectionTolvaFile[2];
  back.sectionDesc[2] = before.sectionDesc[2];
  back.sectionInertia[2] = before.sectionInertia[2];
  back.sectionWeight[2] = before.sectionWeight[2];
  back.sectionTolvaModulus[2] = before.sectionTolvaModulus[2];
  EXPECT_EQ(back, before);
}

// Units named neither "English" nor "Metric" are refused in neither system: unitSystem false is
// English and true is metric, as the refusal cases show.
TEST(TolvaPaste, UnitsThatAreNeitherEnglishNorMetricPassBothTests) {
  for (bool metric : {false, true}) {
    BeamModel m = test::twoSectionProject();
    m.unitSystem = metric;
    test::ScriptedAnswer answers{false, {}};
    EXPECT_TRUE(pasteTransferRecord(test::girderRecord("SI"), m, 1, answers.ask()).pasted);
    expectGirderIn(m, 1);
  }
}

TEST(TolvaPaste, RefusalsLeaveTheModelAsItWas) {
  const std::string englishInMetric =
      "The clipboard contains Tolva data in english  units. This data can not be pasted to the "
      "current TEV file because you are currently working in metric units.";
  const std::string metricInEnglish =
      "The clipboard contains Tolva data in metric  units. This data can not be pasted to the "
      "current TEV  file because you are currently working in english units.";
  // Each case gives the record, the unit system and the exact refusal text; the double spaces
  // inside the messages are part of what is compared.
  const struct {
    TransferRecord record;
    bool metric;
    std::string message;
  } cases[] = {
      {test::girderRecord("English"), true, englishInMetric},
      {test::girderRecord("Metric"), false, metricInEnglish},
      {test::girderRecord("English", "30000 ksi"), false,
       "The modulus of elasticity transferred from Tolva is  30000. This does not match the "
       "reference modulus of elasticity,  29000, being used in the current TEV file. Therefore, "
       "this data cannot be pasted."},
      {test::girderRecord("English", "-1.5"), false,
       "The modulus of elasticity transferred from Tolva is -1.5. This does not match the "
       "reference modulus of elasticity,  29000, being used in the current TEV file. Therefore, "
       "this data cannot be pasted."},
      {test::girderRecord("English", "1E39"), false,
       "The clipboard contains Tolva data whose modulus of elasticity (1E39) is too large to be "
       "used in TEV. Therefore, this data cannot be pasted."},
      {{std::string(kTransferMarker), "English", "f", "d", "9e99", "1", "29000"},
       false,
       "The clipboard contains Tolva data whose moment of inertia (9e99) is too large to be used "
       "in TEV. Therefore, this data cannot be pasted."},
      {{std::string(kTransferMarker), "English", "f", "d", "1", "-4E40", "29000"},
       false,
       "The clipboard contains Tolva data whose weight (-4E40) is too large to be used in TEV. "
       "Therefore, this data cannot be pasted."},
  };
  // The mismatch messages print 30000 and 29000 with a leading space but -1.5 without one. 1E39,
  // 9e99 and -4E40 all lie beyond the float range of about 3.4E38, so they are refused as too
  // large rather than compared.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    BeamModel m = test::twoSectionProject();
    m.unitSystem = c.metric;
    // Taken after unitSystem is set, so the check against it sees any change the refused paste
    // might make.
    const BeamModel before = m;
    test::ScriptedAnswer answers{false, {}};
    const PasteOutcome out = pasteTransferRecord(c.record, m, 1, answers.ask());
    EXPECT_FALSE(out.pasted);
    EXPECT_EQ(out.message, c.message);
    EXPECT_TRUE(answers.asked.empty());
    EXPECT_EQ(m, before);
  }
}

// The question is put once whatever the answer, and the section is pasted either way; only
// modulusE depends on the answer.
TEST(TolvaPaste, AZeroReferenceModulusIsTakenFromTolvaOnlyOnYes) {
  for (bool yes : {false, true}) {
    BeamModel m = test::twoSectionProject();
    m.modulusE = 0.0f;
    test::ScriptedAnswer answers{yes, {}};
    EXPECT_TRUE(pasteTransferRecord(test::girderRecord(), m, 1, answers.ask()).pasted);
    EXPECT_EQ(answers.asked, std::vector<std::string>{kTakeModulus});
    expectGirderIn(m, 1);
    EXPECT_EQ(m.modulusE, yes ? 29000.0f : 0.0f);
  }
}

// " 1 200.5 in^4" reads as 1200.5: blanks before and between the digits are passed over and
// reading stops at the unit. "no weight" starts with no number and gives 0. "2.9E4ksi" keeps its
// exponent, giving 29000.
TEST(TolvaPaste, NumbersAreReadFromTheStartOfTheirLines) {
  BeamModel m = test::twoSectionProject();
  test::ScriptedAnswer answers{false, {}};
  const TransferRecord record{
      std::string(kTransferMarker), "English", "f", "d", " 1 200.5 in^4", "no weight", "2.9E4ksi"};
  ASSERT_TRUE(pasteTransferRecord(record, m, 1, answers.ask()).pasted);
  EXPECT_EQ(m.sectionInertia[1], 1200.5f);
  EXPECT_EQ(m.sectionWeight[1], 0.0f);
  EXPECT_EQ(m.sectionTolvaModulus[1], 29000.0f);
}

// The record holds C:\"odd".tlv and 12" web; each double quote comes back as a single quote.
TEST(TolvaPaste, TextsNeverBringADoubleQuoteIntoTheModel) {
  BeamModel m = test::twoSectionProject();
  test::ScriptedAnswer answers{false, {}};
  const TransferRecord record{
      std::string(kTransferMarker), "English", "C:\\\"odd\".tlv", "12\" web", "1", "1", "29000"};
  ASSERT_TRUE(pasteTransferRecord(record, m, 1, answers.ask()).pasted);
  EXPECT_EQ(m.sectionTolvaFile[1], "C:\\'odd'.tlv");
  EXPECT_EQ(m.sectionDesc[1], "12' web");
}

}  // namespace
}  // namespace tev
