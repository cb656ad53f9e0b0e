// The driver's commands as lines of text, and their answers as lines of JSON.
#pragma once

#include "drive/driver.h"

namespace toffle {

std::string answer(Driver& driver, const std::string& command);

}  // namespace toffle
