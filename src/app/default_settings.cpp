#include "app/default_settings.h"

namespace toffle {

Settings defaultSettings(std::string moduleBase) {
  return {.moduleBase = std::move(moduleBase), .moduleDigests = bakedModuleDigests()};
}

}  // namespace toffle
