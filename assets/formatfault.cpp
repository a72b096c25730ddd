// ReportFault: formats the message of a fault in damaged item data.
#include "assets/formatfault.h"

#include <cstdarg>
#include <cstdio>

namespace plendor {

bool ReportFault(std::string& error, const char* format, ...) {
    char message[256];
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    error.assign(message);
    return false;
}

}  // namespace plendor
