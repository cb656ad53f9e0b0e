/*
 * Fills in just the module folder and the digests; other settings keep their initial values.
 */
#include "app/default_settings.h"

namespace toffle {

Settings defaultSettings(std::string moduleBase, std::string_view set) {
  return {.moduleBase = std::move(moduleBase), .moduleDigests = bakedModuleDigests(set)};
}

}  // namespace toffle
