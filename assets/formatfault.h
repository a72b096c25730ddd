// ReportFault: writes the message of a fault in damaged item data, printf-style.
#pragma once

#include <string>

namespace plendor {

// Sets error to the formatted message and returns false, so that a check reads
// `return ReportFault(error, ...)`. The message is formatted out of line and into error's own
// buffer, so that the readers' checks stay small and a reader refusing input after input does not
// allocate for every message.
[[gnu::format(printf, 2, 3)]] bool ReportFault(std::string& error, const char* format, ...);

}  // namespace plendor
