#pragma once

// A category tab of the nail salon. It shows the category's icon (the selected picture while
// chosen) and a new mark while the category holds new items. A locked tab asks for a rewarded
// video; after two tabs have been opened by video in one visit, the other tabs lose their locks
// for the rest of the visit.

#include "game/model/salons/NailCategory.h"

#include "studio/ui/WeppScrollDragButton.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Quorvane {
class UpdateRvStatusSignal;
}

namespace Game {

class CategoryRVStateModel;
class GameButtonStateControl;
class GameGlobalData;
class HideMissionPopupSignal;
class OnItemClickSignal;

class NailCategoryButton : public Quorvane::WeppScrollDragButton {
public:
    static constexpr const char* TemplatePath = "UI/button/NailCategoryButton";
    // Video unlocks in one visit after which the remaining tabs open free.
    static constexpr int FreeAfterReleases = 2;

    // The tab from its template under the parent; null, with an error, when the template is
    // missing or holds no tab.
    static NailCategoryButton* Create(NailCategory category, Engine::Transform* parent);

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnClick() override;

    void InitInfo(NailCategory category);
    // With `needLock` the lock control among the children locks the tab behind a video; without,
    // the control is hidden and forgotten.
    void InitLockState(bool needLock);
    void SetSelected(bool selected);
    void RefreshNewFlag();
    // The video was watched: counts the unlock, clicks the tab and tells every tab.
    void OnRelease();
    void UpdateRVState();
    // Refreshes the new mark after any item click: it goes once no item of the category is new.
    void OnItemClick();
    // A tab without a lock control is open.
    bool IsLocked() const;

    NailCategory category() const { return m_Category; }
    GameButtonStateControl* ButtonState() const { return m_ButtonState.Get(); }

    NailCategory m_Category = NailCategory::Shape;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Image> m_IconSelected;
    Engine::Ref<Engine::Image> m_Bg;
    std::shared_ptr<Engine::Sprite> m_BgSprite;
    std::shared_ptr<Engine::Sprite> m_BgSpriteSelected;
    Engine::Ref<Engine::SceneObject> m_newFlag;
    std::function<void(NailCategoryButton*)> onCategoryClick = [](NailCategoryButton*) {};
    Engine::Ref<GameButtonStateControl> m_ButtonState;

    std::shared_ptr<HideMissionPopupSignal> hidMissionPopupSignal;
    std::shared_ptr<OnItemClickSignal> ItemClickSignal;
    std::shared_ptr<Quorvane::UpdateRvStatusSignal> updateRvStatusSignal;
    std::shared_ptr<CategoryRVStateModel> rvStateModel;
    std::shared_ptr<GameGlobalData> globalData;

private:
    Platform::Ioc::Connection m_itemClickConnection;
    Platform::Ioc::Connection m_rvConnection;
};

} // namespace Game
