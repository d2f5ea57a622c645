#pragma once

#include <ostream>

#include "platform/logging.h"

struct yfw_log {
    std::ostream* stream;
};
