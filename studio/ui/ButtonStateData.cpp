/*
 * Keeps a duplicate-free list of keys in one instance, built on the first call to Instance.
 */
#include "studio/ui/ButtonStateData.h"

#include <algorithm>

namespace Quorvane {

ButtonStateData& ButtonStateData::Instance()
{
    static ButtonStateData instance;
    return instance;
}

void ButtonStateData::AddRelease(const std::string& key)
{
    if (!IsReleased(key))
        m_ReleaseItemList.push_back(key);
}

bool ButtonStateData::IsReleased(const std::string& key) const
{
    return std::find(m_ReleaseItemList.begin(), m_ReleaseItemList.end(), key) != m_ReleaseItemList.end();
}

// Removing a key that is not in the list changes nothing.
void ButtonStateData::RemoveRelease(const std::string& key) { std::erase(m_ReleaseItemList, key); }

} // namespace Quorvane
