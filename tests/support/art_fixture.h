// Bakes a little art for a test.
#pragma once

#include <memory>
#include <string>

#include "stage/library.h"

namespace toffle {

// `body` is what stands inside the root <svg>, from line 1 of "art.svg". It may use the kit.
std::shared_ptr<const Pack> bakeArt(const std::string& body);

inline std::shared_ptr<Library> libraryOf(const std::string& body) {
  return std::make_shared<Library>(bakeArt(body));
}

}  // namespace toffle
