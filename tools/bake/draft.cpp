/*
 * Walks an exported SVG element and sorts it into a tree of drafts: marked elements become child
 * clips with poses, and the plain markup between them is gathered into sketches. visit judges each
 * element and passes it to addMarkup, addClip or enterGroup, and the last two lead back to visit
 * for the contents. A Context travels down by copy, so siblings do not see each other's changes.
 * toClip leads from an element's units to its clip's, and clipToStage from there to the stage.
 */
#include "bake/draft.h"

#include <algorithm>
#include <array>
#include <utility>

#include "bake/render.h"
#include "bake/shapes.h"

namespace toffle::bake {
namespace {

using Attributes = std::map<std::string, std::string>;

constexpr int kDeepestNesting = 100;
// One of these makes a clip, even with an empty value, since only its presence is tested.
// data-frames, data-label, data-cast, data-still and data-touch affect the layout without starting
// a clip.
constexpr std::array kClipMarks{"data-name",   "data-class", "data-keys",   "data-loop",  "data-blocks",
                                "data-hidden", "data-mask",  "data-length", "data-scale", "data-looks"};
// A child clip is rendered apart from the SVG around it, so these are carried to it in
// Context::style.
constexpr std::array kInherited{
    "fill",         "fill-opacity",   "fill-rule",      "color",           "stroke",
    "stroke-width", "stroke-opacity", "stroke-linecap", "stroke-linejoin", "stroke-dasharray",
    "font-size",    "font-weight",    "letter-spacing", "paint-order",     "text-anchor"};
constexpr std::array kEffects{"clip-path", "mask", "filter"};

bool is(Element element, std::string_view kind) { return kind == element.name(); }

bool isClip(Element element) {
  return std::any_of(kClipMarks.begin(), kClipMarks.end(),
                     [&](const char* mark) { return element.attribute(mark); });
}

void copyAttributes(Element element, std::span<const char* const> names, Attributes& into) {
  for (const char* name : names) {
    if (const auto attribute = element.attribute(name)) into[name] = attribute.value();
  }
}

std::string openGroup(const Attributes& attributes) {
  std::string tag = "<g";
  for (const auto& [name, value] : attributes)
    tag.append(" ").append(name).append("=\"").append(value) += '"';
  return tag + ">";
}

// Where the walk through the SVG stands.
struct Context {
  // Within the clip being drafted:
  Draft* draft = nullptr;
  std::vector<FrameSet> frames;
  std::vector<std::string> groups;  // The opening tags around the element.
  Matrix toClip;
  // Only for the poses of child clips: sketches get their opacity through the groups.
  double alpha = 1;
  bool underEffect = false;

  // Handed down into child clips:
  Attributes style;
  Matrix clipToStage;
  std::optional<Rect> camera;  // In stage units, like the areas of the looks.
  std::vector<LookAt> looks;
  std::vector<std::pair<std::string, std::string>> cast;
  bool moves = false;
  // Set by data-still: below it no clips or touch areas are made, and only what stands on frame 1
  // is drawn.
  bool still = false;
  int depth = 0;
};

class Drafter {
 public:
  explicit Drafter(const Sources& sources) : sources_(sources) {}

  // Drafts the element as the child of a throwaway clip, then takes that child's draft out. The
  // element therefore has to become a clip, because the first layer is read as a DraftChild.
  Draft draftExport(Element element) {
    Draft outside;
    Context context{.draft = &outside};
    copyAttributes(element.parent(), kInherited, context.style);
    visit(element, context);
    return std::move(*std::get<DraftChild>(outside.layers.front().content).draft);
  }

 private:
  // Whether anything in the element matters to the layout, rather than just to a picture.
  bool structured(Element element, int depth = 0) {
    // The answer is stored once the subtree is done, so a drawing used many times is searched
    // once. A loop never gets that far and runs into the depth check.
    if (const auto known = structured_.find(element); known != structured_.end()) return known->second;
    if (depth > kDeepestNesting) sources_.fail(element, "a drawing uses itself");
    bool found =
        is(element, "svg") || (is(element, "use") && structured(sources_.target(element), depth + 1));
    for (const auto attribute : element.attributes())
      found |= std::string_view(attribute.name()).starts_with("data-");
    for (const Element child : element.children()) found |= structured(child, depth + 1);
    return structured_[element] = found;
  }

  // mergedIntoUse says that addClip has already made a clip of the use element that leads here,
  // this element's marks included, so they must not make a second one.
  void visit(Element element, const Context& outer, bool mergedIntoUse = false) {
    if (element.type() != pugi::node_element || is(element, "defs")) return;
    if (!structured(element)) return addMarkup(element, markupOf(element), outer);
    try {
      Context context = outer;
      if (++context.depth > kDeepestNesting) sources_.fail(element, "a drawing uses itself");
      if (!standOnFrames(element, context)) return;
      const auto cast = parsePairs(element.attribute("data-cast").value());
      // castChild lets the last match win, so outer casts, which come later in the list, prevail:
      // if this element casts hat as A and an outer one as B, it becomes B.
      context.cast.insert(context.cast.begin(), cast.begin(), cast.end());
      const int castsBefore = casts_;
      if (isClip(element) && !mergedIntoUse && !context.still) {
        addClip(element, context);
      } else {
        enterGroup(element, context);
      }
      // castChild counts the casts it places, so growth by less than the number of pairs here
      // means that some path met no clip. A still makes no clips and is exempt.
      if (!context.still && casts_ - castsBefore < std::ssize(cast)) {
        sources_.fail(element, "data-cast names a clip that is not in there");
      }
    } catch (const std::invalid_argument& error) {
      sources_.fail(element, error.what());
    }
  }

  // False if the element is left out.
  static bool standOnFrames(Element element, Context& context) {
    // Only a still leaves elements out here. Elsewhere they are all kept, and their frames are
    // recorded for the layer.
    const auto frames = element.attribute("data-frames");
    if (context.still)
      return !element.attribute("data-hidden") && (!frames || FrameSet(frames.value()).contains(1));
    Symbol& symbol = context.draft->symbol;
    if (frames) {
      // Contents can lengthen a clip: a data-length of 5 with contents up to frame 8 gives 8
      // frames.
      symbol.frameCount =
          std::max(symbol.frameCount, context.frames.emplace_back(frames.value()).highestNamed());
    }
    if (const auto label = element.attribute("data-label")) {
      if (!frames) throw std::invalid_argument("data-label needs data-frames");
      if (!symbol.labels.emplace(label.value(), context.frames.back().first()).second) {
        throw std::invalid_argument(std::string("doubled label ") + label.value());
      }
    }
    return true;
  }

  // Transform and opacity are used twice: toClip and alpha serve what is placed by numbers, the
  // opening tag what ends up as markup.
  void enterGroup(Element element, Context& context) {
    const Matrix transform = placementOf(element);
    if (is(element, "svg")) {
      // Worked out before the element's own transform joins toClip, so the viewport lies in the
      // parent's units. A camera inside another can only narrow the view.
      const Rect viewport = (context.clipToStage * context.toClip).apply(viewportOf(element));
      context.camera = context.camera.value_or(viewport).intersected(viewport);
    }
    context.toClip = context.toClip * transform;
    context.alpha *= element.attribute("opacity").as_double(1);
    Attributes attributes{{"transform", transformText(transform)}};
    copyAttributes(element, std::array{"opacity"}, attributes);
    visitContents(element, std::move(attributes), context, false);
  }

  void visitContents(Element element, Attributes attributes, Context& context, bool elementIsClip) {
    // No effects are in `attributes` yet, so growth after the copy means that the element has one.
    const size_t plain = attributes.size();
    copyAttributes(element, kEffects, attributes);
    context.underEffect |= attributes.size() > plain;
    copyAttributes(element, kInherited, attributes);
    copyAttributes(element, kInherited, context.style);
    context.groups.push_back(openGroup(attributes));
    context.still |= !element.attribute("data-still").empty();

    if (element.attribute("data-touch")) {
      if (!context.still)
        context.draft->layers.push_back({context.frames, touchAreaOf(element, context.toClip)});
    } else if (is(element, "use")) {
      visit(sources_.target(element), context, elementIsClip);
    } else if (is(element, "g") || is(element, "svg")) {
      for (const Element child : element.children()) visit(child, context);
    } else {
      addMarkup(element, bareMarkupOf(element), context);
    }
  }

  // A <use> of a clip is one clip, not two: the marks of the <use> go first.
  pugi::xml_attribute mark(Element element, const char* name) const {
    const auto own = element.attribute(name);
    return own || !is(element, "use") ? own : sources_.target(element).attribute(name);
  }

  void addClip(Element element, const Context& outer) {
    if (outer.underEffect) sources_.fail(element, "a clip cannot stand under a clip-path, mask or filter");
    if (is(element, "svg")) sources_.fail(element, "a camera cannot be a clip: put it inside a <g>");
    DraftChild child{element, mark(element, "data-name").value(), std::make_unique<Draft>()};
    Symbol& symbol = child.draft->symbol;
    symbol = {.className = mark(element, "data-class").value(),
              .frameCount = mark(element, "data-length").as_int(1),
              .hidden = !mark(element, "data-hidden").empty(),
              .blocks = !mark(element, "data-blocks").empty(),
              .loops = !mark(element, "data-loop").empty()};
    if (const auto mask = mark(element, "data-mask")) symbol.mask = parseRect(mask.value());

    // Frames, toClip and alpha start afresh, since the child's layer and poses account for them.
    // The one group restates the inherited style for the child's markup.
    Context inner{.draft = child.draft.get(),
                  .groups = {openGroup(outer.style)},
                  .style = outer.style,
                  .camera = outer.camera,
                  .looks = outer.looks,
                  .moves = outer.moves,
                  .depth = outer.depth};
    // Has to come before the test for "-", so that a cast can fill a place that is empty by
    // default, or empty one.
    castChild(outer, child, inner);
    if (symbol.className == "-") return;

    const Matrix placement = placementOf(element) * textOriginOf(element);
    const double alpha = outer.alpha * element.attribute("opacity").as_double(1);
    // The largest scale the clip reaches, which sets how finely its sketches are rendered. Without
    // data-scale, keys that peak at 1.5 give 1.5.
    double largest = mark(element, "data-scale").as_double(1);
    child.poses = {Pose::of(outer.toClip * placement, alpha)};
    if (const auto keys = mark(element, "data-keys")) {
      const Motion motion(keys.value());
      outer.draft->symbol.frameCount = std::max(outer.draft->symbol.frameCount, motion.lastFrame());
      child.poses.clear();
      for (int frame = 1; frame <= motion.lastFrame(); ++frame) {
        Pose stray = motion.at(frame);
        largest = std::max({largest, stray.scaleX, stray.scaleY});
        // x and y are applied outside the placement and the rest of the pose inside it. Under a
        // placement that doubles the size, an x of 10 still moves the clip by 10 of the parent's
        // units, not 20.
        const Matrix shift = Matrix::translation(std::exchange(stray.x, 0), std::exchange(stray.y, 0));
        child.poses.push_back(
            Pose::of(outer.toClip * shift * placement * stray.matrix(), alpha * stray.alpha));
      }
      inner.moves = true;
    }
    inner.clipToStage = outer.clipToStage * outer.toClip * placement * Matrix::scaling(largest, largest);
    if (const auto looks = mark(element, "data-looks")) {
      inner.looks.clear();
      for (const auto& [hotspot, factor] : parsePairs(looks.value()))
        inner.looks.push_back(lookAt(element, hotspot, parseNumber(factor)));
    }

    if (is(element, "text")) {
      addTextField(element, inner);
    } else {
      visitContents(element, {}, inner, true);
    }
    outer.draft->layers.push_back({outer.frames, std::move(child)});
  }

  // Gives the child the class that a data-cast around it asks for, and hands the longer paths on.
  void castChild(const Context& outer, DraftChild& child, Context& inner) {
    // A cast for head.hat passes through the clip head as hat and is placed on the clip hat
    // inside. An unnamed clip hands the whole path on; casts for other names end here.
    for (const auto& [path, className] : outer.cast) {
      if (child.name.empty()) {
        inner.cast.emplace_back(path, className);
      } else if (path == child.name) {
        child.draft->symbol.className = className;
        ++casts_;
      } else if (path.starts_with(child.name + ".")) {
        inner.cast.emplace_back(path.substr(child.name.size() + 1), className);
      }
    }
  }

  LookAt lookAt(Element scene, const std::string& hotspot, double factor) const {
    // The first match in the file counts, and only its own placement gives the centre, not its
    // ancestors' transforms. A factor of 2 gives an area half as wide and high as the stage, plus
    // a margin.
    const Element element =
        scene.root().find_node([&](Element e) { return hotspot == e.attribute("data-name").value(); });
    if (!element) sources_.fail(scene, "data-looks names " + hotspot + ", which is not in this file");
    const Matrix placement = placementOf(element);
    const double width = kStageArea.width / factor;
    const double height = kStageArea.height / factor;
    return {hotspot, factor,
            Rect{placement.tx - width / 2, placement.ty - height / 2, width, height}.grown(0.5)};
  }

  static void addTextField(Element element, Context& context) {
    copyAttributes(element, kInherited, context.style);
    if (!context.style.contains("font-size")) throw std::invalid_argument("a text field needs a font-size");
    const std::string anchor = context.style["text-anchor"];
    const std::string text = element.text().get();
    context.draft->symbol.field = TextField{text, anchor == "middle" ? 0.5 : anchor == "end" ? 1.0 : 0.0};
    for (const char letter : text + element.attribute("data-glyphs").as_string("0123456789")) {
      // Glyphs are made byte by byte. The bytes of a longer UTF-8 letter fall outside this range
      // whether char is signed or not, and so does a line break.
      if (letter < ' ' || letter > '~') throw std::invalid_argument("a text field shows ASCII only");
      const std::string markup = openGroup(context.style) + "<text text-anchor=\"start\">&#" +
                                 std::to_string(letter) + ";</text></g>";
      context.draft->glyphs[std::string(1, letter)] = {
          advanceOf(letter, parseNumber(context.style["font-size"])),
          {element, markup, context.clipToStage.stretch()}};
    }
  }

  static bool drawsNothing(const DraftLayer& layer) {
    const auto* child = std::get_if<DraftChild>(&layer.content);
    if (!child) return std::holds_alternative<TouchArea>(layer.content);
    const Draft& draft = *child->draft;
    return draft.glyphs.empty() && std::all_of(draft.layers.begin(), draft.layers.end(), drawsNothing);
  }

  void addMarkup(Element element, const std::string& markup, const Context& context) const {
    // Camera and looks are in stage units, while a sketch is cropped in the clip's, so there must
    // be a way back. At scale 0 there is none.
    const auto toClip = context.clipToStage.inverse();
    if (!toClip) sources_.fail(element, "a clip is drawn at scale 0");
    Sketch sketch{.origin = element, .scale = context.clipToStage.stretch(), .moves = context.moves};
    if (context.camera) sketch.crop = toClip->apply(*context.camera);
    for (const LookAt& look : context.looks)
      sketch.looks.push_back({look.name, look.factor, toClip->apply(look.area)});
    for (const std::string& group : context.groups) sketch.markup += group;
    sketch.markup += markup;
    for (size_t i = 0; i < context.groups.size(); ++i) sketch.markup += "</g>";

    std::vector<DraftLayer>& layers = context.draft->layers;
    // Looks past touch areas and empty clips to the topmost layer that draws. If that is a child
    // clip, `open` is null and a new sketch starts above it, which keeps the stacking order.
    const auto last = std::find_if_not(layers.rbegin(), layers.rend(), drawsNothing);
    Sketch* open = last == layers.rend() ? nullptr : std::get_if<Sketch>(&last->content);
    // Scale, looks and moves are the same throughout a clip, so only frames and crop have to
    // match.
    if (open && last->frames == context.frames && open->crop == sketch.crop) {
      open->markup += sketch.markup;
    } else {
      layers.push_back({context.frames, std::move(sketch)});
    }
  }

  const Sources& sources_;
  std::map<Element, bool> structured_;
  int casts_ = 0;
};

}  // namespace

Draft draftOf(const Sources& sources, Element exported) { return Drafter(sources).draftExport(exported); }

}  // namespace toffle::bake
