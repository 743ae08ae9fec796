#pragma once

// A button of the make-up and hair salons' category bar: the category's icon, a focus or normal
// background, a "new" mark while the category holds new items, and, for categories behind a
// rewarded video, the lock label. Every category button hears every category click and shows
// itself selected exactly when the click was its own; the selected button takes no taps. Every
// item click in the scene refreshes the new mark: once no item of the category is new, the
// category's new flag is reset.

#include "engine/scene/Object.h"
#include "platform/ioc/Signal.h"
#include "studio/characters/WeppMakeupData.h"
#include "studio/ui/WeppUINormalButton.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Image;
class Transform;
} // namespace Engine

namespace Game {

class CategoryRVStateModel;
class CupidLevelControl;
class GameButtonStateControl;
class GameGlobalData;
class MakeupCategoryButton;
class OnItemClickSignal;

// A category button was tapped (and was not locked).
class MakeupCategoryClickSignal : public Platform::Ioc::Signal<MakeupCategoryButton*> {};

class MakeupCategoryButton : public Quorvane::WeppUINormalButton {
public:
    static constexpr const char* TemplatePath = "prefabs/Makeup_Category";
    static constexpr const char* FocusSprite = "btn_item_focus";
    static constexpr const char* NormalSprite = "btn_item_normal";

    // A copy of the template under the parent, shown for the category; null (logged) when the
    // template is missing or holds no category button.
    static MakeupCategoryButton* Create(std::shared_ptr<Quorvane::WeppMakeupCategoryData> data,
                                        Engine::Transform* parent);

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;
    bool IsTouchEnabled() const override;
    // A locked category offers its video and goes no further; the selected one ignores the tap;
    // otherwise ClickCategory runs and the category click is sent.
    void OnClick() override;

    // Names the object after the category, shows its icon, background and new mark. Null data
    // is logged and leaves the button as it is.
    void InitInfo(std::shared_ptr<Quorvane::WeppMakeupCategoryData> data);
    void ChangeStatus();
    void FreshNewFlag();
    // With needLock the label below locks the category behind a rewarded video and replays the
    // click once the video was watched; without it the label hides. Nothing without a label.
    void InitLockState(bool needLock);
    bool IsLocked() const;
    void UnLockCategory() {}

    void OnMakeupCategoryBtnClick(MakeupCategoryButton* button);
    void OnItemClick();

    const std::shared_ptr<Quorvane::WeppMakeupCategoryData>& CategoryData() const { return m_CategoryData; }
    bool IsSelect() const { return m_IsSelect; }
    GameButtonStateControl* ButtonState() const { return m_ButtonState.Get(); }

    std::shared_ptr<MakeupCategoryClickSignal> makeupCategoryBtnClick;
    std::shared_ptr<OnItemClickSignal> ItemClickSignal;
    std::shared_ptr<Quorvane::IWeppMakeupData> MakeupData;
    std::shared_ptr<CategoryRVStateModel> RvStateModel;
    std::shared_ptr<GameGlobalData> GlobalData;

    std::shared_ptr<Quorvane::WeppMakeupCategoryData> m_CategoryData;
    bool m_IsSelect = false;
    Engine::Ref<Engine::Image> m_CategoryIcon;
    Engine::Ref<Engine::Image> m_CategoryBG;
    Engine::Ref<Engine::SceneObject> m_newFlag;
    std::function<void(Quorvane::WeppMakeupCategory)> ClickCategory;
    Engine::Ref<GameButtonStateControl> m_ButtonState;
    std::string DefaultMakeupCategoryPath;

private:
    void onWork();

    Platform::Ioc::Connection m_categoryConnection;
    Platform::Ioc::Connection m_itemConnection;
};

} // namespace Game
