#pragma once

// The item buttons of the nail salon's lists. The common button shows the item's new mark and
// lock label, reports a click on the salon's signals and marks itself selected when its item is
// the chosen one of its category; each kind of item applies itself through the nail control,
// to the finger the player chose or to all five nails. A locked item only starts its unlock.

#include "game/model/salons/NailItemData.h"

#include "engine/scene/TypeRegistry.h"
#include "studio/ui/WeppLockableItemData.h"
#include "studio/ui/WeppScrollDragButton.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Image;
}

namespace Quorvane {
class NailItemClickSingal;
class NailShapeMoveSetSignal;
class WeppDressStateModel;
} // namespace Quorvane

namespace Game {

class GameButtonStateControl;
class GameGlobalData;
class GameRecordStateModel;
class HideMissionPopupSignal;
class INailRole;
class NailColliderControl;
class NailGuideControl;
class OnItemClickSignal;
class QzNailControl;

class NailItemButton : public Quorvane::WeppScrollDragButton {
public:
    static constexpr const char* ClearTemplatePath = "UI/button/NailClearButton";

    // The category's item button from its template under the parent, holding the item; null, with
    // an error, when the template is missing or holds no item button.
    static NailItemButton* Create(const NailItemData& data, Engine::Transform* parent);
    static NailItemButton* CreateClearButton(const NailItemData& data, Engine::Transform* parent);

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnClick() override;
    void OnQzDragStart(Engine::PointerEventData& e) override;
    void OnQzDragMove(Engine::PointerEventData& e) override;
    void OnQzDragEnd(Engine::PointerEventData& e) override;

    void InitInfo(const NailItemData& data);
    void SetControl(NailGuideControl* guide, INailRole* character, QzNailControl* nailControl);
    virtual void Init();
    virtual void OnItemDragStart();
    virtual void OnItemDragMove() {}
    virtual void OnItemDragEnd() {}

    // The lock control among the children gets the item's lock; a video unlock clicks again.
    void InitButtonState();
    void RefreshNewFlag();
    bool IsNewItem() const;
    // Selected exactly when the category is this item's and the index its texture index.
    void NailItemClick(int32_t category, int textureIndex);
    bool IsSelected() const { return m_Selected; }
    const NailItemData& Data() const { return *m_Data; }
    bool HasData() const { return m_Data.has_value(); }
    GameButtonStateControl* ButtonState() const { return m_ButtonState.Get(); }

    // The fields every item button stores, for the registration of a kind of button.
    template <class T> static void DescribeItemFields(Engine::TypeBuilder<T>& t)
    {
        using Object = Engine::Ref<Engine::SceneObject> T::*;
        Quorvane::WeppUINormalButton::DescribeButtonFields(t);
        t.Field("m_newFlag", static_cast<Object>(&NailItemButton::m_newFlag))
            .Field("selectBg", static_cast<Object>(&NailItemButton::selectBg))
            .Field("unSelectBg", static_cast<Object>(&NailItemButton::unSelectBg))
            .Field("m_Icon", static_cast<Engine::Ref<Engine::Image> T::*>(&NailItemButton::m_Icon));
    }

    std::optional<NailItemData> m_Data;
    Engine::Ref<Engine::SceneObject> m_newFlag;
    Engine::Ref<Engine::SceneObject> selectBg;
    Engine::Ref<Engine::SceneObject> unSelectBg;
    Engine::Ref<Engine::Image> m_Icon;
    std::function<void(NailItemButton*)> onItemFinished = [](NailItemButton*) {};
    std::function<void(NailCategory, bool)> onItemWork = [](NailCategory, bool) {};
    NailColliderControl* m_ColliderControl = nullptr;
    NailGuideControl* m_GuideContorl = nullptr;
    INailRole* m_Character = nullptr;
    QzNailControl* m_NailControl = nullptr;
    Engine::Ref<GameButtonStateControl> m_ButtonState;
    Quorvane::WeppLockableItemData lockData;
    bool m_IsUsed = false;

    std::shared_ptr<GameRecordStateModel> recordStateModel;
    std::shared_ptr<Quorvane::WeppDressStateModel> StateModel;
    std::shared_ptr<OnItemClickSignal> ItemClickSignal;
    std::shared_ptr<Quorvane::NailItemClickSingal> nailItemClickSingal;
    std::shared_ptr<HideMissionPopupSignal> hidMissionPopupSignal;
    std::shared_ptr<Quorvane::NailShapeMoveSetSignal> nailShapeMoveSetSignal;
    std::shared_ptr<GameGlobalData> globalData;

protected:
    // The chosen finger, or fingers 1 to 5 when none is chosen.
    std::vector<int> FingerOrAll() const;
    // The base click, then, for a usable item, Apply and the shape-move signal with the item's id;
    // a locked one starts its unlock instead.
    void ClickAndApply();
    virtual void Apply() {}
    void ReportClick();
    // The common Init, then the item's icon.
    void InitWithIcon();
    // Applies the item's texture index to the chosen finger or all five.
    void ApplyToFingers(void (QzNailControl::*apply)(int, int));

private:
    void Prepare(const NailItemData& data);

    bool m_Selected = false;
    Platform::Ioc::Connection m_nailClickConnection;
};

class NailShapeButton : public NailItemButton {
public:
    void Init() override { InitWithIcon(); }
    void OnClick() override { ClickAndApply(); }

protected:
    void Apply() override;
};

// Polish, and stickers, which use the same button.
class NailPolishButton : public NailItemButton {
public:
    void Init() override;
    void OnClick() override { ClickAndApply(); }

    Engine::Ref<Engine::Image> m_Tool;

protected:
    void Apply() override;
};

class NailPatternButton : public NailItemButton {
public:
    void Init() override { InitWithIcon(); }
    void OnClick() override { ClickAndApply(); }

protected:
    void Apply() override;
};

class NailRhinestoneButton : public NailItemButton {
public:
    void Init() override { InitWithIcon(); }
    void OnClick() override { ClickAndApply(); }

protected:
    void Apply() override;
};

// A ring goes on one finger from 2 to 5 drawn at random, never the last one drawn; the chosen
// finger plays no part, and the rings of every finger come off first.
class NailRingButton : public NailItemButton {
public:
    void Init() override { InitWithIcon(); }
    void OnClick() override { ClickAndApply(); }

    // The last finger drawn by any ring button, -1 before the first.
    static inline int random = -1;

protected:
    void Apply() override;
};

class NailAccessoryButton : public NailItemButton {
public:
    void Init() override { InitWithIcon(); }
    void OnClick() override { ClickAndApply(); }

protected:
    void Apply() override;
};

} // namespace Game
