/*
 * Makes the steps that scripts are written in. A step is a closure together with the flags,
 * pickups and sight that it names, and nothing touches the room until the closure runs with a Cue.
 * Steps that hold other steps pass on the inner flags and offers, so that the room can check a
 * branch or a delayed step before it runs.
 */
#include "rooms/framework/steps.h"

namespace toffle::steps {
namespace {

Step setVisible(std::string path, bool visible) {
  return [path = std::move(path), visible](const Cue& cue) {
    if (Clip* clip = cue.room.find(path)) clip->visible = visible;
  };
}

}  // namespace

Step show(int frame) {
  return {[frame](const Cue& cue) { cue.clip.show(frame); }, {}, {}, {.frame = frame}};
}

Step play(int from) {
  return [from](const Cue& cue) { cue.clip.play(from); };
}

Step stop() {
  return [](const Cue& cue) { cue.clip.stop(); };
}

Step nextAfter(Millis delay) {
  return [delay](const Cue& cue) {
    // A restore may pass through this frame on its way to a later one, which must then stay.
    cue.clip.after(delay, [&clip = cue.clip, frame = cue.clip.frame()] {
      if (clip.frame() == frame) clip.showNext();
    });
  };
}

Step trigger(std::string child, Steps steps) {
  // Gathered before the lambda below moves `steps` away.
  std::string flags = flagsOf(steps);
  std::string offers = offersOf(steps);
  return {[child = std::move(child), steps = std::move(steps)](const Cue& cue) {
            Clip& pressed = cue.clip.child(child);
            pressed.onPress([cue, steps, armedOn = cue.clip.frame()] {
              // A press counts only while the clip is on the frame that armed it: once the clip
              // has moved on, a handler left from the earlier frame does nothing.
              if (cue.clip.frame() == armedOn) run(steps, cue);
            });
            // The press leads where the first of its steps that shows something goes.
            for (const Step& step : steps) {
              // In {set("a"), show(2)} the first step has no view and frame 0, so it is passed
              // over, and the second leads to frame 2 of this clip. Steps inside when or after are
              // not seen here, since neither passes on a sight.
              const Sight& sight = step.shows();
              if (!sight.view.empty()) {
                pressed.leadTo(cue.room.clip, cue.room.clip.frameOf(sight.view));
                break;
              }
              Clip* shown = sight.path.empty() ? &cue.clip : cue.room.find(sight.path);
              if (sight.frame != 0 && shown) {
                pressed.leadTo(*shown, sight.frame);
                break;
              }
            }
          },
          std::move(flags), std::move(offers)};
}

Step offer(std::string child) {
  std::string offers = child;
  return {[child = std::move(child)](const Cue& cue) { cue.room.offer(cue.clip.child(child)); },
          {},
          std::move(offers)};
}

// Unlike offer, this arms no press and adds nothing to the offers, so a view with only the picture
// does not count as one that gives the pickup.
Step picture(std::string child) {
  return [child = std::move(child)](const Cue& cue) {
    Clip& pickup = cue.clip.child(child);
    if (cue.room.taken(pickup)) pickup.visible = false;
    cue.room.twinkleCopy(pickup);
  };
}

Step useTarget(std::string child) {
  return [child = std::move(child)](const Cue& cue) {
    Clip& target = cue.clip.child(child);
    target.onPress([&room = cue.room, &target] { room.hitfunction(target); });
  };
}

Steps useTargetOnce(std::string child, std::string used, int usedFrame) {
  // The second step covers a return to this frame after the use: with `used` set, the clip goes
  // straight on to `usedFrame`.
  return {useTarget(std::move(child)), when(std::move(used), {show(usedFrame)})};
}

Step dialLock(DialLockRules rules) {
  std::string flags = flagsOf(rules);
  return {[rules = std::move(rules)](const Cue& cue) {
            cue.clip.attach<DialLock>(cue.clip, cue.room, rules).setUp();
          },
          std::move(flags)};
}

Step set(const std::string& flag) {
  return {[flag](const Cue& cue) { cue.room.set(flag); }, flag};
}

Step show(std::string path, int frame) {
  Sight sight{.path = path, .frame = frame};
  return {[path = std::move(path), frame](const Cue& cue) {
            if (Clip* clip = cue.room.find(path)) clip->show(frame);
          },
          {},
          {},
          std::move(sight)};
}

Step hide(std::string path) { return setVisible(std::move(path), false); }
Step reveal(std::string path) { return setVisible(std::move(path), true); }

Step view(std::string label) {
  Sight sight{.view = label};
  return {[label = std::move(label)](const Cue& cue) { cue.room.showView(label); }, {}, {}, std::move(sight)};
}

Step advert() {
  return [](const Cue& cue) { cue.room.interAdFun(); };
}

Step handOff(HandOff order) {
  return [order](const Cue& cue) { cue.room.handOff(order); };
}

Step after(Millis delay, Steps steps) {
  std::string flags = flagsOf(steps);
  std::string offers = offersOf(steps);
  return {[delay, steps = std::move(steps)](const Cue& cue) {
            // The callback holds its own copies of the steps and the cue, as it runs after this
            // call has returned.
            cue.clip.after(delay, [cue, steps] { run(steps, cue); });
          },
          std::move(flags), std::move(offers)};
}

Step when(std::string condition, Steps steps) {
  std::string flags = condition + ' ' + flagsOf(steps);
  std::string offers = offersOf(steps);
  return {[condition = std::move(condition), steps = std::move(steps)](const Cue& cue) {
            // Tested once, when the step runs; a flag set later does not bring the inner steps
            // back.
            if (cue.room.holds(condition)) run(steps, cue);
          },
          std::move(flags), std::move(offers)};
}

Script holder(int frame, std::string pickup) { return {{frame, {offer(std::move(pickup))}}}; }
Script twin(int frame, std::string pickup) { return {{frame, {picture(std::move(pickup))}}}; }

Script wrapped(const std::vector<Wrapping>& wrappings, std::string pickup) {
  Script script;
  int frame = 1;
  for (const Wrapping& wrapping : wrappings) {
    // Two wrappings and a pickup give triggers on frames 1 and 2, which show 2 and 3, and the
    // offer on frame 3.
    script[frame] = {trigger(wrapping.trigger, {set(wrapping.sets), show(frame + 1)})};
    ++frame;
  }
  if (!pickup.empty()) script[frame] = {offer(std::move(pickup))};
  return script;
}

// The hand-off waits 300 ms and its page another 500, so the page shows 800 ms after these steps
// run.
Steps wayOut(HandOff order) { return {hide("backbtn"), block(), after(300, {handOff(order)})}; }

}  // namespace toffle::steps
