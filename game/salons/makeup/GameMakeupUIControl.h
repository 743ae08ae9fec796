#pragma once

// The make-up salon's screen: the category bar, the item grid of the chosen category and the colour
// panel of the hair, beard and moustache colours.

#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"
#include "studio/characters/WeppMakeupData.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Game {

class MakeupCategoryButton;
class MakeupItemButton;
class MakeupNewControl;

class GameMakeupUIControl : public Vostrel::GameView {
public:
    virtual void Init();
    // The item button of that index when the category is the current one's; null otherwise.
    virtual MakeupItemButton* GetItemButton(Quorvane::WeppMakeupCategory category, int index) const;
    // The same over the colour buttons, for the girl's and the boy's hair colours.
    virtual MakeupItemButton* GetHairColorButton(Quorvane::WeppMakeupCategory category, int index) const;
    // Marks exactly the worn accessories of the category.
    virtual void SetAccessaryEnable(Quorvane::WeppMakeupCategory category);

    Engine::Ref<MakeupNewControl> m_MakeupControl;
    // The scroll view that holds the item grid.
    Engine::Ref<Engine::Transform> ItemScrollRect;
    std::vector<Engine::Ref<MakeupCategoryButton>> CategoryButtonList;
    std::vector<Engine::Ref<MakeupItemButton>> m_ButtonList;
    std::vector<Engine::Ref<MakeupItemButton>> m_hairButtonList;
};

} // namespace Game
