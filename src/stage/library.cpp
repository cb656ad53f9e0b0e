/*
 * Finds a pack's symbols by class name, for the behaviour that Clip::start() runs, and by export
 * name, for clips that code adds. define() and exported() throw ArtMismatch for a name that the
 * pack lacks, while behaviourOf() returns null, since a class need not have a behaviour.
 */
#include "stage/library.h"

#include <algorithm>

namespace toffle {

bool Library::has(const std::string& className) const {
  return std::any_of(pack_->symbols.begin(), pack_->symbols.end(),
                     [&](const Symbol& symbol) { return symbol.className == className; });
}

void Library::define(const std::string& className, Behaviour behaviour) {
  if (!has(className)) throw ArtMismatch("no clip has the class " + className);
  behaviours_[className] = std::move(behaviour);
}

const Library::Behaviour* Library::behaviourOf(const std::string& className) const {
  const auto found = behaviours_.find(className);
  return found == behaviours_.end() ? nullptr : &found->second;
}

const Symbol& Library::exported(const std::string& className) const {
  const auto found = pack_->exports.find(className);
  if (found == pack_->exports.end()) throw ArtMismatch("the pack exports no class " + className);
  return pack_->symbols[found->second];
}

// Asks the pack, not the clips on stage, so a placement on any frame counts. Unlike Clip::find(),
// it goes on to later layers when one of the right name lacks the rest.
bool Library::places(const Symbol& symbol, std::string_view path) const {
  const auto [first, rest] = splitPath(path);
  for (const Layer& layer : symbol.layers) {
    const auto* placement = std::get_if<Placement>(&layer.content);
    if (!placement) continue;
    const Symbol& child = pack_->symbols[placement->symbol];
    if (placement->name == first && (rest.empty() || places(child, rest))) return true;
    if (placement->name.empty() && places(child, path)) return true;
  }
  return false;
}

// "a.b.c" gives "a" and "b.c". Both are views into `path` and last no longer than its text.
std::pair<std::string_view, std::string_view> splitPath(std::string_view path) {
  const size_t dot = path.find('.');
  if (dot == std::string_view::npos) return {path, {}};
  return {path.substr(0, dot), path.substr(dot + 1)};
}

}  // namespace toffle
