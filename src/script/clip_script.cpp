/*
 * Lets a script move, show and time the clips under one root. The constructor offers natives on a
 * `stage` object, each taking a clip's path first, and `run` puts a prelude before the source that
 * wraps them as `clip(path)` and `after` and then deletes `stage`. A call thus goes from wrapper
 * to native to Clip. Script functions travel the other way: `actionOf` wraps them for the clip,
 * and when one fires it first tops up the engine's allowance from the stage's clock.
 */
#include "script/clip_script.h"

#include <algorithm>

#include "stage/stage.h"

namespace toffle::script {
namespace {

// The allowance grows back with the stage's clock, so a chain of delays of no length runs out of it.
constexpr double kWorkPerMillisecond = 8e3;
// Rebuilding 50 clips costs 10,000 steps, which 1.25 milliseconds of the stage's clock give back.
constexpr double kWorkPerClip = 200;
constexpr double kLargestNumber = 1e5;
constexpr double kLongestSeconds = 3600;

// A clip's object holds only its path, so it can never outlive the clip that it means.
constexpr const char* kPrelude = R"js(
var clip, after;
(function (stage) {
  function Clip(path) { this.path = path; }
  ['x', 'y', 'scaleX', 'scaleY', 'rotation', 'alpha', 'visible', 'text', 'frame'].forEach(function (name) {
    Object.defineProperty(Clip.prototype, name, {
      get: function () { return stage.get(this.path, name); },
      set: function (value) { stage.set(this.path, name, value); }
    });
  });
  Clip.prototype.show = function (frame) { stage.show(this.path, frame); };
  Clip.prototype.play = function (frame) { stage.play(this.path, frame); };
  Clip.prototype.onPress = function (handler) { stage.onPress(this.path, handler); };
  Clip.prototype.tween = function (to, seconds, done) {
    stage.tween(this.path, to.x, to.y, to.scaleX, to.scaleY, to.rotation, to.alpha, seconds, done || function () {});
  };
  clip = function (path) { return new Clip(path); };
  after = function (milliseconds, action) { stage.after('', milliseconds, action); };
})(stage);
delete this.stage;
)js";

// Gives a reference, so that `get` and `set` share one list of names. The callers deal with their
// other names first; `frame` can be read but not set, so setting it ends in the refusal here.
double& partOf(Pose& pose, const std::string& name) {
  if (name == "x") return pose.x;
  if (name == "y") return pose.y;
  if (name == "scaleX") return pose.scaleX;
  if (name == "scaleY") return pose.scaleY;
  if (name == "rotation") return pose.rotation;
  if (name == "alpha") return pose.alpha;
  throw Refusal(name + " cannot be changed");
}

double poseNumber(const Arguments& arguments, size_t index) {
  return arguments.number(index, -kLargestNumber, kLargestNumber);
}

// A text is looked up as a frame's label. A number must lie from 1 to the frame count and then
// loses its fraction, so 2.7 means frame 2 while 0.9 is refused.
int frameOf(const Clip& clip, const Arguments& arguments) {
  return arguments.is<std::string>(1) ? clip.frameOf(arguments.get<std::string>(1))
                                      : arguments.integer(1, 1, clip.frameCount());
}

Value get(Clip& clip, const Arguments& arguments) {
  const auto& name = arguments.get<std::string>(1);
  if (name == "visible") return clip.visible;
  if (name == "text") return clip.text;
  if (name == "frame") return static_cast<double>(clip.frame());
  return partOf(clip.pose, name);
}

Value set(Clip& clip, const Arguments& arguments) {
  const auto& name = arguments.get<std::string>(1);
  if (name == "visible") {
    clip.visible = arguments.get<bool>(2);
  } else if (name == "text") {
    clip.text = arguments.get<std::string>(2);
  } else {
    partOf(clip.pose, name) = poseNumber(arguments, 2);
  }
  return {};
}

// Counts what lies inside, not the clip itself: two children, one of them with three of its own,
// make 5.
double clipsIn(const Clip& clip) {
  double count = 0;
  for (const auto& child : clip.children()) count += 1 + clipsIn(*child);
  return count;
}

}  // namespace

ClipScript::ClipScript(Clip& root, std::function<void(const std::string&)> stopped)
    : root_(root), engine_(std::move(stopped)), grantedUpTo_(root.stage().now()) {
  offerOnClips("get", get);
  offerOnClips("set", set);
  offerFrameChange("show", &Clip::show);
  offerFrameChange("play", &Clip::play);
  offerOnClips("tween", [this](Clip& clip, const Arguments& given) { return tween(clip, given); });
  offerOnClips("after", [this](Clip& clip, const Arguments& given) { return after(clip, given); });
  offerOnClips("onPress", [this](Clip& clip, const Arguments& given) { return onPress(clip, given); });
}

// The test is made at each call, because a script may take its own clip off the stage and still
// have lines left to run. Those calls give undefined.
void ClipScript::offer(std::string object, std::string name, Engine::Native native, double cost) {
  const auto whileOnStage = [this, native = std::move(native)](const Arguments& arguments) {
    return root_.onStage() ? native(arguments) : Value{};
  };
  engine_.offer(std::move(object), std::move(name), whileOnStage, cost);
}

void ClipScript::run(const std::string& source) {
  // On one line, so that errors give the script's own line numbers.
  std::string prelude = kPrelude;
  // With its line breaks gone, the prelude can hold no `//` comment, which would swallow the
  // script's first line, and needs each semicolon written out.
  std::replace(prelude.begin(), prelude.end(), '\n', ' ');
  engine_.run(prelude + source);
}

void ClipScript::offerOnClips(std::string name, ClipFunction function) {
  offer("stage", std::move(name), [this, function = std::move(function)](const Arguments& arguments) {
    const auto& path = arguments.get<std::string>(0);
    return function(path.empty() ? root_ : root_.child(path), arguments);
  });
}

// A change of frame may build every clip inside anew.
void ClipScript::offerFrameChange(std::string name, void (Clip::*change)(int)) {
  offerOnClips(std::move(name), [this, change](Clip& clip, const Arguments& arguments) {
    (clip.*change)(frameOf(clip, arguments));
    // Charged after the change, since only then are the new clips there to count. This may take
    // the allowance below zero; the interpreter's next step then stops the script.
    engine_.charge(clipsIn(clip) * kWorkPerClip);
    return Value{};
  });
}

// The action keeps a copy of the callback, which keeps its slot taken. It grants only the time
// since the last grant: 16 milliseconds give 128,000 steps, and a second callback at the same
// moment gets nothing more.
Action ClipScript::actionOf(const Callback& callback) {
  return [this, callback] {
    const Millis now = root_.stage().now();
    engine_.grant((now - grantedUpTo_) * kWorkPerMillisecond);
    grantedUpTo_ = now;
    engine_.call(callback);
  };
}

// Every tween has a completion, so the cap on callbacks is one on tweens too.
Value ClipScript::tween(Clip& clip, const Arguments& arguments) {
  // An undefined or null goal becomes no goal for that part of the pose. The prelude passes all
  // six, so a missing one is not the same as an absent argument, which is refused.
  const auto goal = [&](size_t index) {
    return arguments.is<std::monostate>(index) ? std::nullopt : std::optional(poseNumber(arguments, index));
  };
  clip.tween({goal(1), goal(2), goal(3), goal(4), goal(5), goal(6)}, arguments.number(7, 0, kLongestSeconds),
             actionOf(arguments.get<Callback>(8)));
  return {};
}

Value ClipScript::after(Clip& clip, const Arguments& arguments) {
  clip.after(arguments.number(1, 0, kLongestSeconds * 1000), actionOf(arguments.get<Callback>(2)));
  return {};
}

// A null or undefined handler is passed on as an empty action; a number or a text is refused.
Value ClipScript::onPress(Clip& clip, const Arguments& arguments) {
  clip.onPress(arguments.is<std::monostate>(1) ? nullptr : actionOf(arguments.get<Callback>(1)));
  return {};
}

}  // namespace toffle::script
