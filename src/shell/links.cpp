/*
 * Decides which addresses may leave the game and hands those to the platform. The dimming of a
 * control and the opening at its input ask the same test, so the two cannot disagree.
 */
#include "shell/links.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace toffle {
namespace {

constexpr std::array<std::string_view, 4> kSchemes{"http", "https", "market", "itms-apps"};
constexpr double kDimmed = 0.5;

bool opens(const std::string& address) {
  // Without "://" `end` is npos and the scheme is the whole address, so a bare "http" is refused
  // only by the npos test below.
  const size_t end = address.find("://");
  std::string scheme = address.substr(0, end);
  for (char& letter : scheme) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return end != std::string::npos && std::find(kSchemes.begin(), kSchemes.end(), scheme) != kSchemes.end() &&
         std::none_of(address.begin(), address.end(), [](unsigned char letter) { return letter <= ' '; });
}

}  // namespace

void openLink(const Platform& platform, const std::string& address) {
  if (opens(address)) platform.links.open(address);
}

void wireLink(const Platform& platform, Clip& control, Input input, const std::string& address) {
  if (!opens(address)) control.pose.alpha = kDimmed;
  control.on(input, [&platform, address] { openLink(platform, address); });
}

}  // namespace toffle
