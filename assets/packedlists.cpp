// Selects the packed data of a built-in list.
#include "assets/packedlists.h"

namespace plendor {

// Dispatches the runtime id to the compile-time PackedListData for it; an id outside the five
// enumerators gets an empty span, which the list reader refuses as a truncated item count.
std::span<const std::uint8_t> PackedList(ListId id) {
    switch (id) {
        case ListId::bmps:
            return PackedListData<ListId::bmps>();
        case ListId::btns:
            return PackedListData<ListId::btns>();
        case ListId::opts:
            return PackedListData<ListId::opts>();
        case ListId::dlgs:
            return PackedListData<ListId::dlgs>();
        case ListId::waves:
            return PackedListData<ListId::waves>();
    }
    return {};
}

}  // namespace plendor
