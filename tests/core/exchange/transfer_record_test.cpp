#include "core/exchange/transfer_record.h"

#include <gtest/gtest.h>

#include <string>

#include "exchange_fixtures.h"

namespace tev {
namespace {

const std::string kGirderText =
    "Tolva/TEV Data Transfer\rEnglish\rC:\\Tolva\\girder.tlv\rW36x150 girder\r9040.5\r150\r29000";

TEST(TransferRecord, ReadsTheSevenCarriageReturnSeparatedLines) {
  EXPECT_EQ(parseTransferRecord(kGirderText), test::girderRecord());
  EXPECT_EQ(transferRecordText(test::girderRecord()), kGirderText);
}

TEST(TransferRecord, LineEndsOtherThanTheCarriageReturnAlsoEndALine) {
  std::string crlf;
  std::string lf;
  for (char c : kGirderText) {
    crlf += c == '\r' ? std::string("\r\n") : std::string(1, c);
    lf += c == '\r' ? '\n' : c;
  }
  EXPECT_EQ(parseTransferRecord(crlf + "\r\n"), test::girderRecord());
  EXPECT_EQ(parseTransferRecord(lf), test::girderRecord());
  // Lines past the seventh are no part of the record.
  EXPECT_EQ(parseTransferRecord(kGirderText + "\rextra\r"), test::girderRecord());
}

TEST(TransferRecord, OnlyTheMarkerOnTheFirstLineWithSevenLinesIsARecord) {
  const struct {
    std::string text;
    bool record;
    bool exchange;
  } cases[] = {
      {kGirderText, true, true},
      // The first line is read up to a tab as well.
      {"Tolva/TEV Data Transfer\tmore\rEnglish\rf\rd\r1\r2\r3", true, true},
      {"tolva/tev data transfer\rEnglish\rf\rd\r1\r2\r3", false, false},
      {" Tolva/TEV Data Transfer\rEnglish\rf\rd\r1\r2\r3", false, false},
      // Cut short: no record to paste, but still the exchange's own text.
      {"Tolva/TEV Data Transfer\rEnglish\rf", false, true},
      {"Tolva/TEV Data Transfer", false, true},
      {"#!tev!#", false, true},
      {"#!tev!#C:\\Tolva\\girder.tlv", false, true},
      {"x#!tev!#", false, false},
      {"", false, false},
      {"Quarterly figures\r1\r2\r3\r4\r5\r6", false, false},
      // Found by fuzzing: a record whose last line is empty (no modulus) is a record too.
      {"Tolva/TEV Data Transfer\rEnglish\rf\rd\r1\r2\r", true, true},
      {"Tolva/TEV Data Transfer\rEnglish\rf\rd\r1\r2", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseTransferRecord(c.text).has_value(), c.record);
    EXPECT_EQ(isExchangeText(c.text), c.exchange);
    if (const std::optional<TransferRecord> record = parseTransferRecord(c.text)) {
      EXPECT_EQ(parseTransferRecord(transferRecordText(*record)), record);
    }
  }
}

TEST(TransferRecord, CopiedFromASectionInTheProjectsUnits) {
  BeamModel m = test::twoSectionProject();
  m.sectionTolvaFile[1] = "girder.tlv";
  m.sectionTolvaModulus[1] = 29000.0f;
  m.sectionWeight[1] = -2.5f;
  EXPECT_EQ(transferRecordText(transferRecordOfSection(m, 1)),
            "Tolva/TEV Data Transfer\rEnglish\rgirder.tlv\rSpan\r 900\r-2.5\r 29000");
  m.unitSystem = true;
  EXPECT_EQ(transferRecordOfSection(m, 1).units, "Metric");
  // The copied record reads back as the same record.
  EXPECT_EQ(parseTransferRecord(transferRecordText(transferRecordOfSection(m, 1))),
            transferRecordOfSection(m, 1));
}

TEST(TransferRecord, TheRequestIsTheMarkerAndTheSectionsTolvaFile) {
  BeamModel m = test::twoSectionProject();
  m.sectionTolvaFile[2] = "C:\\Tolva\\pier.tlv";
  EXPECT_EQ(tolvaRequest(m, 2), "#!tev!#C:\\Tolva\\pier.tlv");
  EXPECT_EQ(tolvaRequest(m, 1), "#!tev!#");
  // A section beyond the count names no file, whatever its slot still holds.
  m.sectionTolvaFile[3] = "old.tlv";
  EXPECT_EQ(tolvaRequest(m, 3), "#!tev!#");
}

}  // namespace
}  // namespace tev
