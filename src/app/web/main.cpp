// The game as the page's JavaScript sees it: one object, `Game`.
#include <emscripten/bind.h>

#include <algorithm>
#include <set>

#include "app/default_settings.h"
#include "app/rooms.h"
#include "platform/web/frame.h"
#include "platform/web/web_platform.h"
#include "shell/mainclass.h"

namespace toffle {
namespace {

using emscripten::val;

// `set` names the set of pictures that the page has chosen, whose level modules lie beside its other packs.
Settings settingsFrom(const std::string& json, const std::string& set) {
  Settings settings = defaultSettings(set.empty() ? "packs" : "packs/" + set, set);
  try {
    settings.override(json);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(std::string("settings.json: ") + error.what());
  }
  return settings;
}

class Game {
 public:
  explicit Game(val page) : web_(std::move(page)) {}

  void addPack(const std::string& name, const val& bytes) { web_.addPack(name, bytes); }
  void addPackHead(const std::string& name, const val& bytes) { web_.addPackHead(name, bytes); }
  void addPackRest(const std::string& name, const val& bytes) { web_.addPackRest(name, bytes); }
  // Needs the shell's pack, or at least its head.
  void start(const std::string& settings, const std::string& set, unsigned seed) {
    shell_.emplace(web_.services(), settingsFrom(settings, set), builtInRooms(), seed);
  }

  void advanceTo(Millis time) { web_.stage.advanceTo(time); }
  bool tweening() { return web_.stage.tweening(); }
  Millis nextDue() { return web_.stage.nextDue().value_or(std::numeric_limits<Millis>::infinity()); }

  // Points are in shares of the screen's width and height.
  void pointerMove(Point share) { web_.stage.pointerMove(toStage(share)); }
  void pointerDown(Point share) { web_.stage.pointerDown(toStage(share)); }
  void pointerUp(Point share) { web_.stage.pointerUp(toStage(share)); }
  void pointerGone() { web_.stage.pointerGone(); }
  bool handCursor() { return web_.stage.handCursor(); }

  void backKey() { web_.backKey.emit(); }
  void setForeground(bool active) { (active ? web_.activated : web_.deactivated).emit(); }
  void tilt(double x, double y, double z) { web_.accelerometer.emit({x, y, z}); }
  void finishDownload(int number, const val& bytes, const std::string& error) {
    web_.finishDownload(number, bytes, error);
  }

  // Whether the stage looks different from the last frame that was taken. A frame waits for all its
  // pictures to arrive, and until then the last one is taken again.
  bool changed() { return drawable() != taken_; }
  val takeFrame() { return frameOf(taken_ = drawable(), web_.stage.screen); }
  // The picture of an op of the frame that has just been taken.
  val picture(size_t op) { return pictureOf(*taken_.at(op).picture); }
  // What one tap may show next, as a frame with one op for each picture that has arrived, for the page to
  // decode ahead.
  val takeProspects() {
    std::set<std::uint64_t> seen;
    prospects_ = web_.stage.prospects();
    std::erase_if(prospects_, [&seen](const DrawOp& op) {
      return !op.picture->arrived() || !seen.insert(op.pictureId).second;
    });
    return frameOf(prospects_, web_.stage.screen);
  }
  // The pictures of a pack that have arrived, as a frame with one op for each, for the page to decode while
  // the game starts: the head of the shell's pack holds just what the start-up page shows.
  val takeArrivedOf(const std::string& pack) {
    prospects_.clear();
    for (const Picture& picture : web_.pack(pack)->pictures) {
      if (picture.arrived()) prospects_.push_back({.picture = &picture, .pictureId = picture.id});
    }
    return frameOf(prospects_, web_.stage.screen);
  }
  val prospect(size_t op) { return pictureOf(*prospects_.at(op).picture); }

 private:
  DrawList drawable() const {
    DrawList list = web_.stage.drawList();
    const auto arrived = [](const DrawOp& op) { return op.picture->arrived(); };
    return std::all_of(list.begin(), list.end(), arrived) ? list : taken_;
  }

  Point toStage(Point share) const { return Matrix::fitting({0, 0, 1, 1}, web_.stage.screen).apply(share); }

  WebPlatform web_;
  std::optional<Mainclass> shell_;
  DrawList taken_;
  DrawList prospects_;
};

// Left to itself, an exception would reach JavaScript as a bare address.
template <auto method>
struct Guarded;

template <class Result, class... Args, Result (Game::*method)(Args...)>
struct Guarded<method> {
  static Result call(Game& game, Args... args) {
    val error = val::undefined();
    try {
      return (game.*method)(args...);
    } catch (const std::exception& exception) {
      error = val::global("Error").new_(std::string(exception.what()));
    }
    error.throw_();
  }
};

EMSCRIPTEN_BINDINGS(game) {
  emscripten::class_<Game>("Game")
      .constructor<val>()
      .function("addPack", &Guarded<&Game::addPack>::call)
      .function("addPackHead", &Guarded<&Game::addPackHead>::call)
      .function("addPackRest", &Guarded<&Game::addPackRest>::call)
      .function("start", &Guarded<&Game::start>::call)
      .function("advanceTo", &Guarded<&Game::advanceTo>::call)
      .function("tweening", &Game::tweening)
      .function("nextDue", &Game::nextDue)
      .function("pointerMove", &Guarded<&Game::pointerMove>::call)
      .function("pointerDown", &Guarded<&Game::pointerDown>::call)
      .function("pointerUp", &Guarded<&Game::pointerUp>::call)
      .function("pointerGone", &Guarded<&Game::pointerGone>::call)
      .function("handCursor", &Game::handCursor)
      .function("backKey", &Guarded<&Game::backKey>::call)
      .function("setForeground", &Guarded<&Game::setForeground>::call)
      .function("tilt", &Guarded<&Game::tilt>::call)
      .function("finishDownload", &Guarded<&Game::finishDownload>::call)
      .function("changed", &Game::changed)
      .function("takeFrame", &Game::takeFrame)
      .function("picture", &Game::picture)
      .function("takeProspects", &Game::takeProspects)
      .function("takeArrivedOf", &Guarded<&Game::takeArrivedOf>::call)
      .function("prospect", &Game::prospect);
}

}  // namespace
}  // namespace toffle
