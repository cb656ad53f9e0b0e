// A clip is one node of the display tree: a timeline of frames, each with its drawings and child clips.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/draw_list.h"
#include "stage/geometry.h"
#include "stage/library.h"
#include "stage/scheduler.h"

namespace toffle {

class Stage;

inline constexpr Millis kFrameTime = 1000.0 / 30;

enum class Input { Press, Click, Enter, Leave };

// Where a tween takes a pose. What is left out stays as it is.
struct PoseChange {
  std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
};

// "pos" and 3 make "pos3".
std::string numbered(std::string_view prefix, int number);

class Clip {
 public:
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;
  ~Clip();

  Pose pose;
  bool visible = true;
  std::optional<Glow> glow;
  std::string text;  // What a text field shows.
  std::string look;  // The close look whose sharp crops this clip and those inside it show.

  // --- The tree ---

  const std::string& name() const { return name_; }
  // The digits that end the name: 12 for "levl12". Zero if there are none.
  int number() const;
  Clip* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Clip>>& children() const { return children_; }
  // Follows names joined by dots, looking through clips that have no name. Null if the clip is not there now.
  Clip* find(std::string_view path) const;
  // The same, but a clip that is not there is an ArtMismatch.
  Clip& child(std::string_view path) const;
  Clip& child(std::string_view prefix, int number) const { return child(numbered(prefix, number)); }
  // Builds an exported class as the topmost child.
  Clip& add(const std::shared_ptr<Library>& library, const std::string& className, std::string name = {});
  // Takes the clip off the stage. It stays in memory until the current event is over.
  void remove();
  // False from the moment the clip, or one around it, is removed. It then ignores frames and delays.
  bool onStage() const { return onStage_; }
  // Visible, and inside nothing hidden.
  bool shown() const { return visible && (!parent_ || parent_->shown()); }

  Stage& stage() const { return stage_; }
  Library& library() const { return *library_; }
  const Symbol& symbol() const { return symbol_; }
  // The layer of its parent that placed it. Null for a clip added by code.
  const Layer* layer() const { return layer_; }

  // Gives the clip an object that lives as long as it does.
  template <class T, class... Args>
  T& attach(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    attachments_.push_back(object);
    return *object;
  }

  // --- The timeline ---

  int frame() const { return frame_; }
  int frameCount() const { return symbol_.frameCount; }
  // The label of the frame shown, or nothing.
  std::string label() const;
  int frameOf(const std::string& label) const;
  // Rests on a frame: builds its children, then runs its script, even if the clip was there already.
  void show(int frame);
  void show(const std::string& label) { show(frameOf(label)); }
  void showNext() { show(std::min(frame_ + 1, frameCount())); }
  // Shows a frame and goes on from there, until a script stops it or it has shown its last frame.
  void play(int from);
  void stop();
  void onFrame(int frame, Action script);

  // --- Input ---

  // A clip has one handler for each kind of input, so wiring it again never makes it answer twice. A clip
  // that answers a press or a click shows the hand cursor.
  void on(Input input, Action handler) { handlers_[static_cast<size_t>(input)] = std::move(handler); }
  void onPress(Action handler) { on(Input::Press, std::move(handler)); }
  void onClick(Action handler) { on(Input::Click, std::move(handler)); }
  void off(Input input) { on(input, nullptr); }
  const Action& handler(Input input) const { return handlers_[static_cast<size_t>(input)]; }
  bool tappable() const { return handler(Input::Press) || handler(Input::Click); }
  // Says where a tap on this clip may lead: to a frame of `clip`, or to `clip` in a close look. A platform
  // then has their pictures ready while the game is still. A clip leads to one place at most, so saying it
  // again replaces the last, and it is forgotten as either clip leaves the stage.
  void leadTo(Clip& clip, int frame);
  void leadTo(Clip& clip, std::string look);
  // Says what a tap on this clip has code build besides, which no frame of a clip on stage shows: `drawing`
  // draws it within the screen as it will start. It is forgotten as this clip leaves the stage.
  using Foresight = std::function<DrawList(const Rect& screen)>;
  void foresee(Foresight drawing);

  // --- Time. Whatever a clip starts ends with it. ---

  TimerId after(Millis delay, Action action);
  TimerId every(Millis period, Action action);
  void cancel(TimerId id);
  void tween(const PoseChange& change, double seconds, Action done = {});
  void stopTweens();

  // --- Geometry ---

  void moveTo(Point position);
  Point position() const { return {pose.x, pose.y}; }
  Matrix toStage() const;
  // The box around its visible drawings, in its parent's units.
  Rect bounds() const;
  // The glyphs of `text`, laid out.
  std::vector<Sprite> lettering() const;

 private:
  friend class Stage;

  Clip(Stage& stage, Clip* parent, std::shared_ptr<Library> library, const Symbol& symbol, std::string name);

  void start();
  void enter(int frame);
  void buildChildren();
  void checkFrame(int frame) const;
  void leaveStage();

  Stage& stage_;
  Clip* parent_;
  std::shared_ptr<Library> library_;
  const Symbol& symbol_;
  const Layer* layer_ = nullptr;
  std::string name_;
  bool onStage_ = true;
  int frame_ = 1;
  unsigned entries_ = 0;
  TimerId playing_ = 0;
  std::map<int, Action> scripts_;
  std::array<Action, 4> handlers_;
  std::vector<std::shared_ptr<void>> attachments_;
  std::vector<std::unique_ptr<Clip>> children_;
};

}  // namespace toffle
