// A library joins the art of one pack to the code that gives its clip classes their behaviour.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "stage/pack.h"

namespace toffle {

class Clip;

// Code and art disagree: a class, child, label or frame is asked for that the pack does not have.
class ArtMismatch : public std::logic_error {
  using std::logic_error::logic_error;
};

class Library {
 public:
  // Runs when a clip of the class is built, before it has children: it registers frame scripts and delays.
  using Behaviour = std::function<void(Clip&)>;

  explicit Library(std::shared_ptr<const Pack> pack) : pack_(std::move(pack)) {}

  bool has(const std::string& className) const;
  void define(const std::string& className, Behaviour behaviour);
  // Null for a class that is only art.
  const Behaviour* behaviourOf(const std::string& className) const;

  const Pack& pack() const { return *pack_; }
  const Symbol& exported(const std::string& className) const;
  // Whether some frame of `symbol` places the dotted path.
  bool places(const Symbol& symbol, std::string_view path) const;

 private:
  std::shared_ptr<const Pack> pack_;
  std::map<std::string, Behaviour> behaviours_;
};

// Splits "a.b.c" into "a" and "b.c".
std::pair<std::string_view, std::string_view> splitPath(std::string_view path);

}  // namespace toffle
