#pragma once

// How one item is locked: by a rewarded video, by the player's level, or by its price in gold. An
// item button fills one and hands it to its lock control.

#include <cstdint>
#include <string>

namespace Quorvane {

enum class WeppLockType : int32_t { Non = 0, RV = 1, Gold = 3, Level = 4 };

class WeppLockableItemData {
public:
    // The key of the item's unlock state and of its rewarded video.
    std::string itemId;
    // The player level that opens a Level lock.
    int32_t level = 0;
    WeppLockType lockType = WeppLockType::Non;
    // 0 or less is free.
    int32_t price = 0;
    // The analytics key; the item id when empty.
    std::string flurryKey;
};

} // namespace Quorvane
