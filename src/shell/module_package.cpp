/*
 * Gives each level module its address, and admits a downloaded package through a row of checks,
 * each of which throws if it fails. The weight comes last because it needs the parsed pack and its
 * exported screen.
 */
#include "shell/module_package.h"

#include <cctype>

#include "shell/sha256.h"
#include "stage/clip.h"

namespace toffle {
namespace {

// All of a module's pictures may be on screen, and so decoded, at once.
constexpr double kMostPixels = 24e6;
constexpr size_t kMostLayers = 2000;

// A letter of a text field is drawn like a layer.
size_t layersOf(const Pack& pack, const Symbol& symbol) {
  // A symbol counts again for each placement, and the walk stops once past the limit, since
  // nesting multiplies. A screen of 20 symbols, each of 20 symbols with 20 pictures, would come to
  // 8420, but the walk ends at 2120.
  size_t count = symbol.layers.size() + (symbol.field ? symbol.field->text.size() : 0);
  for (const Layer& layer : symbol.layers) {
    const auto* placement = std::get_if<Placement>(&layer.content);
    if (placement && count <= kMostLayers) count += layersOf(pack, pack.symbols[placement->symbol]);
  }
  return count;
}

double pixelsOf(const Pack& pack) {
  double count = 0;
  // A picture counts once, however often it is placed.
  for (const Picture& picture : pack.pictures) count += picture.width * picture.height;
  return count;
}

}  // namespace

PerLevel<std::string> moduleAddresses(std::string base) {
  if (!base.empty() && !base.ends_with('/')) base += '/';
  PerLevel<std::string> addresses;
  for (int level = kFirstModule; level <= kLevelCount; ++level)
    addresses[level] = base + numbered("games/tofflebrook/level", level) + ".pack";
  return addresses;
}

Pack openPackage(std::span<const std::uint8_t> bytes, std::string digest) {
  if (digest.empty()) throw PackError("the settings have no digest for it");
  // `sha256` writes lower-case digits, so a digest in capitals must be lowered to match.
  for (char& digit : digest) digit = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
  if (sha256(bytes) != digest) throw PackError("its digest is not the one in the settings");

  Pack pack = readPack(bytes);
  const auto screen = pack.exports.find(kModuleClass);
  if (screen == pack.exports.end() || pack.script.empty()) throw PackError("it is not a level module");
  if (pixelsOf(pack) > kMostPixels || layersOf(pack, pack.symbols[screen->second]) > kMostLayers) {
    throw PackError("its art is too heavy");
  }
  return pack;
}

}  // namespace toffle
