/*
 * Loads folders of SVG files into pugixml trees and rewrites them until each reference names one
 * element among all of them. The constructor first loads files, giving every id a name made of
 * folder, file and id, and then links them, which checks attributes and points references at the
 * new names. The const methods rely on that finished state. elements_ holds handles into the
 * documents that files_ owns, so files stay in place once loaded. Faults are reported with file
 * and line, counted from the kept text.
 */
#include "bake/sources.h"

#include <algorithm>
#include <array>
#include <functional>
#include <sstream>

#include "platform/system/files.h"

namespace toffle::bake {
namespace {

namespace fs = std::filesystem;

// link rejects any other data- attribute, so a misspelt mark stops the bake. A new mark must be
// added here, and the array's size raised with it.
constexpr std::array<std::string_view, 16> kMarks{"data-name",   "data-class", "data-frames", "data-label",
                                                  "data-length", "data-touch", "data-blocks", "data-hidden",
                                                  "data-loop",   "data-mask",  "data-keys",   "data-scale",
                                                  "data-looks",  "data-cast",  "data-still",  "data-glyphs"};

// Visits a parent before its children, and skips text and comments below it.
void forEachElement(Element element, const std::function<void(Element)>& visit) {
  visit(element);
  for (const Element child : element.children()) {
    if (child.type() == pugi::node_element) forEachElement(child, visit);
  }
}

void applyHouseStyle(Element element) {
  const std::string_view kind = element.name();
  // Painting the stroke first puts the outline under the fill, so that it does not eat into the
  // letters.
  if (kind == "text" && !element.attribute("paint-order")) element.append_attribute("paint-order") = "stroke";

  // Opacity costs the renderer a whole extra surface. On a shape with one paint there is a free equivalent.
  pugi::xml_attribute opacity = element.attribute("opacity");
  const bool isShape = kind == "path" || kind == "rect" || kind == "circle" || kind == "ellipse";
  if (!opacity || !isShape || element.attribute("data-name")) return;
  const auto lacks = [&](const char* paint) {
    return std::string_view(element.attribute(paint).value()) == "none";
  };
  // Without a stroke, an opacity of 0.5 looks the same as a fill-opacity of 0.5. With both paints
  // the fill would show through the inner half of the outline, so the opacity stays. Only the
  // element's own attributes are looked at, not inherited ones.
  const char* equivalent = lacks("stroke") ? "fill-opacity" : lacks("fill") ? "stroke-opacity" : nullptr;
  // An equivalent that is already set would have to be multiplied in, so such a shape is left
  // alone.
  if (equivalent && !element.attribute(equivalent)) opacity.set_name(equivalent);
}

}  // namespace

std::string markupOf(Element element) {
  std::ostringstream out;
  // Raw format adds no line breaks or indents, which could show up as spaces in lettering.
  element.print(out, "", pugi::format_raw);
  return out.str();
}

Sources::Sources(const fs::path& folder, const fs::path& kit)
    : folder_(fs::canonical(folder)), kit_(fs::canonical(kit)) {
  loadFolder(kit_);
  loadFolder(folder_);
  // Linking may load further folders, which join the end of the list.
  for (File& file : files_) {
    // A std::list keeps this file and the loop's place valid while resolve appends others, and the
    // loop reaches those later.
    forEachElement(file.document.document_element(), [&](Element element) { link(file, element); });
  }
}

void Sources::loadFolder(const fs::path& folder) {
  // Each folder is loaded once, however many references lead to it or if it is the kit itself.
  if (!folders_.insert(folder).second) return;
  // A directory is listed in no fixed order. Going through a set sorts the paths, so that every
  // bake sees the files alike.
  for (const fs::path& path : std::set<fs::path>(fs::directory_iterator(folder), {})) {
    if (path.extension() == ".svg") loadFile(path);
  }
}

void Sources::loadFile(const fs::path& path) {
  // Added to the list before parsing, because fail looks for an element's file there.
  File& file = files_.emplace_back();
  file.path = path;
  file.text = readTextFile(path);
  const pugi::xml_parse_result parsed = file.document.load_buffer(file.text.data(), file.text.size());
  if (!parsed) fail(file, parsed.offset, parsed.description());

  // The id "lid" in kit/jar.svg becomes "kit.jar.lid".
  const std::string prefix = path.parent_path().filename().string() + "." + path.stem().string() + ".";
  forEachElement(file.document.document_element(), [&](Element element) {
    applyHouseStyle(element);
    pugi::xml_attribute id = element.attribute("id");
    if (!id) return;
    const std::string unique = prefix + id.value();
    if (!file.ids.emplace(id.value(), unique).second) fail(element, std::string("doubled id ") + id.value());
    elements_[unique] = element;
    // Renamed last, since the steps above still need the id as it was written.
    id = unique.c_str();
  });
}

void Sources::link(File& file, Element element) {
  // pugixml accepts an attribute that is given twice, so repeats are caught here.
  std::set<std::string_view> seen;
  for (pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    // A copy, because the assignments below replace the attribute's own text.
    const std::string value = attribute.value();
    if (!seen.insert(name).second) fail(element, "doubled attribute " + std::string(name));
    if (name.starts_with("data-") && std::find(kMarks.begin(), kMarks.end(), name) == kMarks.end()) {
      fail(element, "unknown attribute " + std::string(name));
    }
    if (name == "href") attribute = ("#" + resolve(file, element, value)).c_str();
    // Handles only a value that is a reference as a whole. For "url(#shade)", 11 characters long,
    // the 6 from position 4 are "#shade".
    if (value.starts_with("url(") && value.ends_with(")")) {
      attribute = ("url(#" + resolve(file, element, value.substr(4, value.size() - 5)) + ")").c_str();
    }
  }
}

std::string Sources::resolve(const File& file, Element element, const std::string& reference) {
  const size_t hash = reference.find('#');
  if (hash == std::string::npos) fail(element, "a reference must name an id: " + reference);
  const std::string id = reference.substr(hash + 1);

  // From near to far: the file itself, its folder, the kit. The first scope with a match wins and
  // hides later ones.
  std::vector<fs::path> scopes{file.path, file.path.parent_path(), kit_};
  if (hash > 0) {
    // A named file is the only scope. weakly_canonical accepts a path that does not exist, so a
    // wrong name ends below as a dangling reference with its line. The whole folder is loaded,
    // because the file may refer to its neighbours.
    scopes = {fs::weakly_canonical(file.path.parent_path() / reference.substr(0, hash))};
    if (fs::exists(scopes.front())) loadFolder(scopes.front().parent_path());
  }
  for (const fs::path& scope : scopes) {
    std::vector<std::string> found;
    for (const File& other : files_) {
      if (!other.ids.contains(id)) continue;
      // A scope is either a file or the folder that holds it directly.
      if (other.path == scope || other.path.parent_path() == scope) found.push_back(other.ids.at(id));
    }
    if (found.size() > 1) fail(element, reference + " could be " + found[0] + " or " + found[1]);
    if (!found.empty()) return found.front();
  }
  fail(element, "dangling reference " + reference);
}

std::vector<Element> Sources::exports() const {
  std::vector<Element> found;
  for (const File& file : files_) {
    // Leaves out the kit and folders that were loaded only for a reference. Of each remaining
    // file, only direct children of the root count.
    if (file.path.parent_path() != folder_) continue;
    for (const Element element : file.document.document_element().children()) {
      if (element.attribute("data-class")) found.push_back(element);
    }
  }
  return found;
}

Element Sources::target(Element use) const {
  const std::string_view href = use.attribute("href").value();
  if (href.empty()) fail(use, "a <use> needs an href");
  // link has already turned the href into "#" and a unique id, so only the "#" has to go.
  return elements_.at(std::string(href.substr(1)));
}

void Sources::collectReferences(std::string_view markup, std::set<std::string>& ids) const {
  for (const std::string_view opening : {"href=\"#", "url(#"}) {
    for (size_t at = markup.find(opening); at != std::string_view::npos; at = markup.find(opening, at)) {
      at += opening.size();
      const auto found = elements_.find(std::string(markup.substr(at, markup.find_first_of("\")", at) - at)));
      // An id is followed only when it is new to the set, which ends circular references. Ids that
      // the caller put in beforehand are therefore not followed.
      if (found != elements_.end() && ids.insert(found->first).second) {
        collectReferences(markupOf(found->second), ids);
      }
    }
  }
}

std::string Sources::definitions(const std::set<std::string>& ids) const {
  std::string markup;
  for (const std::string& id : ids) markup += markupOf(elements_.at(id));
  return markup;
}

// The element must belong to one of the loaded files, not to a scratch copy, since its root is
// what identifies the file.
void Sources::fail(Element element, const std::string& fault) const {
  const auto holdsIt = [&](const File& file) { return file.document == element.root(); };
  fail(*std::find_if(files_.begin(), files_.end(), holdsIt), element.offset_debug(), fault);
}

void Sources::fail(const File& file, ptrdiff_t offset, const std::string& fault) {
  // pugixml gives -1 for an unknown offset, which the clamp turns into the first line.
  const auto end = file.text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(file.text));
  const auto line = 1 + std::count(file.text.begin(), end, '\n');
  throw ArtError(file.path.string() + ":" + std::to_string(line) + ": " + fault);
}

}  // namespace toffle::bake
