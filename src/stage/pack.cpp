// On disk a pack is the magic, the layout's length (four bytes, low first), the layout as CBOR, and then
// the bands of every picture in order. The bands stay out of the CBOR because parsing them would be slow.
#include "stage/pack.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

namespace toffle {
namespace {

using Json = nlohmann::json;

constexpr std::array<std::uint8_t, 8> kMagic{'T', 'O', 'F', 'F', 'L', 'E', 0, 1};
// With eight magic bytes and four of length the header is 12 bytes, and the layout starts right
// after it.
constexpr size_t kHeaderSize = kMagic.size() + 4;
constexpr int kMostFrames = 1000;
constexpr int kDeepestClip = 32;
constexpr double kMostClips = 50000;
constexpr size_t kDeepestValue = 16;
constexpr size_t kMostValues = 2'000'000;

// Each failed check on the bytes ends here, so a caller has one exception type to catch.
void require(bool holds, const char* fault) {
  if (!holds) throw PackError(fault);
}

// Rounds up, so the last band may be shorter: a height of 400 gives 591 / 192 = 3 bands, of 192,
// 192 and 16 rows.
int bandCountOf(const Picture& picture) {
  return (picture.height + Picture::kBandHeight - 1) / Picture::kBandHeight;
}

// Five decimals are kept. Adding 0.0 turns the -0 that a tiny negative value rounds to into plain
// 0, since the two encode differently and would give equal symbols different keys.
Json numbers(std::initializer_list<double> values) {
  Json list = Json::array();
  for (const double value : values) list.push_back(std::round(value * 1e5) / 1e5 + 0.0);
  return list;
}

Json toJson(const Rect& r) { return numbers({r.x, r.y, r.width, r.height}); }
Json toJson(const Sprite& sprite) { return Json::array({sprite.picture, toJson(sprite.area)}); }

Json toJson(const Drawing& drawing) {
  Json json{{"whole", toJson(drawing.whole)}, {"crops", Json::object()}};
  for (const auto& [look, crop] : drawing.crops) {
    // A crop is written as its Sprite base first and then its hole, and readLayer takes them back
    // in that order.
    json["crops"][look] = Json::array({toJson(crop), toJson(crop.hole)});
  }
  return json;
}

Json toJson(const TouchArea& area) {
  Json json{{"corners", Json::array()}};
  for (const Point p : area.corners) json["corners"].push_back(numbers({p.x, p.y}));
  return json;
}

Json toJson(const Placement& placement) {
  Json json{{"name", placement.name}, {"symbol", placement.symbol}};
  for (const Pose& p : placement.poses) {
    // The first push_back turns the missing "poses" into an array. readPlacement finds the seven
    // numbers by position, so both must change together.
    json["poses"].push_back(numbers({p.x, p.y, p.scaleX, p.scaleY, p.rotation, p.slant, p.alpha}));
  }
  return json;
}

Json toJson(const TextField& field) {
  Json json{{"text", field.text}, {"anchor", field.anchor}, {"glyphs", Json::object()}};
  for (const auto& [letter, glyph] : field.glyphs) {
    // Null marks a glyph that only advances the line.
    json["glyphs"][letter] = Json::array({glyph.advance, glyph.sprite ? toJson(*glyph.sprite) : Json()});
  }
  return json;
}

Json toJson(const Symbol& symbol) {
  // Json objects keep their keys sorted, so the order in which they are filled here doesn't alter
  // the bytes. Mask and field are left out when unset, and addSymbol asks whether the key is
  // there.
  Json json{{"class", symbol.className}, {"frames", symbol.frameCount}, {"labels", symbol.labels},
            {"hidden", symbol.hidden},   {"blocks", symbol.blocks},     {"loops", symbol.loops},
            {"layers", Json::array()}};
  if (symbol.mask) json["mask"] = toJson(*symbol.mask);
  if (symbol.field) json["field"] = toJson(*symbol.field);
  for (const Layer& layer : symbol.layers) {
    // No tag tells the kinds of layer apart. readLayer goes by the keys: "whole" is a drawing,
    // "corners" a touch area, and anything else a placement, so a placement must never gain either
    // key.
    json["layers"].push_back(std::visit([](const auto& content) { return toJson(content); }, layer.content));
    json["layers"].back()["on"] = layer.frames;
  }
  return json;
}

// The CBOR parser recurses and allocates as the bytes tell it to, so their outline is walked first. Only what
// the writer can produce passes: no tags, and nothing of indefinite length.
void checkOutline(std::span<const std::uint8_t> cbor) {
  enum Kind { kText = 3, kList = 4, kMap = 5 };
  // Cuts bytes off the front. The count comes from the data and may be huge, so it is compared as
  // 64 bits before it is narrowed.
  const auto take = [&](std::uint64_t count) {
    require(count <= cbor.size(), "the layout is cut short");
    const auto taken = cbor.first(static_cast<size_t>(count));
    cbor = cbor.subspan(taken.size());
    return taken;
  };
  std::vector<std::uint64_t> awaited{1};  // The values still to come in each open list or map.
  // Each turn reads the head of one value and steps over its text or number. Lists and maps are
  // followed with the stack instead of recursion.
  for (size_t values = 1; !awaited.empty(); ++values) {
    const std::uint8_t head = take(1)[0];
    // The top three bits are the kind and the low five the length or how to find it. 0x83 is kind
    // 4 with detail 3, a list of three values.
    const int kind = head >> 5;
    const int detail = head & 31;
    require(kind != 2 && kind != 6 && detail < 28, "the layout is malformed");
    std::uint64_t length = detail < 24 ? detail : 0;
    // Details 24 to 27 mean that 1, 2, 4 or 8 bytes follow, high byte first. The bytes B9 01 00
    // open a map with detail 25, so two bytes give a length of 256 and 512 values are awaited. For
    // numbers this merely skips the bytes.
    for (const std::uint8_t byte : take(detail < 24 ? 0 : 1 << (detail - 24))) length = length << 8 | byte;

    // The value is counted off before its own entry is pushed, because after that the back is the
    // new list or map.
    --awaited.back();
    if (kind == kText) take(length);
    if (kind == kList || kind == kMap) {
      // A value takes at least one byte, so a longer list can't be genuine. The check also keeps
      // the doubling for maps from overflowing.
      require(length <= cbor.size(), "the layout is cut short");
      awaited.push_back(kind == kMap ? 2 * length : length);
    }
    // The entry for the outermost value counts too, so at most fifteen lists and maps can be
    // nested.
    require(awaited.size() <= kDeepestValue && values <= kMostValues, "the layout is too intricate");
    while (!awaited.empty() && awaited.back() == 0) awaited.pop_back();
  }
}

// Reads the layout, checking every index and number on the way.
class Reader {
 public:
  Reader(std::span<const std::uint8_t> bands, bool mayBeCut) : bands_(bands), mayBeCut_(mayBeCut) {}

  // The order matters: sprites are checked against the pictures read so far, placements against
  // the symbols, and exports against all symbols. The result is moved out, so a Reader serves for
  // one read.
  Pack read(const Json& json) && {
    for (const Json& picture : json.at("pictures")) pack_.pictures.push_back(readPicture(picture));
    // This holds for a cut pack too: its bytes must end exactly where a picture ends.
    require(bands_.empty(), "bytes follow the last picture");
    for (const Json& symbol : json.at("symbols")) addSymbol(symbol);
    for (const auto& entry : json.at("exports").items()) {
      pack_.exports[entry.key()] = index(entry.value(), pack_.symbols.size());
    }
    pack_.script = json.at("script").get<std::string>();
    return std::move(pack_);
  }

 private:
  // What building one clip of a symbol can cost.
  struct Weight {
    int depth = 1;
    // A double, because the sum is checked only after the last layer of a symbol, and by then it
    // can be far beyond an int.
    double layers = 1;
  };

  static double number(const Json& json) {
    const auto value = json.get<double>();
    // NaN fails this comparison as well, so it is turned away along with infinities and large
    // values.
    require(std::abs(value) < 1e7, "a number is out of range");
    return value;
  }

  static int integer(const Json& json, int lowest, int highest) {
    // The range is checked before the cast, which could not hold every double. A fraction is cut
    // off, so 2.5 is read as 2.
    const double value = number(json);
    require(value >= lowest && value <= highest, "a count or an index is out of range");
    return static_cast<int>(value);
  }

  // With a count of zero the highest index is -1, and nothing passes.
  static int index(const Json& json, size_t count) { return integer(json, 0, static_cast<int>(count) - 1); }

  static Rect readRect(const Json& json) {
    return {number(json.at(0)), number(json.at(1)), number(json.at(2)), number(json.at(3))};
  }

  Picture readPicture(const Json& json) {
    require(json.at("id").is_number_unsigned(), "a picture has no id");
    // The id uses all 64 bits, which a double can't hold exactly, so it doesn't go through
    // number().
    Picture picture{.id = json.at("id").get<std::uint64_t>(),
                    .width = integer(json.at("width"), 1, Picture::kLargestSide),
                    .height = integer(json.at("height"), 1, Picture::kLargestSide)};
    // Decided before the picture's first band. Once the bytes have run out they stay out, so all
    // later pictures are to come as well, while one that ends partway fails below.
    const bool toCome = mayBeCut_ && bands_.empty();
    for (const Json& length : json.at("bands")) {
      const auto size = static_cast<size_t>(integer(length, 1, 1 << 23));
      if (toCome) {
        pack_.bandsToCome.push_back(size);
        continue;
      }
      require(size <= bands_.size(), "a picture is cut short");
      // The band is copied, so the pack doesn't depend on the caller's bytes.
      picture.bands.emplace_back(bands_.data(), bands_.data() + size);
      bands_ = bands_.subspan(size);
    }
    const auto count = json.at("bands").size();
    // Counts the sizes listed, since a picture to come has no bands yet. A height is at least 1,
    // so at least one band is required, and arrived() can rely on that.
    require(std::cmp_equal(count, bandCountOf(picture)), "a picture has the wrong number of bands");
    return picture;
  }

  Sprite readSprite(const Json& json) const {
    return {index(json.at(0), pack_.pictures.size()), readRect(json.at(1))};
  }

  Placement readPlacement(const Json& json, int frameCount) const {
    Placement placement{json.at("name").get<std::string>(), index(json.at("symbol"), pack_.symbols.size())};
    for (const Json& p : json.at("poses")) {
      placement.poses.push_back({number(p.at(0)), number(p.at(1)), number(p.at(2)), number(p.at(3)),
                                 number(p.at(4)), number(p.at(5)), number(p.at(6))});
    }
    const auto count = static_cast<int>(placement.poses.size());
    // poseOn indexes by frame as soon as there is more than one pose, so any other count would
    // read past the end.
    require(count == 1 || count == frameCount, "a clip has the wrong number of poses");
    return placement;
  }

  Layer readLayer(const Json& json, int frameCount) const {
    Layer layer;
    for (const Json& frame : json.at("on")) layer.frames.push_back(integer(frame, 1, frameCount));
    // standsOn searches by halving, which needs ascending frames.
    require(std::is_sorted(layer.frames.begin(), layer.frames.end()), "frames are out of order");
    if (json.contains("whole")) {
      Drawing drawing{readSprite(json.at("whole"))};
      for (const auto& crop : json.at("crops").items()) {
        drawing.crops[crop.key()] = {readSprite(crop.value().at(0)), readRect(crop.value().at(1))};
      }
      layer.content = std::move(drawing);
    } else if (json.contains("corners")) {
      TouchArea area;
      for (const Json& p : json.at("corners")) area.corners.push_back({number(p.at(0)), number(p.at(1))});
      layer.content = std::move(area);
    } else {
      layer.content = readPlacement(json, frameCount);
    }
    return layer;
  }

  TextField readField(const Json& json) const {
    TextField field{json.at("text").get<std::string>(), number(json.at("anchor"))};
    for (const auto& entry : json.at("glyphs").items()) {
      Glyph& glyph = field.glyphs[entry.key()];
      glyph.advance = number(entry.value().at(0));
      if (!entry.value().at(1).is_null()) glyph.sprite = readSprite(entry.value().at(1));
    }
    return field;
  }

  void addSymbol(const Json& json) {
    // The frame count is read first, because labels, layer frames and poses are all checked
    // against it.
    Symbol symbol{.className = json.at("class").get<std::string>(),
                  .frameCount = integer(json.at("frames"), 1, kMostFrames),
                  .hidden = json.at("hidden").get<bool>(),
                  .blocks = json.at("blocks").get<bool>(),
                  .loops = json.at("loops").get<bool>()};
    for (const auto& label : json.at("labels").items()) {
      symbol.labels[label.key()] = integer(label.value(), 1, symbol.frameCount);
    }
    if (json.contains("mask")) symbol.mask = readRect(json.at("mask"));
    if (json.contains("field")) symbol.field = readField(json.at("field"));

    Weight weight;
    for (const Json& layer : json.at("layers")) {
      symbol.layers.push_back(readLayer(layer, symbol.frameCount));
      const auto* placement = std::get_if<Placement>(&symbol.layers.back().content);
      // weights_ runs parallel to the symbols, and readPlacement has already checked the index. A
      // symbol with one drawing weighs depth 1 and 2 layers; one that places it twice weighs depth
      // 2 and 1 + 2 + 2 = 5 layers.
      const Weight child = placement ? weights_[placement->symbol] : Weight{0, 1};
      weight = {std::max(weight.depth, child.depth + 1), weight.layers + child.layers};
    }
    require(weight.depth <= kDeepestClip && weight.layers <= kMostClips, "a clip is too intricate");
    weights_.push_back(weight);
    // The symbol is added only after its layers are read, so it can place neither itself nor a
    // later one, and no cycle can arise.
    pack_.symbols.push_back(std::move(symbol));
  }

  std::span<const std::uint8_t> bands_;
  bool mayBeCut_;
  Pack pack_;
  std::vector<Weight> weights_;
};

}  // namespace

bool Layer::standsOn(int frame) const {
  return frames.empty() || std::binary_search(frames.begin(), frames.end(), frame);
}

// Pictures and child symbols are written as indexes, so keys can be compared only where the
// indexes mean the same things.
Bytes symbolKey(const Symbol& symbol) { return Json::to_cbor(toJson(symbol)); }

Bytes writePack(const Pack& pack) {
  Json json{{"pictures", Json::array()},
            {"symbols", Json::array()},
            {"exports", pack.exports},
            {"script", pack.script}};
  for (const Symbol& symbol : pack.symbols) json["symbols"].push_back(toJson(symbol));
  Bytes bands;
  for (const Picture& picture : pack.pictures) {
    Json entry{{"id", picture.id}, {"width", picture.width}, {"height", picture.height}};
    for (const Bytes& band : picture.bands) {
      entry["bands"].push_back(band.size());
      // Sizes and bytes are appended in step, because the reader finds each band only by adding up
      // the sizes before it.
      bands.insert(bands.end(), band.begin(), band.end());
    }
    json["pictures"].push_back(std::move(entry));
  }
  const Bytes layout = Json::to_cbor(json);

  Bytes bytes(kMagic.begin(), kMagic.end());
  // A layout of 300 bytes gives 44, 1, 0, 0.
  for (int shift = 0; shift < 32; shift += 8)
    bytes.push_back(static_cast<std::uint8_t>(layout.size() >> shift));
  bytes.insert(bytes.end(), layout.begin(), layout.end());
  bytes.insert(bytes.end(), bands.begin(), bands.end());
  return bytes;
}

namespace {

Pack readPackPart(std::span<const std::uint8_t> bytes, bool mayBeCut) {
  // The size is tested first, so that the comparison and the length below don't read past the end.
  require(bytes.size() >= kHeaderSize && std::equal(kMagic.begin(), kMagic.end(), bytes.begin()),
          "it is not a pack");
  size_t layoutSize = 0;
  for (size_t i = 0; i < 4; ++i) layoutSize |= size_t{bytes[kMagic.size() + i]} << (8 * i);
  const auto body = bytes.subspan(kHeaderSize);
  require(layoutSize <= body.size(), "the layout is cut short");
  checkOutline(body.first(layoutSize));
  try {
    return Reader(body.subspan(layoutSize), mayBeCut)
        .read(Json::from_cbor(body.data(), body.data() + layoutSize));
  } catch (const Json::exception&) {
    // A missing key or a wrong type met by Reader ends here too. A PackError from require passes
    // through as it is.
    throw PackError("the layout is malformed");
  }
}

}  // namespace

Pack readPack(std::span<const std::uint8_t> bytes) { return readPackPart(bytes, false); }

Pack readPackHead(std::span<const std::uint8_t> bytes) { return readPackPart(bytes, true); }

void readPackRest(Pack& pack, std::span<const std::uint8_t> bytes) {
  // The bands are gathered here first and handed over only when everything fits, so a failure
  // leaves the pack as it was.
  std::vector<std::vector<Bytes>> arrived;
  auto size = pack.bandsToCome.begin();
  for (const Picture& picture : pack.pictures) {
    if (picture.arrived()) continue;
    std::vector<Bytes>& bands = arrived.emplace_back();
    for (int band = 0; band < bandCountOf(picture); ++band, ++size) {
      // The end of the sizes is tested before the size is read.
      require(size != pack.bandsToCome.end() && *size <= bytes.size(), "its rest is cut short");
      bands.emplace_back(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(*size));
      bytes = bytes.subspan(*size);
    }
  }
  require(bytes.empty() && size == pack.bandsToCome.end(), "its rest is too long");
  auto taken = arrived.begin();
  for (Picture& picture : pack.pictures) {
    // There is one entry for each missing picture, in the same order, so a single iterator pairs
    // them up.
    if (!picture.arrived()) picture.bands = std::move(*taken++);
  }
  pack.bandsToCome.clear();
}

}  // namespace toffle
