/*
 * Reads and updates the clothes rewards kept in the achievement record. The queries accept a null
 * record and answer zero or false, so buttons can ask without checking first, and MarkRead relies
 * on that same answer to leave early.
 */
#include "game/scenes/dressup/WeppDressupRewards.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/shell/GameCenterRecordModel.h"

#include <algorithm>
#include <string>

namespace Game {
namespace {

bool Holds(const std::vector<std::string>& list, const std::string& id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

} // namespace

int WeppDressupRewards::UnreadRewardCount(const GameCenterRecordModel* record)
{
    return record ? static_cast<int>(record->UnreadRewards().size()) : 0;
}

bool WeppDressupRewards::IsUnread(const GameCenterRecordModel* record, const std::string& itemId)
{
    return record && Holds(record->UnreadRewards(), itemId);
}

bool WeppDressupRewards::IsReceived(const GameCenterRecordModel* record, const std::string& itemId)
{
    return record && Holds(record->ReceivedClothesList(), itemId);
}

void WeppDressupRewards::MarkRead(GameCenterRecordModel* record, const std::string& itemId)
{
    if (!IsUnread(record, itemId))
        return;
    // The list is changed in a copy and handed back whole through the setter. Erasing from the
    // first removed position to the end drops duplicates of the id too: a, b, a without a leaves
    // just b.
    std::vector<std::string> unread = record->UnreadRewards();
    unread.erase(std::remove(unread.begin(), unread.end(), itemId), unread.end());
    record->SetUnreadRewards(std::move(unread));
}

void WeppDressupRewards::SceneLoaded(GameCenterRecordModel* record)
{
    // The flag is written only when it is set and rewards are waiting, so an ordinary load leaves
    // the record untouched.
    if (record && !record->UnreadRewards().empty() && record->NeedAutoShowSuitCategory())
        record->SetNeedAutoShowSuitCategory(false);
}

void WeppDressupRewards::WriteCount(Engine::SceneObject& tip, int count)
{
    if (auto* text = tip.GetComponentInChildren<Engine::Text>(true))
        text->SetText(std::to_string(count));
}

} // namespace Game
