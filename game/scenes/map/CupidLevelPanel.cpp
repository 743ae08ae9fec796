/*
 * Numbers the balloons of all groups in one run and draws each against a current level.
 * GetCupidLevels fixes the order that both Fresh and GetNodeByCupidLevel count by, so a number
 * means the same balloon in either. The overloads without an argument read the level from the
 * record and pass it on.
 */
#include "game/scenes/map/CupidLevelPanel.h"

#include "engine/scene/TypeRegistry.h"
#include "game/model/cupid/CupidLevelControl.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<CupidLevelUp, Engine::Component>
    s_group("CupidLevelUp", [](Engine::TypeBuilder<CupidLevelUp>& t) { t.Field("m_levels", &CupidLevelUp::m_levels); });
const Engine::TypeRegistrar<CupidLevelPanel, Engine::Component>
    s_panel("CupidLevelPanel", [](Engine::TypeBuilder<CupidLevelPanel>& t) {
        t.Field("m_cupidLevelupList", &CupidLevelPanel::m_cupidLevelupList);
        t.Field("m_scrollRect", &CupidLevelPanel::m_scrollRect);
    });

} // namespace

std::vector<CupidLevel*> CupidLevelPanel::GetCupidLevels() const
{
    std::vector<CupidLevel*> levels;
    // Empty references are skipped without leaving a gap: with groups of 3 and 4 balloons, the
    // second group starts at number 4, or at 3 if one of the first group is gone.
    for (const Engine::Ref<CupidLevelUp>& group : m_cupidLevelupList)
        if (CupidLevelUp* up = group.Get())
            for (const Engine::Ref<CupidLevel>& level : up->m_levels)
                if (CupidLevel* node = level.Get())
                    levels.push_back(node);
    return levels;
}

int CupidLevelPanel::RecordCupidLevel()
{
    std::shared_ptr<GameRecordStateModel> record = CupidLevelControl::GetInstance().RecordStateModel();
    return record ? record->CupidLevel() : 1;
}

Engine::Transform* CupidLevelPanel::Fresh() { return Fresh(RecordCupidLevel()); }

Engine::Transform* CupidLevelPanel::Fresh(int curLevel)
{
    Engine::Transform* current = nullptr;
    int number = 0;
    // `current` stays null when `curLevel` is below 1 or beyond the last balloon, so callers have
    // to test the result.
    for (CupidLevel* level : GetCupidLevels()) {
        level->Show(++number, curLevel);
        if (number == curLevel)
            current = level->GetNode();
    }
    return current;
}

Engine::Transform* CupidLevelPanel::Show() { return Show(RecordCupidLevel()); }

Engine::Transform* CupidLevelPanel::Show(int curLevel)
{
    Engine::Transform* current = Fresh(curLevel);
    if (Engine::ScrollRect* scroll = m_scrollRect.Get())
        scroll->StopMovement();
    return current;
}

Engine::Transform* CupidLevelPanel::GetNodeByCupidLevel(int level) const
{
    const std::vector<CupidLevel*> levels = GetCupidLevels();
    // Levels count from 1 and the vector from 0, so level 1 is element 0 and a level equal to the
    // size is still valid.
    if (level < 1 || level > static_cast<int>(levels.size()))
        return nullptr;
    return levels[static_cast<size_t>(level - 1)]->GetNode();
}

} // namespace Game
