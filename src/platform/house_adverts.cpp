/*
 * Keeps a set of loaded kinds: `load` adds one, and `show` uses it up to put a clip on the stage's
 * root.
 */
#include "platform/house_adverts.h"

namespace toffle {
namespace {

constexpr double kBannerHeight = 90;

}  // namespace

Clip& HouseAdverts::build(const std::string& className) {
  // Replaces an earlier clip of the same name, so repeated calls do not pile up.
  if (Clip* earlier = stage_.root().find(className)) earlier->remove();
  return stage_.root().add(std::make_shared<Library>(assets_.pack("shell")), className, className);
}

void HouseAdverts::showBanner(const std::string& unit) {
  if (unit.empty()) return;
  // Set rather than added to, so a second banner does not grow the screen again.
  stage_.screen.height = kStageArea.height + kBannerHeight;
  build("HouseBanner").pose.y = kStageArea.height;
}

void HouseAdverts::show(Advert kind) {
  // Erasing doubles as the check: each load allows one showing.
  if (loaded_.erase(kind) == 0) return;
  Clip& advert = build("HouseAdvert");
  advert.onPress([&advert] { advert.remove(); });
}

void HouseAdverts::load(Advert kind, const std::string& unit) {
  if (!unit.empty()) loaded_.insert(kind);
}

}  // namespace toffle
