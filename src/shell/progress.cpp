/*
 * Moves times, scores and the number of open levels between memory and the save store. One table
 * of records drives both loading and saving, so the two treat times and scores alike. Both saving
 * methods end with a flush, without which nothing would reach the storage.
 */
#include "shell/progress.h"

#include <algorithm>

namespace toffle {
namespace {

// One past the last level: finishing level 13 takes `selectCnt` to 14, and after that it no longer
// changes.
constexpr int kAllFinished = kLevelCount + 1;
// The score for a time of one second, 50000 / 1 * 100; a stored score above it is ignored.
constexpr int kBestScore = 5'000'000;
// Thirteen of these still fit an int.
constexpr int kLongestTime = 100'000'000;

// A family of keys in the store, one for each level.
struct Record {
  const char* prefix;
  PerLevel<int> Progress::*values;
  int highest;

  std::string key(int level) const { return numbered(prefix, level); }
  std::optional<int> stored(const SaveStore& store, int level) const {
    return store.get(key(level), highest);
  }
};

constexpr std::array<Record, 2> kRecords{
    {{"gameScore", &Progress::gameScore, kBestScore}, {"timeCount", &Progress::timeCount, kLongestTime}}};

}  // namespace

Progress::Progress(Storage& storage, Application& application) : sharedObj_("Vadav", storage, application) {
  selectCnt = sharedObj_.get("selectCnt", kAllFinished).value_or(selectCnt);
  final_refresh();
}

void Progress::timerFunc(int level) { timeCount[level] = std::min(timeCount[level] + 1, kLongestTime); }

void Progress::computeScore(int level) {
  // The fraction is cut off: 30 seconds give 166666. A level without any time gets 0, which is
  // never saved.
  gameScore[level] = timeCount[level] > 0 ? static_cast<int>(50000.0 / timeCount[level] * 100) : 0;
}

void Progress::incFunc(int lev) {
  if (selectCnt < kAllFinished) {
    // Finishing an early level again must not close later ones.
    selectCnt = std::max(selectCnt, lev + 1);
    sharedObj_.set("selectCnt", selectCnt);
  }
  for (const Record& record : kRecords) {
    for (int level = 1; level <= kLevelCount; ++level) {
      int& value = (this->*record.values)[level];
      if (value <= 0) continue;
      value = record.stored(sharedObj_, level).value_or(value);
      sharedObj_.set(record.key(level), value);
    }
  }
  sharedObj_.flush();
}

// Unlike `incFunc`, this leaves memory as it is, so the result page shows the score just computed.
void Progress::keepResult(int level) {
  for (const Record& record : kRecords) {
    const int value = (this->*record.values)[level];
    if (value > 0 && !record.stored(sharedObj_, level)) sharedObj_.set(record.key(level), value);
  }
  sharedObj_.flush();
}

void Progress::final_refresh() {
  for (const Record& record : kRecords) {
    for (int level = 1; level <= kLevelCount; ++level) {
      int& value = (this->*record.values)[level];
      value = record.stored(sharedObj_, level).value_or(value);
    }
  }
}

}  // namespace toffle
