/*
 * Checks the captions and enabled flags of the three Tolva menu items for a section. Paste turns
 * on only when a transfer record is on hand, and its caption names that record's file. Copy turns
 * on only for a section that has its own Tolva file, and its caption names that file. Go To is
 * enabled in both cases shown and names the section's file when there is one. Filling in the Tolva
 * executable path happens only when the setting is empty.
 */
#include "core/exchange/tolva_items.h"

#include <gtest/gtest.h>

#include "exchange_fixtures.h"

namespace tev {
namespace {

TEST(TolvaItems, SectionNotFromTolvaWithoutARecord) {
  const BeamModel m = test::twoSectionProject();
  const TolvaMenuItems items = tolvaMenuItems(m, 1, std::nullopt);
  EXPECT_EQ(items.paste.caption, "Paste Tolva Data");
  EXPECT_FALSE(items.paste.enabled);
  EXPECT_EQ(items.copy.caption, "Copy Tolva Data");
  EXPECT_FALSE(items.copy.enabled);
  EXPECT_EQ(items.goTo.caption, "Go To Tolva");
  EXPECT_TRUE(items.goTo.enabled);
}

TEST(TolvaItems, ARecordAndASectionFromTolvaNameTheirFiles) {
  BeamModel m = test::twoSectionProject();
  m.sectionTolvaFile[2] = "pier.tlv";
  const TolvaMenuItems items = tolvaMenuItems(m, 2, test::girderRecord());
  EXPECT_EQ(items.paste.caption, "Paste Tolva Data, File: C:\\Tolva\\girder.tlv");
  EXPECT_TRUE(items.paste.enabled);
  EXPECT_EQ(items.copy.caption, "Copy Tolva Data, File: pier.tlv");
  EXPECT_TRUE(items.copy.enabled);
  EXPECT_EQ(items.goTo.caption, "Go To Tolva, File: pier.tlv");
  EXPECT_TRUE(items.goTo.enabled);
}

// A path already set, here a Unix one, must survive a second call unchanged.
TEST(TolvaItems, TheRowMenuFallsBackToTheDefaultLocation) {
  Settings settings;
  useDefaultTolvaPathIfEmpty(settings);
  EXPECT_EQ(settings.tolvaExePath, "c:\\program files\\tolva\\tolva.exe");
  settings.tolvaExePath = "/opt/tolva/bin/tolva";
  useDefaultTolvaPathIfEmpty(settings);
  EXPECT_EQ(settings.tolvaExePath, "/opt/tolva/bin/tolva");
}

}  // namespace
}  // namespace tev
