// The words in which a level writes what its clips and views do, and the families of clips made of them.
#pragma once

#include "puzzles/dial_lock.h"
#include "rooms/framework/room.h"

namespace toffle::steps {

// --- On the clip whose script it is ---

Step show(int frame);
Step play(int from);
Step stop();
// Shows the next frame after a while.
Step nextAfter(Millis delay = 300);
// A press on the child runs the steps, for as long as the clip stays on this frame.
Step trigger(std::string child, Steps steps);
// The child is a pickup: pressable, or hidden once taken.
Step offer(std::string child);
// The child is the picture of a pickup: hidden once that is taken, and twinkling only while the press on its
// place leads to where it can be taken.
Step picture(std::string child);
Step useTarget(std::string child);
// A use target until `used` holds; from then on the clip goes straight on to `usedFrame`, which shows it
// used.
Steps useTargetOnce(std::string child, std::string used, int usedFrame);
// The clip's own dials come alive.
Step dialLock(DialLockRules rules);

// --- On the room. A clip that stands only in other views is left alone. ---

Step set(const std::string& flag);
Step show(std::string path, int frame);
Step hide(std::string path);
Step reveal(std::string path);
inline Step block() { return reveal("stop_mc"); }
inline Step unblock() { return hide("stop_mc"); }
Step view(std::string label);
Step advert();
Step handOff(HandOff order);

// --- Order ---

Step after(Millis delay, Steps steps);
Step when(std::string condition, Steps steps);

// Calls a member of a level's own room class, for what only that level does.
template <class LevelRoom>
Step call(void (LevelRoom::*member)()) {
  return [member](const Cue& cue) { (dynamic_cast<LevelRoom&>(cue.room).*member)(); };
}

// --- Families of clips ---

// Offers a pickup on one frame.
Script holder(int frame, std::string pickup);
// The copy of a holder in a wider view. It answers nothing.
Script twin(int frame, std::string pickup);

struct Wrapping {
  std::string trigger;
  std::string sets;
};
// What an examine panel shows: each press takes off one wrapping, and the last frame may offer a pickup.
Script wrapped(const std::vector<Wrapping>& wrappings, std::string pickup = {});

// The last frame of an end clip: nothing can be pressed any more, and the level ends 300 ms later.
Steps wayOut(HandOff order);

}  // namespace toffle::steps
