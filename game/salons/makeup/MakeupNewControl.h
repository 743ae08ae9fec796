#pragma once

// Applies the make-up salon's choices to the character: an item click paints a face layer, wears a
// dress item, changes a colour or goes back to the default item; it keeps the buttons' marks,
// records every choice and gives stars for each item new in this visit.

#include "engine/scene/Object.h"
#include "game/salons/makeup/MakeupClearTags.h"
#include "studio/characters/WeppMakeupControl.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Game {

class GameMakeupSceneManage;
class GameMakeupUIControl;
class MakeupGuideControl;
class MakeupItemButton;
struct GameCharacterMakeupData;

class MakeupNewControl : public Quorvane::WeppMakeupControl {
public:
    virtual void OnMakeupItemClick(MakeupItemButton* button, bool showEffect);
    // Paints a painted category's item over its whole layer at once; other categories do nothing.
    void Paint(const std::shared_ptr<Quorvane::WeppMakeupItemData>& item);
    // Repaints a saved choice.
    void Paint(const GameCharacterMakeupData& entry);
    virtual void SetSelectButton(MakeupItemButton* button);
    void ClearTag(MakeupClearTag tag) { clearTag = tag; }
    bool IsRoleMakeuped() const { return !MakeupHistory.empty(); }

    std::vector<std::string> MakeupHistory;
    Engine::Ref<GameMakeupUIControl> m_UIControl;
    Engine::Ref<GameMakeupSceneManage> SceneManage;
    Engine::Ref<MakeupGuideControl> m_GuideControl;
    // The parent of the clear effects' particle systems.
    Engine::Ref<Engine::Transform> clearEffects;
    MakeupClearTag clearTag{};
};

} // namespace Game
