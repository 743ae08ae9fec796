#pragma once

// The keys of items released for the moment (by a rewarded video) on buttons, shared by the
// whole game; the game's global data clears them together with the other temporary unlocks.

#include <string>
#include <vector>

namespace Quorvane {

class ButtonStateData {
public:
    static ButtonStateData& Instance();

    // Adds a key not yet released.
    void AddRelease(const std::string& key);
    bool IsReleased(const std::string& key) const;
    void RemoveRelease(const std::string& key);
    void Clear() { m_ReleaseItemList.clear(); }

private:
    std::vector<std::string> m_ReleaseItemList;
};

} // namespace Quorvane
