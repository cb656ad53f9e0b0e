/*
 * Turns sketches into pictures in two passes: the first measures the ink of each distinct
 * document, the second renders the areas that the ink, the camera and the looks call for. Both go
 * through run, which takes a result from the cache or has a worker make it, and files it in
 * results_ under a key made from its inputs. Only then are the pictures added to the pack, in the
 * order of the sketches.
 */
#include "bake/oven.h"

#include <cmath>

#include "bake/render.h"
#include "bake/workers.h"
#include "platform/system/files.h"

namespace toffle::bake {
namespace {

using Json = nlohmann::json;

// Raise this when the same markup comes to render differently.
constexpr int kCacheVersion = 1;

Json toJson(const Rect& r) { return {r.x, r.y, r.width, r.height}; }
Rect rectOf(const Json& json) { return {json[0], json[1], json[2], json[3]}; }

// Null stands for a rendering that shows nothing, and is cached like any other result.
Json toJson(const std::optional<Rendering>& rendering) {
  if (!rendering) return nullptr;
  Json json{{"id", rendering->picture.id}, {"box", toJson(rendering->box)}};
  for (const Bytes& band : rendering->picture.bands) json["bands"].push_back(Json::binary(band));
  return json;
}

// One picture to be made of a sketch.
struct Order {
  const Sketch* sketch;
  std::string look;  // Empty for the whole drawing.
  Point scale;       // Pixels to the unit.
  Rect area;
  std::string key;
};

std::vector<Order> ordersFor(const Sketch& sketch, const Rect& ink, double pixelsPerUnit) {
  // A clip in motion may come into view, so it is kept whole if it is anywhere near.
  const auto seenOf = [&](const Rect& view) {
    if (!sketch.moves) return ink.intersected(view);
    // With a view 400 high, ink that touches the view grown by 200 is kept whole; ink further off
    // gives an empty area and no order.
    return ink.intersected(view.grown(view.height / 2)).empty() ? Rect{} : ink;
  };
  const auto scaled = [&](double factor) {
    // Four decimals keep rounding noise out of the cache key: 0.333333 at 2 pixels to the unit
    // becomes 0.6667.
    const auto rounded = [&](double scale) { return std::round(scale * factor * pixelsPerUnit * 1e4) / 1e4; };
    return Point{rounded(sketch.scale.x), rounded(sketch.scale.y)};
  };
  // The whole drawing goes first, as bake accepts a crop only after its whole.
  std::vector<Order> orders{{&sketch, "", scaled(1), sketch.crop ? seenOf(*sketch.crop) : ink}};
  for (const LookAt& look : sketch.looks)
    orders.push_back({&sketch, look.name, scaled(look.factor), seenOf(look.area)});
  std::erase_if(orders, [](const Order& order) { return order.area.empty(); });
  return orders;
}

Rect pixelBoxOf(const Order& order) {
  // Rounds outwards to full pixels: from 1.2 to 3.4 at scale 2 is 2.4 to 6.8, which becomes 2 to
  // 7.
  const Rect box = Matrix::scaling(order.scale.x, order.scale.y).apply(order.area);
  return Rect::between(std::floor(box.x), std::floor(box.y), std::ceil(box.right()), std::ceil(box.bottom()));
}

Sprite spriteOf(const Json& rendering, Point scale, Pack& pack) {
  const Rect box = rectOf(rendering["box"]);
  const auto id = rendering["id"].get<std::uint64_t>();
  // Equal ids share one picture. New ones go at the end, so indices already given out stay right.
  auto picture =
      std::find_if(pack.pictures.begin(), pack.pictures.end(), [id](auto& p) { return p.id == id; });
  if (picture == pack.pictures.end()) {
    picture = pack.pictures.insert(picture, {id, static_cast<int>(box.width), static_cast<int>(box.height)});
    for (const Json& band : rendering["bands"]) picture->bands.push_back(band.get_binary());
  }
  return {static_cast<int>(picture - pack.pictures.begin()),
          Matrix::scaling(1 / scale.x, 1 / scale.y).apply(box)};
}

}  // namespace

Oven::Oven(const Sources& sources, std::filesystem::path cacheFile, const Fineness& fineness)
    : sources_(sources), cacheFile_(std::move(cacheFile)), fineness_(fineness) {
  if (!std::filesystem::exists(cacheFile_)) return;
  // With exceptions off, a damaged file yields a value that is no object, and the bake starts with
  // an empty cache.
  Json cache = Json::from_cbor(readFile(cacheFile_), true, false);
  if (cache.is_object() && cache["version"] == kCacheVersion) cached_ = std::move(cache["results"]);
}

void Oven::run(const std::map<std::string, Job>& jobs) {
  std::vector<std::pair<const Job*, Json*>> pending;
  for (const auto& [key, job] : jobs) {
    if (cached_.contains(key)) {
      results_[key] = std::move(cached_[key]);
    } else {
      // The address stays good while more keys are added, because a JSON object here is a
      // std::map.
      pending.emplace_back(&job, &results_[key]);
    }
  }
  std::vector<Json> done = inWorkers(pending.size(), [&](size_t i) -> Json {
    try {
      return pending[i].first->work();
    } catch (const std::runtime_error& error) {
      // A string marks a failure, so a job itself must never return one; toJson gives arrays,
      // objects or null.
      return error.what();
    }
  });
  for (size_t i = 0; i < pending.size(); ++i) {
    if (done[i].is_string()) sources_.fail(pending[i].first->origin, done[i]);
    *pending[i].second = std::move(done[i]);
  }
}

std::map<const Sketch*, Drawing> Oven::bake(const std::vector<const Sketch*>& sketches, Pack& pack) {
  struct Document {
    std::string markup;
    std::string key;
  };
  // The jobs hold references to these documents, which a std::map leaves in place as it grows.
  std::map<std::string, Document> documents;  // By the sketch's own markup.
  std::map<std::string, Job> measures;
  for (const Sketch* sketch : sketches) {
    Document& document = documents[sketch->markup];
    if (!document.key.empty()) continue;
    std::set<std::string> ids;
    sources_.collectReferences(sketch->markup, ids);
    document.markup = "<defs stroke=\"none\">" + sources_.definitions(ids) + "</defs>" + sketch->markup;
    // The hash covers the definitions too, so a change in a shared drawing renews every sketch
    // that refers to it.
    document.key = std::to_string(hashOf(document.markup));
    measures[document.key] = {sketch->origin, [&document] { return toJson(inkOf(document.markup)); }};
  }
  run(measures);

  std::vector<Order> orders;
  std::map<std::string, Job> renderings;
  for (const Sketch* sketch : sketches) {
    const Document& document = documents.at(sketch->markup);
    for (Order& order : ordersFor(*sketch, rectOf(results_[document.key]), fineness_.pixelsPerUnit)) {
      const Rect box = pixelBoxOf(order);
      // pixelsPerUnit is not listed because the scale in the key already contains it.
      const Json fine{fineness_.quality, fineness_.alphaQuality, fineness_.effort};
      order.key = document.key + Json{order.scale.x, order.scale.y, toJson(box), fine}.dump();
      renderings[order.key] = {sketch->origin, [this, &document, scale = order.scale, box] {
                                 return toJson(render(document.markup, scale, box, fineness_));
                               }};
      orders.push_back(std::move(order));
    }
  }
  run(renderings);
  // Only results used by this oven are written, so entries for art that is gone drop out.
  replaceFile(cacheFile_, Json::to_cbor({{"version", kCacheVersion}, {"results", results_}}));

  std::map<const Sketch*, Drawing> drawings;
  for (const Order& order : orders) {
    const Json& rendering = results_[order.key];
    if (rendering.is_null()) continue;
    if (order.look.empty()) {
      drawings[order.sketch].whole = spriteOf(rendering, order.scale, pack);
    } else if (drawings.contains(order.sketch)) {
      // A look is kept only where the whole drawing has a picture.
      drawings[order.sketch].crops[order.look] = {spriteOf(rendering, order.scale, pack), order.area};
    }
  }
  return drawings;
}

}  // namespace toffle::bake
