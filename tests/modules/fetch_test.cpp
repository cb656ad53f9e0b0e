/*
 * Plays the small module as level 12 from a loopback HTTP server and checks what the game makes of
 * good, broken, stalled and abandoned downloads. Where a player takes part, writePack makes the
 * bytes, ok or redirect wraps them in an answer, and hostedAt gives the player the address and the
 * digest to expect. Downloads that must fail end in expectGivenUp, which looks for the reason in
 * the single report.
 */
#include "loopback_server.h"
#include "platform/system/files.h"
#include "shell/module_package.h"
#include "small_module.h"

namespace toffle {
namespace {

using testing::ElementsAre;

std::string ok(const Bytes& body) {
  return "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
         std::string(body.begin(), body.end());
}

std::string redirect(const std::string& address) {
  return "HTTP/1.0 302 Found\r\nLocation: " + address + "\r\n\r\n";
}

// Chooses the level without waiting for its download.
void choose(Player& player) {
  player.press({"play_btn", numbered("levl", kLevel)});
  player.wait(0);
}

// Answers go out in the order of the requests: the first visit gets the package directly, the
// second is sent on to /moved and gets it there, hence three request lines.
TEST(Fetch, AsksAnewAtEveryChoiceAndStartsTheClockOnArrival) {
  const Bytes package = writePack(smallModule());
  LoopbackServer server({ok(package), redirect("/moved"), ok(package)});
  Player player(hostedAt(server.address(), package));
  choose(player);
  player.wait(5000);
  EXPECT_TRUE(player.shown("loader_mc"));
  EXPECT_EQ(player.game.progress.timeCount[kLevel], 0);

  // Closing the panel starts the clock too, and the two must not add up.
  player.press({"options", "closeOp"});
  // After 5000 ms of waiting the loading clip was still up; finish brings the download in. The
  // next three seconds must count as 3, where two clocks would give 6.
  player.platform.http.finish();
  player.wait(3000);
  EXPECT_FALSE(player.shown("loader_mc"));
  EXPECT_EQ(player.game.progress.timeCount[kLevel], 3);

  player.press({"options", "levelSelectBtn"});
  player.startLevel(kLevel);
  EXPECT_EQ(player.clip("box").frame(), 2);
  const std::string request = "GET /games/tofflebrook/level12.pack HTTP/1.1";
  EXPECT_THAT(server.requests(), ElementsAre(request, request, testing::StartsWith("GET /moved ")));
}

TEST(Fetch, ABadDownloadLeavesTheLoadingClip) {
  const Bytes package = writePack(smallModule());
  // One flipped bit in the last byte keeps the size, so the digest gives this package away.
  Bytes altered = package;
  altered.back() ^= 1;
  const TemporaryFolder folder;
  replaceFile(folder.path() / "local.pack", package);

  // Two answers are too large: one says so in its header and sends no body, the other gives no
  // length and runs one byte past kLargestPackage. The server repeats its last answer, so /again
  // leads to itself until the client stops following.
  const struct {
    std::string answer;
    const char* reason;
  } cases[] = {
      {"HTTP/1.0 404 Not Found\r\n\r\n", "HTTP response code"},
      {ok(package).substr(0, 200), "partial file"},
      {"HTTP/1.0 200 OK\r\nContent-Length: 33554433\r\n\r\n", "size exceeded"},
      {"HTTP/1.0 200 OK\r\n\r\n" + std::string(kLargestPackage + 1, 'x'), "size exceeded"},
      {ok(altered), "digest"},
      {redirect(fileAddress(folder.path() / "local.pack")), "Unsupported protocol"},
      {redirect("/again"), "redirects"},
  };
  for (const auto& [answer, reason] : cases) {
    SCOPED_TRACE(reason);
    LoopbackServer server({answer});
    Player player(hostedAt(server.address(), package));
    player.startLevel(kLevel);
    expectGivenUp(player, reason);
  }
}

TEST(Fetch, ARefusedConnectionOrAMissingDigestLeavesTheLoadingClip) {
  const Bytes package = writePack(smallModule());
  LoopbackServer server({ok(package)});
  Driver::Options options = hostedAt(server.address(), package);
  options.settings.override(R"({"moduleDigests": {"12": ""}})");
  for (const char* reason : {"no digest", "connect"}) {
    Player player(options);
    player.startLevel(kLevel);
    expectGivenUp(player, reason);
    server.stop();
  }
}

// A pack with this layout and no pictures.
Bytes withLayout(const Bytes& layout) {
  Bytes bytes = writePack({});
  // Keeps the first eight bytes of an empty pack. The layout's length follows in four bytes,
  // lowest first: 1 << 20 becomes 00 00 10 00.
  bytes.resize(8);
  for (int shift = 0; shift < 32; shift += 8)
    bytes.push_back(static_cast<std::uint8_t>(layout.size() >> shift));
  bytes.insert(bytes.end(), layout.begin(), layout.end());
  return bytes;
}

TEST(Fetch, AMalformedPackageIsRefusedEvenWithTheRightDigest) {
  Pack vast = smallModule();
  // The ten bands hold one byte each, so the package stays small while the size the picture claims
  // is too much.
  vast.pictures.push_back({1, Picture::kLargestSide, 10 * Picture::kBandHeight, std::vector(10, Bytes{0})});
  Pack crowded = smallModule();
  crowded.symbols.back().layers.resize(3000, crowded.symbols.back().layers.front());
  Pack screenless = smallModule();
  screenless.exports.clear();

  const struct {
    Bytes package;
    const char* reason;
  } cases[] = {
      {{'h', 'i'}, "not a pack"},
      {withLayout(Bytes(1 << 20, 0x81)), "too intricate"},  // Lists in lists.
      {withLayout(Bytes(1 << 20, 0x7F)), "malformed"},      // Open-ended texts in open-ended texts.
      {withLayout({0x9B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), "cut short"},
      {writePack(vast), "too heavy"},
      {writePack(crowded), "too heavy"},
      {writePack(screenless), "not a level module"},
  };
  for (const auto& [package, reason] : cases) {
    SCOPED_TRACE(reason);
    LoopbackServer server({ok(package)});
    // The digest is taken from the bad bytes themselves, so that check passes and the refusal
    // comes from reading the pack.
    Player player(hostedAt(server.address(), package));
    player.startLevel(kLevel);
    expectGivenUp(player, reason);
  }
}

// Polling goes on until the server has the request, so busy is asked of a download that waits for
// its answer. finish then lasts until the one second limit ends it.
TEST(Fetch, AStalledDownloadBlocksNothingAndFailsInTheEnd) {
  LoopbackServer server({""});
  CurlHttp http(std::chrono::seconds(1));
  std::string error;
  const Subscription download =
      http.get(server.address(), 100, [&](const Fetched& end) { error = end.error; });
  while (server.requests().empty()) http.poll();
  EXPECT_TRUE(http.busy());
  http.finish();
  EXPECT_THAT(error, testing::HasSubstr("Timeout"));
}

TEST(Fetch, IsDroppedWhenThePlayerLeaves) {
  const Bytes package = writePack(smallModule());
  LoopbackServer server({ok(package)});
  Player player(hostedAt(server.address(), package));
  choose(player);
  player.press({"options", "levelSelectBtn"});
  // The server has only level 12's package to give, so level 11 is refused. That must be the sole
  // report: the dropped download adds none.
  player.startLevel(kLevel - 1);
  player.wait(3000);
  EXPECT_FALSE(player.shown("ldr"));
  EXPECT_EQ(player.game.progress.timeCount[kLevel], 0);
  EXPECT_THAT(player.platform.reports, ElementsAre(testing::HasSubstr("Level 11 was refused")));
}

// A text of 56 bytes needs a second block, as the closing byte and the eight byte length bring it
// to 65 and a block holds 64. The million letters fill 15625 blocks exactly, which leaves the
// padding a block of its own.
TEST(Sha256, MatchesThePublishedVectors) {
  const std::pair<std::string, const char*> vectors[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& [text, digest] : vectors) EXPECT_EQ(sha256(Bytes(text.begin(), text.end())), digest);
}

}  // namespace
}  // namespace toffle
