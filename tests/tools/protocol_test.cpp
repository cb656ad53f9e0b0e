/*
 * Sends text commands to a game and checks the JSON that comes back: what can be reached, how bad
 * commands are refused, and the size of a screenshot. Every reply passes through `ask`, which
 * throws if it does not parse.
 */
#include "drive/protocol.h"

#include <gtest/gtest.h>

#include "platform/system/files.h"
#include "support/player.h"

namespace toffle {
namespace {

using Json = nlohmann::json;

Json ask(Driver& driver, const std::string& command) { return Json::parse(answer(driver, command)); }

TEST(Protocol, TellsWhatCanBeReachedAndWhatIsMerelyThere) {
  Player player;
  ASSERT_TRUE(ask(player, "tap play_btn")["ok"]);
  Json twelve;
  const Json targets = ask(player, "targets")["targets"];
  for (const Json& target : targets) {
    EXPECT_NE(target["path"], "coml.comlevel.levl3");
    if (target["path"] == "coml.comlevel.levl12") twelve = target;
  }
  // A path may leave out a clip in between, here comlevel, but not change the order of nesting.
  EXPECT_EQ(ask(player, "clip coml.levl3")["clips"][0]["frame"], 2);
  EXPECT_TRUE(ask(player, "clip comlevel.coml.levl3")["clips"].empty());
  ask(player, "touch " + twelve["x"].dump() + " " + twelve["y"].dump());
  const Json state = ask(player, "state");
  EXPECT_EQ(state["page"], 5);
  EXPECT_EQ(state["view"], nullptr);
  EXPECT_EQ(state["timeCount"].size(), 13);
}

TEST(Protocol, ABadCommandIsAnsweredAndChangesNothing) {
  Player player;
  const Json before = ask(player, "state");
  // The last command is not valid UTF-8, and even its reply has to be JSON that parses.
  for (const char* command :
       {"", "dance", "tap", "tap nextlevel", "tap play_btn now", "touch 5", "touch x y", "wait -1",
        "wait nan", "shot /no/such/folder/a.png", "shot a.png 0 0", "tap \xff"}) {
    const Json reply = ask(player, command);
    EXPECT_EQ(reply["ok"], false) << command;
    EXPECT_TRUE(reply["error"].is_string());
  }
  EXPECT_EQ(ask(player, "state"), before);
}

TEST(Protocol, AShotIsAPngOfTheSizeAskedFor) {
  Player player;
  const auto file = player.dataFolder() / "shot.png";
  ASSERT_TRUE(ask(player, "shot " + file.string() + " 200 100")["ok"]);
  const Bytes png = readFile(file);
  // A PNG keeps its width in bytes 16 to 19 and its height in bytes 20 to 23, highest byte first,
  // so sizes below 256 show in the last byte.
  EXPECT_EQ(png.at(19), 200);
  EXPECT_EQ(png.at(23), 100);
}

}  // namespace
}  // namespace toffle
