// The SVG files that a pack is baked from, with their references resolved.
//
// `#id` is looked for in its own file, then in the other files of its folder, then in the kit. A reference
// may also name a file: `../level2/room.svg#scene`.
#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace toffle::bake {

using Element = pugi::xml_node;

// A fault in the art. Its message starts with the file and the line.
class ArtError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Sources {
 public:
  Sources(const std::filesystem::path& folder, const std::filesystem::path& kit);

  // The outermost elements of the pack's own files that have a class.
  std::vector<Element> exports() const;
  // What a <use> shows.
  Element target(Element use) const;
  // Adds the ids that `markup` refers to, and those that they refer to.
  void collectReferences(std::string_view markup, std::set<std::string>& ids) const;
  // The markup that defines the ids.
  std::string definitions(const std::set<std::string>& ids) const;

  [[noreturn]] void fail(Element element, const std::string& fault) const;

 private:
  struct File {
    std::filesystem::path path;
    std::string text;
    pugi::xml_document document;
    std::map<std::string, std::string> ids;  // From the id as written to the one that no other file has.
  };

  void loadFolder(const std::filesystem::path& folder);
  void loadFile(const std::filesystem::path& path);
  void link(File& file, Element element);
  std::string resolve(const File& file, Element element, const std::string& reference);
  [[noreturn]] static void fail(const File& file, ptrdiff_t offset, const std::string& fault);

  std::filesystem::path folder_;
  std::filesystem::path kit_;
  std::set<std::filesystem::path> folders_;
  std::list<File> files_;
  std::map<std::string, Element> elements_;
};

std::string markupOf(Element element);

}  // namespace toffle::bake
