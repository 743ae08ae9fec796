#pragma once

// The make-up choice record: for each recorded make-up and colour category, the item the player
// chose for the current mission's main character. Every change is mirrored into that character's
// make-up list (and, for beards and moustaches, its worn ids) in the mission record, which is what
// persists, saved with each change; the record itself is reloaded from there when a salon sets its
// character up.

#include "studio/characters/WeppMakeupData.h"

#include <utility>
#include <vector>

namespace Game {

class GameRoleDB;
struct GameCharacterMakeupData;

class MakeupRoleData {
public:
    using Category = Quorvane::WeppMakeupCategory;

    static MakeupRoleData& Instance();

    // The defaults (number 0 for the eye colours, brows, skin and hair colours), then the current
    // mission's choices when there is one.
    MakeupRoleData();

    // Replaces the record with the main role's make-up list (a later entry of a category wins);
    // without a current mission or main role nothing changes.
    void InitMakeupRoleData();
    // Records the category's item (recorded categories only) and sets it on the main role.
    void SetData(Category category, int index);
    // Records the item under the category given: a boy's hair colour under the hair, moustache
    // and beard colours alike, the beard or moustache colour alone under its own.
    void SetData(const Quorvane::WeppMakeupItemData& item, Category category);
    // Forgets the category and drops the main role's last entry of it; for beards and moustaches
    // also its last worn id of that kind.
    void Remove(Category category);
    // The paintings, tattoos, blush and eyeshadow.
    void RemoveAll();
    bool ContainsData(Category category, int index) const;
    bool ContainsData(const Quorvane::WeppMakeupItemData* item) const;
    // The recorded item number; -1 for a category not recorded.
    int GetTextureIndex(Category category) const;
    // One entry per recorded category that the bound make-up data lists as a category.
    std::vector<GameCharacterMakeupData> GetGameCharacterMakeUpDataList() const;

    const std::vector<Category>& ShowRecordCategory() const { return m_ShowRecordCategory; }

private:
    bool Records(Category category) const;
    void Put(Category category, int index);
    static GameRoleDB* MainRole();

    std::vector<Category> m_ShowRecordCategory;
    // In the order the categories were recorded.
    std::vector<std::pair<Category, int>> m_SavaData;
};

} // namespace Game
