// The room of levels 6 and 7: one scene that a camera zooms onto its hotspots, and two hands for an
// inventory.
#pragma once

#include <optional>

#include "rooms/zoom/hand.h"

namespace toffle {

class ZoomRoom : public Room {
 public:
  // `rules` must outlive the room.
  ZoomRoom(Clip& roomClip, Mainclass& document, const ZoomRoomRules& rules);

  bool taken(const Clip& pickup) const override;
  void offer(Clip& pickup) override;
  void set(const std::string& flag) override;
  void hitfunction(Clip& target) override;
  // A lock empties the hand of this number.
  void freefun(int removal) override { freeobject(removal); }
  // A lock asks for a zoom-out, which takes no taps while it runs.
  void pbackfunction1() override;

  // Takes no more input, and sends the hands away.
  void leave();

 protected:
  void take(Clip& pickup) override;
  Hand& hand(int number) { return *hands_.at(number - 1); }

  // For what only one level does: an object appears in a hand; a held object has been selected.
  virtual void onPicture(Clip& /*picture*/) {}
  virtual void onSelect() {}

 private:
  void checkTables() const;
  void enter();
  void startGame();
  bool isNext(const Clip& pickup) const;  // In its hand's order, though the hand may still be full.
  bool canTake(const Clip& pickup) const;
  // Nothing looks takeable out of turn. A pickup's `twinkle` shows only while a press would take it, and a
  // pickup drawn with two frames waits on the first until it comes next in its hand's order.
  void twinkle();
  void twinkle(Clip& node);

  // --- The camera ---
  void phitfun(const Clip& hotspot);  // Zooms in.
  void pbackfun();                    // Zooms out.
  void pfun1();                       // The zoom-out has ended.
  void showHotspots(bool visible);
  void block(bool blocked) { clip.child("stop_mc").visible = blocked; }
  Clip& scene() const { return clip.child("baseImage"); }
  Clip& backButton() const { return clip.child("pback_btn"); }

  // --- The selection ---
  void selectfun(int number);
  void stobjfixed();            // Drops the selection.
  void fillnull();              // Takes the glow off both hands.
  void freeobject(int number);  // Empties a hand.

  const ZoomRoomRules& rules_;
  Point startScale_{1, 1};  // The scene's scale as the room is built, which every zoom-out goes back to.
  std::array<std::optional<Hand>, 2> hands_;
  int num_ = 0;  // The selected hand, or none.
};

namespace steps {

// Plays a clip of the room from a frame.
Step play(std::string path, int from);
// A click on the clip's `zs1` runs the steps and shows its next frame.
Step drawer(Steps steps = {});
// The last frame of the end clip: the level ends a second later.
Steps escape();

}  // namespace steps
}  // namespace toffle
