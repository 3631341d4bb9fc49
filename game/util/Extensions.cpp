// Layer-mask helpers.
#include "game/util/Extensions.h"

#include <bit>
#include <cstdint>

namespace DEV::Scripts::Utils {

int Extensions::ToLayer(int bitmask) {
    // A mask with the sign bit set names the last layer, and an empty mask falls back to it as well.
    if (bitmask <= 0) return 31;
    return std::bit_width(static_cast<uint32_t>(bitmask)) - 1;
}

}  // namespace DEV::Scripts::Utils
