#pragma once

// The make-up salon's guide: after a pause without touches it works out where the player should
// look next, an item of the current category not yet tried or the next category not yet tried.
// The first category click waits 1.5 s, every later click or finger release 3 s; a finger down,
// StopFinger or the start of painting cancels the wait. The guide only computes the spot (Target)
// and shows nothing there.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/scenes/makeup/MakeupTouchGuide.h"
#include "platform/ioc/Signal.h"
#include "studio/characters/WeppMakeupData.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Camera;
class Transform;
} // namespace Engine

namespace Game {

class GameMakeupUIControl;
class MakeupItemButton;
class MakeupItemClickSignal;

class MakeupGuideControl : public MakeupTouchGuide {
public:
    static constexpr float FirstWait = 1.5f;
    static constexpr float LaterWait = 3.0f;
    // An item counts as visible in the grid when it stands this far below the scroll view's top.
    static constexpr float ItemBelowScrollTop = 0.5f;
    // A category button counts as on screen between these horizontal viewport coordinates.
    static constexpr float ScreenMin = 0.02f;
    static constexpr float ScreenMax = 0.98f;
    // The category target sits this far below its button.
    static constexpr float CategoryDrop = 0.3f;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;

    // A category click: the hair, accessories and girl hair colour categories are not guided;
    // any other starts the wait (the first one the short wait).
    void getMakeupCategoryButton(MakeupCategoryButton* button) override;
    // An item click marks its category as tried.
    void OnItemClick(MakeupItemButton* button);
    void OnSceneDown() override { StopFinger(); }
    void OnSceneUP() override { StartWait(false); }
    // Stops the running wait; the paint control calls it when the player paints.
    void StopFinger();

    // The spot to look at for the category: an untried item of the grid while the category has
    // no tried item (none for an empty grid), else the next untried category on screen.
    std::optional<Engine::Vector3> GetPosition(Quorvane::WeppMakeupCategory category);
    // The first unselected item button standing low enough in the grid, else the first button.
    std::optional<Engine::Vector3> GetItem();
    // The first category button on screen without a tried item, lowered; zero when there is none.
    Engine::Vector3 GetCategory();
    bool HasCategory(Quorvane::WeppMakeupCategory category) const;
    void SetCategory(Quorvane::WeppMakeupCategory category);

    bool IsWaiting() const { return !hand.IsDone(); }
    // The spot worked out at the end of the last wait; empty while a wait runs, before one ended,
    // or without a target.
    const std::optional<Engine::Vector3>& Target() const { return m_Target; }

    std::shared_ptr<MakeupItemClickSignal> m_ItemBtnClickSignal;

    // The camera of the interface, for the category buttons' place on screen.
    Engine::Ref<Engine::Camera> m_UICamera;
    // The salon's screen, found among the parents (else in the scene) on first use.
    Engine::Ref<GameMakeupUIControl> _GameMakeupUIControl;
    std::vector<Engine::Ref<MakeupCategoryButton>> categoryDataList;
    std::vector<Engine::Ref<MakeupItemButton>> itemDataList;
    Engine::Ref<Engine::Transform> _ScrollRectTrans;
    Engine::RoutineHandle hand;
    bool One = true;
    Engine::Ref<MakeupCategoryButton> _CurMakeupCategoryButton;
    // The categories in which an item was clicked.
    std::vector<Quorvane::WeppMakeupCategory> _category;

private:
    void init();
    void StartWait(bool isInit);
    Engine::Routine Wait(bool isInit);

    std::optional<Engine::Vector3> m_Target;
    Platform::Ioc::Connection m_itemConnection;
};

} // namespace Game
