/*
 * Turns a line of text into a call on the driver, and the outcome into a line of JSON. answer()
 * splits the line at white space, obey() picks the command by its name and number of arguments,
 * and the describe functions fill in the replies to queries. Failures travel as exceptions up to
 * answer(), which makes them replies with "ok" false, so the caller can carry on with the next
 * command.
 */
#include "drive/protocol.h"

#include <charconv>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

namespace toffle {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

// In milliseconds, about eleven and a half days.
constexpr double kLongestWait = 1e9;

double number(const std::string& word, double lowest = -1e6, double highest = 1e6) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops at the first character that does not fit, so "12px" is refused only because
  // the end is compared too.
  if (error != std::errc() || end != word.data() + word.size()) throw DriveError(word + " is not a number");
  // from_chars also reads "nan", which fails every comparison. Putting the test this way round
  // refuses it, where value < lowest || value > highest would let it through.
  if (!(value >= lowest && value <= highest)) throw DriveError(word + " is out of range");
  return value;
}

// x and y are a point that reaches the target, fit to be sent back with "touch", and not the
// corner of its bounds.
Json describeTargets(const Driver& driver) {
  Json list = Json::array();
  for (const Target& target : driver.targets()) {
    const Rect& box = target.bounds;
    list.push_back({{"path", target.path},
                    {"frame", target.clip->frame()},
                    {"x", target.point.x},
                    {"y", target.point.y},
                    {"bounds", {box.x, box.y, box.width, box.height}}});
  }
  return list;
}

Json describeClips(const Driver& driver, const std::string& path) {
  Json list = Json::array();
  for (const Clip* clip : driver.clips(path)) {
    // Where the clip's own origin lands on the stage, which need not be a point that a finger can
    // use. Hidden clips are listed as well, with "visible" false.
    const Point origin = clip->toStage().apply(Point{});
    list.push_back({{"path", pathOf(*clip)},
                    {"frame", clip->frame()},
                    {"visible", clip->shown()},
                    {"alpha", clip->pose.alpha},
                    {"x", origin.x},
                    {"y", origin.y},
                    {"text", clip->text},
                    {"glow", clip->glow.has_value()}});
  }
  return list;
}

Json describeState(Driver& driver) {
  const Mainclass& game = driver.game;
  const RoomState room = driver.room();
  return {{"page", game.document.frame()},
          {"view", room.view.empty() ? Json() : Json(room.view)},
          {"lev", game.lev},
          {"selectCnt", game.progress.selectCnt},
          {"gameScore", game.progress.gameScore.values},
          {"timeCount", game.progress.timeCount.values},
          {"flags", room.flags},
          {"strip", room.strip},
          {"stripPage", room.stripPage},
          {"music", driver.platform.musicLoops},
          {"interstitials", driver.platform.requests(Advert::Interstitial)},
          {"videos", driver.platform.requests(Advert::Video)},
          {"links", driver.platform.openedLinks},
          {"quit", driver.platform.hasQuit}};
}

Json obey(Driver& driver, const Words& words) {
  // The size is compared first, so front() is never called on an empty line, which falls through
  // to the unknown command.
  const auto is = [&](const char* name, size_t arguments) {
    return words.size() == arguments + 1 && words.front() == name;
  };
  // The range is checked before the cast, which drops any fraction: 99.5 becomes 99.
  const auto side = [&](size_t i) { return static_cast<int>(number(words[i], 1, 8192)); };
  HeadlessPlatform& platform = driver.platform;

  if (is("targets", 0)) return {{"targets", describeTargets(driver)}};
  if (is("clip", 1)) return {{"clips", describeClips(driver, words[1])}};
  if (is("state", 0)) return describeState(driver);

  if (is("tap", 1)) {
    driver.tap(words[1]);
  } else if (is("touch", 2)) {
    driver.touch({number(words[1]), number(words[2])});
  } else if (is("hover", 2)) {
    // This, "fetched" and "tilt" go straight to the platform and so leave no line in the driver's
    // script.
    platform.stage.pointerMove({number(words[1]), number(words[2])});
  } else if (is("wait", 1)) {
    driver.wait(number(words[1], 0, kLongestWait));
  } else if (is("fetched", 0)) {
    platform.http.finish();
  } else if (is("back", 0)) {
    driver.back();
  } else if (is("tilt", 3)) {
    platform.accelerometer.emit({number(words[1]), number(words[2]), number(words[3])});
  } else if (is("deactivate", 0)) {
    driver.setForeground(false);
  } else if (is("activate", 0)) {
    driver.setForeground(true);
  } else if (is("shot", 1)) {
    driver.shot(words[1]);
  } else if (is("shot", 3)) {
    driver.shot(words[1], side(2), side(3));
  } else {
    throw DriveError("unknown command, or the wrong number of arguments");
  }
  // Actions have nothing to add, so their whole reply is {"ok":true}.
  return Json::object();
}

}  // namespace

std::string answer(Driver& driver, const std::string& command) {
  std::istringstream line(command);
  Json reply{{"ok", true}};
  try {
    reply.update(obey(driver, Words(std::istream_iterator<std::string>(line), {})));
  } catch (const std::exception& error) {
    reply = {{"ok", false}, {"error", error.what()}};
  }
  // An indent of -1 keeps the reply on one line. Bytes that are not UTF-8, perhaps echoed from the
  // command in an error, are replaced, since dump() would otherwise throw here, outside the try.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace toffle
