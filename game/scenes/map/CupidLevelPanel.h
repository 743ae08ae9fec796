#pragma once

// The map's cupid level panel: groups of level balloons (CupidLevelUp) in a scroll area, numbered
// from 1 across the groups, each drawn against the player's cupid level.

#include "engine/scene/Object.h"
#include "engine/ui/ScrollRect.h"
#include "framework/kernel/GameView.h"
#include "game/scenes/map/CupidLevel.h"

#include <vector>

namespace Game {

// One group of level balloons, in panel order.
class CupidLevelUp : public Vostrel::GameView {
public:
    std::vector<Engine::Ref<CupidLevel>> m_levels;
};

class CupidLevelPanel : public Vostrel::GameView {
public:
    // Every group's balloons, group by group (built anew on each call; gone ones left out).
    std::vector<CupidLevel*> GetCupidLevels() const;
    // Draws balloon i (from 1) against the record's cupid level; the current level's node, or null.
    Engine::Transform* Fresh();
    Engine::Transform* Fresh(int curLevel);
    // Fresh, then the scroll area stops moving.
    Engine::Transform* Show();
    Engine::Transform* Show(int curLevel);
    // The node of balloon number `level`, or null.
    Engine::Transform* GetNodeByCupidLevel(int level) const;

    std::vector<Engine::Ref<CupidLevelUp>> m_cupidLevelupList;
    Engine::Ref<Engine::ScrollRect> m_scrollRect;

private:
    // The record's cupid level; 1 without a record.
    static int RecordCupidLevel();
};

} // namespace Game
