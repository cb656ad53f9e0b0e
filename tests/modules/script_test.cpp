/*
 * Runs short scripts inside the small module and checks what they can do to clips and to the game,
 * and how they are stopped. ScriptPlayer writes the package into a temporary folder, points the
 * game at it by a file address and starts level 12, so the script has begun by the time a test
 * body goes on. The times in the scripts are milliseconds for after and seconds for tween.
 */
#include "platform/system/files.h"
#include "small_module.h"

namespace toffle {
namespace {

// A player who has started a module with this script, from a folder whose name needs escaping.
class ScriptPlayer : private TemporaryFolder, public Player {
 public:
  // TemporaryFolder comes first among the bases, so the folder exists before Player is built from
  // it and outlives it. In the name, %41 must not turn into A, and ? and # must not cut the
  // address short.
  explicit ScriptPlayer(const std::string& script) : Player(host(path() / "a b%41?#\u00e9", script)) {
    startLevel(kLevel);
  }

 private:
  static Options host(const std::filesystem::path& folder, const std::string& script) {
    const Bytes package = writePack(smallModule(script));
    replaceFile(folder / "games/tofflebrook/level12.pack", package);
    return hostedAt(fileAddress(folder), package);
  }
};

TEST(Script, DrivesItsClips) {
  ScriptPlayer player(R"(
    var box = clip('box');
    clip('count').text = [game.lev(), typeof Date, typeof Duktape, typeof stage].join();
    box.onPress(function () {
      box.onPress(null);
      box.show('open');
      box.tween({x: box.x + 50}, 1, function () {
        box.play(box.frame);
        after(500, function () { box.visible = false; });
      });
    });)");
  EXPECT_EQ(player.clip("count").text, "12,undefined,undefined,undefined");
  const Clip& box = player.clip("box");
  // The handler takes itself off, so the box stops being tappable at once. The tween ends after
  // 1000 ms with x at 300 + 50, play goes on from frame 2 to 3, and the timer set at that moment
  // hides the box at 1500.
  player.press("box");
  EXPECT_FALSE(box.tappable());
  EXPECT_EQ(box.frame(), 2);
  player.wait(1400);
  EXPECT_EQ(box.position(), (Point{350, 200}));
  EXPECT_EQ(box.frame(), 3);
  player.wait(100);
  EXPECT_FALSE(box.visible);
}

TEST(Script, ReachesTheGameUntilItHasLeftThePage) {
  // The clock runs from 5000 to 8500 ms, three full seconds, and timerFunc accounts for the
  // fourth: 5000000 / 4 is the score of 1250000. Once show('escapepage') has left the page, the
  // startClock and show(7) after it must change nothing.
  ScriptPlayer player(R"(
    game.stopClock(12);
    after(5000, function () { game.timerFunc(12); game.startClock(12); game.interAdFun(); });
    after(8500, function () { game.scoreFunc(12); game.show('escapepage'); game.startClock(12); game.show(7); });)");
  player.wait(12000);
  EXPECT_EQ(player.game.page(), Page::LevelComplete);
  EXPECT_EQ(player.clip("levelscore_txt").text, "1250000");
  EXPECT_EQ(player.saved()["timeCount12"], 4);
  EXPECT_EQ(player.interstitials(), 1);
  EXPECT_THAT(player.platform.reports, testing::IsEmpty());
}

// Levels 8 to 12 save before they stop the clock, so the store gains the time but not yet the score.
// Level 13 leaves the store alone.
TEST(Script, ScoresAnyModuleLevelAndSavesOnlyBeforeTheLast) {
  for (const int level : {10, kLevelCount}) {
    SCOPED_TRACE(level);
    const std::string n = std::to_string(level);
    std::string script = "after(2500, function () { game.startClock(" + n;
    script += "); after(3500, function () { game.scoreFunc(" + n + "); }); });";
    // The module is still level 12, but it runs the clock of another level, from 2500 to 6000 ms:
    // three full seconds.
    ScriptPlayer player(script);
    player.wait(7000);
    EXPECT_EQ(player.game.progress.timeCount[level], 3);
    EXPECT_EQ(player.game.progress.gameScore[level], 5'000'000 / 3);
    EXPECT_EQ(player.saved().value(numbered("timeCount", level), 0), level == kLevelCount ? 0 : 3);
    EXPECT_FALSE(player.saved().contains(numbered("gameScore", level)));
  }
}

TEST(Script, MayGoOnForEverAtAModestPace) {
  // A nine second tween starts every 20 ms, so 450 would overlap if none gave way, yet no limit
  // may be reached. The text 3000 belongs to the step 60 seconds after the first.
  ScriptPlayer player(R"(
    var steps = 0;
    (function step() { clip('box').tween({x: 9}, 9); clip('count').text = '' + steps++; after(20, step); })();)");
  player.wait(59900);
  EXPECT_EQ(player.clip("count").text, "3000");
}

TEST(Script, IsStoppedAtItsFirstFaultAndThePlayerCanLeave) {
  constexpr const char* kGreedy = "too much work or memory";
  // Catching does not save a script: the loop and the NaN inside a try still end it. A thrown
  // object's toString is script as well, so turning it into a report has to stay under the limit.
  // The regular expression has 44 letters and no b, and tries an exponential number of ways to
  // split them before it can fail.
  const std::pair<std::string, const char*> cases[] = {
      {"throw new Error('two\\nlines');", "two lines"},
      {"eval('(');", "SyntaxError"},
      {"throw {toString: function () { for (;;); }};", kGreedy},
      {"for (;;) try { for (;;); } catch (e) {}", kGreedy},
      {"(function deeper() { [1].forEach(deeper); })();", "RangeError"},
      {"eval(Array(50000).join('('));", "RangeError"},
      {"for (var all = [];;) try { all.push(new Uint8Array(9999)); } catch (e) {}", kGreedy},
      {"new Uint8Array(1e9);", "alloc"},
      {"[].indexOf.call({length: 2e9}, 1);", kGreedy},
      {"/(a+)+b/.test(Array(45).join('a'));", kGreedy},
      // Each of these is few instructions, and much work inside the interpreter.
      {"'a'.repeat(2e6).indexOf('a'.repeat(1e6) + 'b');", kGreedy},
      {"for (var text = 'a'.repeat(2e6);;) text.indexOf('b');", kGreedy},
      {"for (var bytes = new Uint8Array(3e6), more = new Uint8Array(3e6);;) bytes.set(more);", kGreedy},
      {"for (var heir = {}, i = 0; i < 9000; ++i) heir = Object.create(heir); for (;;) heir.x;", kGreedy},
      {"(function again() { after(0, again); })();", kGreedy},
      {"(function again() { clip('box').tween({x: 1}, 0, again); })();", kGreedy},
      {"for (;;) game.incFunc();", kGreedy},
      {"for (;;) after(9999, function () {});", "too many"},
      {"for (;;) clip('box').tween({}, 99);", "too many"},
      {"clip('count').text = Array(9999).join('0');", "too long"},
      {"try { clip('box').x = NaN; } catch (e) {}", "out of range"},
      {"clip('box').tween({alpha: Infinity}, 1);", "out of range"},
      {"after(NaN, function () {});", "out of range"},
      {"game.scoreFunc(2);", "out of range"},
      {"game.show('playPage');", "may not"},
      {"clip('options').visible = true;", "no child"},
  };
  for (const auto& [fault, reason] : cases) {
    SCOPED_TRACE(fault);
    // Two full seconds pass before the fault, and the store must keep them. expectGivenUp presses
    // options afterwards, so the fault must also undo showOptions(false).
    ScriptPlayer player("after(2500, function () { game.incFunc(); game.showOptions(false);" + fault + "});");
    player.wait(2500);
    expectGivenUp(player, reason);
    EXPECT_EQ(player.saved()["timeCount12"], 2);
  }
}

}  // namespace
}  // namespace toffle
