#include "core/files/live_load_block.h"

#include <string>

#include "core/model/limits.h"

namespace tev::detail {

namespace {

constexpr int kBlockVersion = 1;
constexpr std::string_view kEverywhere = "Everywhere";
constexpr std::string_view kNegativeMoment = "Negative moment and interior reactions";

std::string combinationField(std::string_view field, std::size_t c) {
  return std::string(field) + " of live-load combination " + std::to_string(c + 1);
}

}  // namespace

void writeLiveLoadBlock(RecordWriter& writer, const BeamModel& model) {
  const LiveLoadModel& live = model.liveLoad;
  if (live == LiveLoadModel{}) {
    return;
  }
  writer.text(kLiveLoadBlockTag).integer(kBlockVersion).endRecord();
  writer.text(live.preset)
      .number(live.allowance)
      .integer(static_cast<long long>(live.combinations.size()))
      .endRecord();
  for (const LiveLoadCombination& c : live.combinations) {
    writer.text(c.name).integer(static_cast<long long>(c.trucks.size()));
    for (const int t : c.trucks) {
      writer.integer(t);
    }
    writer.number(c.truckFactor)
        .flag(c.allowance)
        .number(c.laneLoad)
        .number(c.factor)
        .text(c.region == LiveLoadRegion::Everywhere ? kEverywhere : kNegativeMoment)
        .endRecord();
  }
}

void readLiveLoadBlock(RecordReader& reader, BeamModel& model) {
  if (reader.atEnd()) {
    return;
  }
  if (reader.readText("the tag of the live-load model") != kLiveLoadBlockTag) {
    return;
  }
  reader.readInteger("the version of the live-load model", kBlockVersion, kBlockVersion);
  LiveLoadModel live;
  live.preset = reader.readText("the preset of the live-load model");
  live.allowance = reader.readNumber("the dynamic load allowance");
  const int count =
      reader.readCount("the number of live-load combinations", 0, kMaxLiveLoadCombinations);
  for (std::size_t c = 0; c < static_cast<std::size_t>(count); ++c) {
    LiveLoadCombination combination;
    combination.name = reader.readText(combinationField("the name", c));
    const int trucks = reader.readCount(combinationField("the number of trucks", c), 0, kMaxTrucks);
    for (int k = 0; k < trucks; ++k) {
      combination.trucks.push_back(static_cast<int>(
          reader.readInteger(combinationField("a truck number", c), 1, model.numTrucks)));
    }
    combination.truckFactor = reader.readNumber(combinationField("the truck factor", c));
    combination.allowance = reader.readFlag(combinationField("the allowance flag", c));
    combination.laneLoad = reader.readNumber(combinationField("the lane load", c));
    combination.factor = reader.readNumber(combinationField("the factor", c));
    combination.region =
        reader.readOneOf(combinationField("the region", c), {kEverywhere, kNegativeMoment}) == 0
            ? LiveLoadRegion::Everywhere
            : LiveLoadRegion::NegativeMomentAndInteriorReactions;
    live.combinations.push_back(std::move(combination));
  }
  model.liveLoad = std::move(live);
}

}  // namespace tev::detail
