// SHA-256 (FIPS 180-4). The game has its own because a browser offers none to a page served over plain HTTP.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace toffle {

// As 64 lower-case hexadecimal digits.
std::string sha256(std::span<const std::uint8_t> bytes);

}  // namespace toffle
