#pragma once

// A button of the make-up and hair salons' item grids (the hair, beard and moustache colour
// buttons too): the item's icon (with its material when the item names one), a selection mark
// laid out for the category, a "new" mark and the item's lock label. A tap on a locked item
// offers its video; a tap on a usable one clears its new mark, reports the item click, plays the
// tap sound and sends the make-up item click. A video watched on the label counts as the tap.
// Within the accessories grid a click hides the marks of the other items of its kind.

#include "engine/scene/Object.h"
#include "framework/core/Event.h"
#include "platform/ioc/Signal.h"
#include "studio/characters/WeppMakeupData.h"
#include "studio/ui/WeppLockableItemData.h"
#include "studio/ui/WeppUINormalButton.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Image;
class RectTransform;
class Transform;
} // namespace Engine

namespace Quorvane {
class WeppDressStateModel;
class WeppLockableStateControl;
} // namespace Quorvane

namespace Game {

class CupidLevelControl;
class GameGlobalData;
class MakeupItemButton;
class OnItemClickSignal;

// A usable item button was tapped (or unlocked by a video).
class MakeupItemClickSignal : public Platform::Ioc::Signal<MakeupItemButton*> {};

class MakeupItemButton : public Quorvane::WeppUINormalButton {
public:
    static constexpr const char* NoLockLabelError = "There is no WeppLockableStateControl !!! ";

    // A copy of the item template under the parent; null (logged) when the template is missing
    // or holds no item button.
    static MakeupItemButton* Create(const std::string& templatePath, Engine::Transform* parent);
    // "{category}_{index:D3}": the item's lock id, and its id in the clicks it reports.
    static std::string LockId(const Quorvane::WeppMakeupItemData& item);

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnClick() override;

    // Keeps the item and shows it; null data is logged and leaves the button as it is.
    void InitInfo(std::shared_ptr<Quorvane::WeppMakeupItemData> data);
    void InitInfo(std::shared_ptr<Quorvane::WeppMakeupItemData> data, Quorvane::WeppMakeupCategory /*unused*/)
    {
        InitInfo(std::move(data));
    }
    // Icon, lock label, the category's mark layout, new mark.
    virtual void Init();
    void SetSprite();
    void InitLockStatus();
    Quorvane::WeppLockableItemData GetButtonStateData();
    // True while the label still locks the item (its video is then asked for); an item without a
    // label is logged and usable.
    bool ItemIsLocked();
    void MakeupItemClick(MakeupItemButton* button);

    void SetSelected() { SetMark(true); }
    void SetUnselected() { SetMark(false); }
    bool Seleted() const { return GetSelectState(); }
    bool GetSelectState() const;
    bool IsNewItem() const;
    void FreshNewFlag();
    const std::shared_ptr<Quorvane::WeppMakeupItemData>& MakeupItemData() const { return m_ItemData; }
    Quorvane::WeppLockableStateControl* LockStateControl() const { return lockStateControl.Get(); }

    // The cupid level control the buttons ask for locks and new marks: the game's one unless a
    // test sets its own.
    static CupidLevelControl& CupidControl();
    static inline CupidLevelControl* s_cupidControl = nullptr;

    std::shared_ptr<OnItemClickSignal> ItemClickSignal;
    std::shared_ptr<MakeupItemClickSignal> makeupItemClickSignal;
    std::shared_ptr<GameGlobalData> gameGlobalData;
    std::shared_ptr<GameGlobalData> globalData;
    std::shared_ptr<Quorvane::WeppDressStateModel> dressStateModel;

    std::shared_ptr<Quorvane::WeppMakeupItemData> m_ItemData;
    std::vector<Engine::Ref<Engine::Image>> m_Icons;
    Engine::Ref<Engine::SceneObject> m_Selected;
    Engine::Ref<Engine::RectTransform> m_SelectBGRT;
    Engine::Ref<Engine::SceneObject> m_newFlag;
    Engine::Ref<Quorvane::WeppLockableStateControl> lockStateControl;
    Quorvane::WeppLockableItemData lockData;
    Quorvane::WeppLockType m_LockType = Quorvane::WeppLockType::Non;
    std::string m_itemId;
    std::function<void()> OnItemCLick;
    // Raised after the icon is set, for the salons' colour icons.
    Vostrel::Event<Engine::Image*, std::shared_ptr<Quorvane::WeppMakeupItemData>> OnIconSetFinished;
    float m_TargetScale = 1;
    bool m_DragBrush = false;
    Engine::Vector3 m_StartEulerAngles;

private:
    void SetMark(bool shown);
    void onWork();
    void OnTempUnlocked();
    std::shared_ptr<Quorvane::WeppDressStateModel> DressStateModel() const;
    void ReleaseLabel();

    Platform::Ioc::Connection m_itemConnection;
    // What the label ran on a temporary unlock before this button chained onto it.
    std::function<void()> m_labelTempUnlocked;
    Engine::Ref<Quorvane::WeppLockableStateControl> m_chainedLabel;
};

} // namespace Game
