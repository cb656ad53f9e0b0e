// Outward links. Only web and store addresses open: a setting must not be able to start a program.
#pragma once

#include "platform/platform.h"

namespace toffle {

void openLink(const Platform& platform, const std::string& address);
// Makes a control open an address. A control whose address would open nothing is dimmed.
void wireLink(const Platform& platform, Clip& control, Input input, const std::string& address);

}  // namespace toffle
