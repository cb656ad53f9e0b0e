// A script that drives one clip and those inside it, and ends with it. docs/modules.md lists what it can do.
#pragma once

#include "script/engine.h"
#include "stage/clip.h"

namespace toffle::script {

class ClipScript {
 public:
  // To be attached to `root`.
  ClipScript(Clip& root, std::function<void(const std::string&)> stopped);

  // Adds a function that does nothing once the clip has left the stage. Comes before `run`.
  void offer(std::string object, std::string name, Engine::Native native, double cost = Engine::kUsualCost);
  void run(const std::string& source);

 private:
  using ClipFunction = std::function<Value(Clip&, const Arguments&)>;

  // Offers a function whose first argument is a clip's path.
  void offerOnClips(std::string name, ClipFunction function);
  void offerFrameChange(std::string name, void (Clip::*change)(int));
  Action actionOf(const Callback& callback);

  Value tween(Clip& clip, const Arguments& arguments);
  Value after(Clip& clip, const Arguments& arguments);
  Value onPress(Clip& clip, const Arguments& arguments);

  Clip& root_;
  Engine engine_;
  Millis grantedUpTo_;
};

}  // namespace toffle::script
