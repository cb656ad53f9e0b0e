// All that a puzzle widget knows of the room it stands in.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "nature/random_number.h"
#include "stage/clip.h"

namespace toffle {

struct PairsResult {
  std::array<int, 8> faces;  // The frame of each tile.
  int prizeTile;             // The tile that leaves the board.
};

class PuzzleHost {
 public:
  virtual ~PuzzleHost() = default;

  // Flag names with spaces between, all of which must be set; one after a "!" must be clear.
  virtual bool holds(std::string_view condition) const = 0;
  virtual void set(const std::string& flag) = 0;
  // A clip of the room. Null if it stands only in other views.
  virtual Clip* find(std::string_view path) const = 0;
  virtual void showView(const std::string& label) = 0;
  // Makes a pickup pressable, or hides it if it has been taken.
  virtual void offer(Clip& pickup) = 0;
  virtual nature::randomNumber& random() = 0;
  virtual void interAdFun() = 0;

  // --- What only some rooms can do ---

  // Takes away the item that a puzzle has used up.
  virtual void freefun(int /*removal*/) { refuse("freefun"); }
  // Ends the close look.
  virtual void pbackfunction1() { refuse("pbackfunction1"); }
  // The room's random code.
  virtual std::vector<int> genArray() const { refuse("genArray"); }
  // Turns the last tile of the pairs board into an item.
  virtual void awardPair(const PairsResult& /*result*/) { refuse("awardPair"); }

 private:
  [[noreturn]] static void refuse(const std::string& what) {
    throw std::logic_error("this room has no " + what);
  }
};

}  // namespace toffle
