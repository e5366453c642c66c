#pragma once

#include "engine/core/DateTime.h"

namespace Quorvale::Utility {

// A plain blocking fetch of network time: the daytime servers of the settings in order, the
// first readable answer wins; the trusted clock's time when none answers. Each connection and
// read is bounded by the time-outs of the network-time settings.
class SecureTimeChecker {
public:
    static engine::DateTime GetNISTDate();
};

}  // namespace Quorvale::Utility
