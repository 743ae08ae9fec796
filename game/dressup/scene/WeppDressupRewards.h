#pragma once

// What the dress-up buttons read of the achievement record's clothes rewards: the unread rewards
// (counted on the coat category, sparkling on their items) and the clothes received (which open an
// item's achievement lock). The record keeps no clothes rewards yet, so nothing is unread or
// received and every achievement-locked item stays locked.

#include <string>

namespace Engine {
class SceneObject;
}

namespace Game {

class GameCenterRecordModel;

struct WeppDressupRewards {
    // FIXME: read the record's unread and received clothes once it keeps them.
    static int UnreadRewardCount(const GameCenterRecordModel* /*record*/) { return 0; }
    static bool IsUnread(const GameCenterRecordModel* /*record*/, const std::string& /*itemId*/) { return false; }
    static bool IsReceived(const GameCenterRecordModel* /*record*/, const std::string& /*itemId*/) { return false; }
    static void MarkRead(GameCenterRecordModel* /*record*/, const std::string& /*itemId*/) {}
    // Writes the count into the first text under the tip.
    static void WriteCount(Engine::SceneObject& tip, int count);
};

} // namespace Game
