#pragma once

// What the dress-up buttons read of the achievement record's clothes rewards: the unread rewards
// (counted on the coat category, sparkling on their items) and the clothes received (which open an
// item's achievement lock). Without a record nothing is unread or received.

#include <string>

namespace Engine {
class SceneObject;
}

namespace Game {

class GameCenterRecordModel;

struct WeppDressupRewards {
    static int UnreadRewardCount(const GameCenterRecordModel* record);
    static bool IsUnread(const GameCenterRecordModel* record, const std::string& itemId);
    static bool IsReceived(const GameCenterRecordModel* record, const std::string& itemId);
    // Takes the item off the unread list and stores the record.
    static void MarkRead(GameCenterRecordModel* record, const std::string& itemId);
    // Once the scene has loaded, unread rewards no longer ask for the suit category to open by
    // itself.
    static void SceneLoaded(GameCenterRecordModel* record);
    // Writes the count into the first text under the tip.
    static void WriteCount(Engine::SceneObject& tip, int count);
};

} // namespace Game
