/*
 * Tests Progress against a real JSON file in a temporary folder. A test writes the store's text,
 * opens a Progress on it, changes the public counters, calls the saving or refreshing methods and
 * reads the file back. Stored values are read on opening and win over those in memory from then
 * on; damaged or unwritable stores must never cost the player the old file.
 */
#include "shell/progress.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/headless/headless_platform.h"
#include "platform/system/files.h"

namespace toffle {
namespace {

using Json = nlohmann::json;

class Saving : public testing::Test {
 protected:
  // The platform is passed twice over: its storage holds the file, and the platform itself
  // receives the reports of failures.
  Progress open() { return {platform.services().storage, platform}; }
  Progress openWith(std::string_view text) {
    replaceFile(store, text);
    return open();
  }
  Json saved() const { return Json::parse(readTextFile(store)); }

  // Members are initialised in the order of their declaration, so the folder has to stand before
  // the store's path and the platform, which both use it.
  TemporaryFolder folder;
  std::filesystem::path store = folder.path() / "Vadav.json";
  HeadlessPlatform platform{folder.path()};
};

TEST_F(Saving, TheScoreFallsWithTheTime) {
  Progress progress = open();
  // The score is 5000000 divided by the seconds, rounded down: 7 s give 714285, and 5000001 s give
  // 0. Zero seconds give 0 and are never divided by.
  for (const auto& [seconds, score] :
       {std::pair{0, 0}, {1, 5000000}, {250, 20000}, {7, 714285}, {5000001, 0}}) {
    progress.timeCount[2] = seconds;
    progress.computeScore(2);
    EXPECT_EQ(progress.gameScore[2], score) << seconds;
  }
}

TEST_F(Saving, TheFirstStoredValueStaysAndComesBack) {
  Progress progress = openWith(R"({"selectCnt": 4, "timeCount3": 100})");
  progress.timeCount[3] = 180;
  progress.timeCount[5] = 9;
  // Finishing level 2 would open level 3, which is less than the stored 4, so the count stays. The
  // call also saves the times: level 5 gets its 9, while level 3's stored 100 replaces the 180 in
  // memory.
  progress.incFunc(2);
  EXPECT_EQ(progress.timeCount[3], 100);
  EXPECT_EQ(saved(), Json::parse(R"({"selectCnt": 4, "timeCount3": 100, "timeCount5": 9})"));

  progress.timeCount[5] = 10;
  // The score uses the 10 s in memory, 5000000 / 10 = 500000, although the store keeps its first
  // time of 9.
  progress.computeScore(5);
  progress.keepResult(5);
  progress.incFunc(13);
  // Finishing level 1 after level 13 must not lower the count of 14.
  progress.incFunc(1);
  EXPECT_EQ(saved(),
            Json::parse(R"({"selectCnt": 14, "timeCount3": 100, "timeCount5": 9, "gameScore5": 500000})"));
}

TEST_F(Saving, ARefreshTakesBackOnlyStoredScoresAndTimes) {
  Progress progress = openWith(R"({"selectCnt": 4, "timeCount3": 100, "gameScore5": 800})");
  progress.selectCnt = 9;
  progress.timeCount[3] = 150;
  progress.timeCount[4] = 7;
  progress.gameScore[3] = 33333;
  progress.gameScore[5] = 900;
  // What the store has wins (100 and 800), what it lacks stays as it is in memory (7 and 33333),
  // and the level count is left alone even though 4 is stored.
  progress.final_refresh();
  EXPECT_EQ(progress.selectCnt, 9);
  EXPECT_EQ(progress.timeCount[3], 100);
  EXPECT_EQ(progress.timeCount[4], 7);
  EXPECT_EQ(progress.gameScore[3], 33333);
  EXPECT_EQ(progress.gameScore[5], 800);
}

TEST_F(Saving, ABadValueCountsAsNotStored) {
  // Wrong types, zero, negatives, fractions and numbers that are too large are all refused.
  // 2000000000 would fit a 32-bit int, so the upper limit lies below that.
  for (const char* value : {"null", "\"7\"", "true", "[7]", "0", "-7", "2.5", "1e30", "2000000000"}) {
    const Json bad = Json::parse(value);
    Progress progress = openWith(
        Json{{"selectCnt", bad}, {"timeCount1", bad}, {"gameScore1", bad}, {"timeCount2", 5}}.dump());
    EXPECT_EQ(progress.selectCnt, 13) << value;
    EXPECT_EQ(progress.gameScore[1], 0) << value;
    EXPECT_EQ(progress.timeCount[2], 5) << value;
    // The bad time was read as 0, so one tick makes it 1, and saving puts that in place of the bad
    // value.
    progress.timerFunc(1);
    progress.incFunc(1);
    EXPECT_EQ(saved()["timeCount1"], 1) << value;
  }
}

TEST_F(Saving, AnUnreadableStoreIsKeptAside) {
  EXPECT_EQ(openWith(R"({"selectCnt": 4, "time)").selectCnt, 13);
  // A second unreadable store gets the next number and does not overwrite the first one kept.
  openWith("[1]").incFunc(1);
  EXPECT_EQ(readTextFile(folder.path() / "Vadav.unreadable-1.json"), R"({"selectCnt": 4, "time)");
  EXPECT_EQ(readTextFile(folder.path() / "Vadav.unreadable-2.json"), "[1]");
  EXPECT_EQ(saved()["selectCnt"], 13);
}

TEST_F(Saving, AFailedFlushLeavesTheOldStoreAndOneLine) {
  Progress progress = openWith(R"({"selectCnt": 4})");
  // A save writes to a ".new" file beside the store first. Linked to /dev/full, that write fails
  // for want of space, and the store itself is never touched.
  std::filesystem::create_symlink("/dev/full", store.string() + ".new");
  progress.incFunc(6);
  // The game goes on with level 7 open in memory although the file still says 4.
  EXPECT_EQ(progress.selectCnt, 7);
  EXPECT_EQ(saved()["selectCnt"], 4);
  EXPECT_THAT(platform.reports, testing::ElementsAre(testing::HasSubstr("cannot be saved")));
}

}  // namespace
}  // namespace toffle
