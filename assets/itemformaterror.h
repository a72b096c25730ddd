// ItemFormatError: the one error every item, block and list reader throws on damaged data.
#pragma once

#include <stdexcept>
#include <string>

namespace plendor {

// Thrown with a message naming what is wrong; nothing read from a damaged item is ever used.
class ItemFormatError : public std::runtime_error {
public:
    explicit ItemFormatError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace plendor
