#include "platform/system/file_storage.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace toffle {
namespace {

// Long enough to take several writes, and different all through from one save to the next.
std::string saveNumber(int number) {
  return {std::string(20000 + number % 2 * 9000, static_cast<char>('a' + number % 26))};
}

TEST(FileStorage, AProcessKilledWhileSavingLeavesTheOldStoreOrTheNew) {
  const TemporaryFolder folder;
  FileStorage storage(folder.path());
  std::string old = saveNumber(0);
  storage.write("store", old);
  std::mt19937 dice(1);
  for (int save = 1; save <= 1000; ++save) {
    const std::string text = saveNumber(save);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    // The child saves until it is killed.
    while (saver == 0) storage.write("store", text);  // NOLINT(bugprone-infinite-loop)
    usleep(dice() % 2500);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    const std::string found = storage.read("store").value_or("");
    ASSERT_TRUE(found == old || found == text) << "save " << save << " left " << found.size() << " bytes";
    old = found;
  }
}

}  // namespace
}  // namespace toffle
