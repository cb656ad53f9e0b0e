/*
 * Moves a clip's timeline and keeps its children in step with the frame it shows. Each change of
 * frame goes through enter(), which builds and starts the children before it runs the frame's
 * script, so the script finds them in place. Scripts may show, play or remove clips in the middle
 * of this, so enter() and buildChildren() check again what still stands. Timers, tweens and leads
 * are kept by the stage, and a clip that has left it starts none.
 */
#include "stage/clip.h"

#include <algorithm>
#include <charconv>

#include "stage/stage.h"

namespace toffle {

std::string numbered(std::string_view prefix, int number) {
  return std::string(prefix) + std::to_string(number);
}

Clip::Clip(Stage& stage, Clip* parent, std::shared_ptr<Library> library, const Symbol& symbol,
           std::string name)
    : visible(!symbol.hidden),
      text(symbol.field ? symbol.field->text : ""),
      stage_(stage),
      parent_(parent),
      library_(std::move(library)),
      symbol_(symbol),
      name_(std::move(name)) {}

Clip::~Clip() = default;

// The behaviour runs before the first frame is entered, so a script that it gives to frame 1 with
// onFrame() runs as well.
void Clip::start() {
  if (const Library::Behaviour* behaviour = library_->behaviourOf(symbol_.className)) (*behaviour)(*this);
  if (symbol_.loops) return play(1);
  enter(1);
}

int Clip::number() const {
  int value = 0;
  // For "levl12" the last character that is no digit is at 3, so the number starts at 4. For a
  // name of digits alone, npos + 1 wraps to 0.
  const size_t digits = name_.find_last_not_of("0123456789") + 1;
  std::from_chars(name_.data() + digits, name_.data() + name_.size(), value);
  return value;
}

Clip* Clip::find(std::string_view path) const {
  const auto [first, rest] = splitPath(path);
  for (const auto& child : children_) {
    if (child->name_.empty()) {
      if (Clip* found = child->find(path)) return found;
    } else if (child->name_ == first) {
      // The first child of this name decides: if the rest of the path is not inside it, no later
      // child is tried.
      return rest.empty() ? child.get() : child->find(rest);
    }
  }
  return nullptr;
}

Clip& Clip::child(std::string_view path) const {
  if (Clip* found = find(path)) return *found;
  throw ArtMismatch("frame " + std::to_string(frame_) + " of '" + name_ + "' (" + symbol_.className +
                    ") has no child " + std::string(path));
}

Clip& Clip::add(const std::shared_ptr<Library>& library, const std::string& className, std::string name) {
  const Symbol& symbol = library->exported(className);
  Clip& added = *children_.emplace_back(new Clip(stage_, this, library, symbol, std::move(name)));
  // Under a parent that has left the stage the new clip is off it too, so start() enters no frame.
  added.onStage_ = onStage_;
  added.start();
  return added;
}

void Clip::remove() {
  if (!onStage_ || !parent_) return;
  leaveStage();
  auto& siblings = parent_->children_;
  const auto self =
      std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
  // A clip may remove itself from its own script. The stage takes it over before its slot is
  // erased, or the object would be destroyed while it still runs.
  stage_.retire(std::move(*self));
  siblings.erase(self);
}

void Clip::leaveStage() {
  onStage_ = false;
  stage_.forget(*this);
  for (const auto& child : children_) child->leaveStage();
}

std::string Clip::label() const {
  for (const auto& [label, frame] : symbol_.labels) {
    if (frame == frame_) return label;
  }
  return {};
}

int Clip::frameOf(const std::string& label) const {
  const auto found = symbol_.labels.find(label);
  if (found == symbol_.labels.end()) throw ArtMismatch("'" + name_ + "' has no frame labelled " + label);
  return found->second;
}

void Clip::checkFrame(int frame) const {
  if (frame >= 1 && frame <= frameCount()) return;
  throw ArtMismatch("'" + name_ + "' (" + symbol_.className + ") has no frame " + std::to_string(frame));
}

void Clip::show(int frame) {
  checkFrame(frame);
  // This comes before enter(), since the frame's script may call play(), and the timer that starts
  // must live on.
  stop();
  enter(frame);
}

void Clip::play(int from) {
  checkFrame(from);
  stop();
  // The timer is set before the first frame is entered, so that a stop() in that frame's script
  // finds it. With three frames and no loop, play(1) shows 1, 2 and 3, and the tick after that
  // stops.
  playing_ = every(kFrameTime, [this] {
    if (frame_ < frameCount()) return enter(frame_ + 1);
    symbol_.loops ? enter(1) : stop();
  });
  enter(from);
}

void Clip::stop() {
  if (playing_ != 0) cancel(std::exchange(playing_, 0));
}

void Clip::onFrame(int frame, Action script) {
  checkFrame(frame);
  scripts_[frame] = std::move(script);
}

void Clip::enter(int frame) {
  if (!onStage_) return;
  frame_ = frame;
  // Frame numbers would not tell whether a child's script had entered the same frame again, in
  // which case the script below would run twice. The count does: if this entry is 7 and a child
  // calls show() on this clip, it becomes 8.
  const unsigned entry = ++entries_;
  buildChildren();
  // A child's script may have sent this clip elsewhere, or removed it.
  if (entry != entries_ || !onStage_) return;
  // A copy is run, because the script may call onFrame() for its own frame and so replace the
  // stored one.
  if (const auto script = scripts_.find(frame); script != scripts_.end()) Action(script->second)();
}

void Clip::buildChildren() {
  // Goes backwards because remove() erases from this very list. Clips added by code have no layer
  // and stay on every frame.
  for (size_t i = children_.size(); i-- > 0;) {
    if (children_[i]->layer_ && !children_[i]->layer_->standsOn(frame_)) children_[i]->remove();
  }
  std::vector<Clip*> built;
  auto next = children_.begin();
  for (const Layer& layer : symbol_.layers) {
    const auto* placement = std::get_if<Placement>(&layer.content);
    if (!placement || !layer.standsOn(frame_)) continue;
    // Layers and children are in the same order, so one walk over both is enough. A child whose
    // layer stands on the old and the new frame is kept with its state, and only a gap is filled.
    if (next == children_.end() || (*next)->layer_ != &layer) {
      const Symbol& symbol = library_->pack().symbols[placement->symbol];
      next = children_.emplace(next, new Clip(stage_, this, library_, symbol, placement->name));
      (*next)->layer_ = &layer;
      (*next)->pose = placement->poses.front();
      built.push_back(next->get());
    }
    // An animated placement has a pose for each frame, so frame 3 takes poses[2] and overwrites
    // what code has set. With a single pose, a move made by code lasts.
    if (placement->poses.size() > 1) (*next)->pose = placement->poses[frame_ - 1];
    ++next;
  }
  // Starting waits until the whole row is built, so that a child's script can find its siblings.
  // It may also change children_, hence the separate list, and may remove a sibling, which is then
  // not started.
  for (Clip* child : built) {
    if (child->onStage_) child->start();
  }
}

void Clip::leadTo(Clip& clip, int frame) {
  clip.checkFrame(frame);
  if (onStage_ && clip.onStage_) stage_.leads_[this] = {&clip, frame, {}};
}

void Clip::leadTo(Clip& clip, std::string look) {
  // Frame 0 marks a lead to a look. It cannot be mistaken for a frame, as the other leadTo() lets
  // only 1 and up through.
  if (onStage_ && clip.onStage_) stage_.leads_[this] = {&clip, 0, std::move(look)};
}

void Clip::foresee(Foresight drawing) {
  if (onStage_) stage_.foresights_[this] = std::move(drawing);
}

TimerId Clip::after(Millis delay, Action action) {
  return onStage_ ? stage_.scheduler_.after(this, delay, std::move(action)) : 0;
}

TimerId Clip::every(Millis period, Action action) {
  return onStage_ ? stage_.scheduler_.every(this, period, std::move(action)) : 0;
}

void Clip::cancel(TimerId id) { stage_.scheduler_.cancel(id); }

void Clip::tween(const PoseChange& change, double seconds, Action done) {
  if (!onStage_) return;
  std::vector<Scheduler::Goal> goals;
  const auto aim = [&](double& value, std::optional<double> target) {
    // The scheduler gets the address of the pose's own field, so a goal writes straight into this
    // clip.
    if (target) goals.push_back({&value, *target});
  };
  aim(pose.x, change.x);
  aim(pose.y, change.y);
  aim(pose.scaleX, change.scaleX);
  aim(pose.scaleY, change.scaleY);
  aim(pose.rotation, change.rotation);
  aim(pose.alpha, change.alpha);
  stage_.scheduler_.tween(this, goals, seconds * 1000, std::move(done));
}

void Clip::stopTweens() { stage_.scheduler_.stopTweens(this); }

void Clip::moveTo(Point position) {
  pose.x = position.x;
  pose.y = position.y;
}

Matrix Clip::toStage() const { return parent_ ? parent_->toStage() * pose.matrix() : pose.matrix(); }

Rect Clip::bounds() const {
  Rect box;
  for (const Layer& layer : symbol_.layers) {
    const auto* drawing = std::get_if<Drawing>(&layer.content);
    if (drawing && layer.standsOn(frame_)) box = box.united(drawing->whole.area);
  }
  for (const Sprite& glyph : lettering()) box = box.united(glyph.area);
  for (const auto& child : children_) {
    if (child->visible) box = box.united(child->bounds());
  }
  // The mask is in the clip's own units, so it cuts the box before the pose carries it into the
  // parent's.
  return pose.matrix().apply(symbol_.mask ? box.intersected(*symbol_.mask) : box);
}

std::vector<Sprite> Clip::lettering() const {
  std::vector<Sprite> sprites;
  if (!symbol_.field) return sprites;
  double width = 0;
  for (const char letter : text) {
    const auto found = symbol_.field->glyphs.find(std::string(1, letter));
    if (found == symbol_.field->glyphs.end()) continue;
    const Glyph& glyph = found->second;
    if (glyph.sprite) sprites.emplace_back(*glyph.sprite).area.x += width;
    width += glyph.advance;
  }
  // The full width is known only now. With a width of 40 and an anchor of 0.5, each glyph moves 20
  // to the left, which centres the text on the origin.
  for (Sprite& sprite : sprites) sprite.area.x -= width * symbol_.field->anchor;
  return sprites;
}

}  // namespace toffle
