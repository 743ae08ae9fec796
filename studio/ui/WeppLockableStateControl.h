#pragma once

// The lock label of a lockable item button: from the item's lock and the lock state model it
// decides which label shows (get free while a rewarded video is ready, locked, the level that
// opens it, its price), answers whether the item is usable, and runs the unlock when a locked
// item is tapped. A rewarded-video unlock lasts as long as the model keeps the item in its
// temporary set; a purchased item is usable for good. Every UpdateRvStatusSignal refreshes it.
//
// In scene files the labels are "m_GetFreeLabel", "m_LockLabel", "m_LevelLabel" and
// "m_PriceLabel" (objects with a text label somewhere below for the level and the price).

#include "engine/scene/TypeRegistry.h"
#include "framework/data/WeppLockableStateModel.h"
#include "framework/kernel/GameView.h"
#include "studio/core/WeppPublishing.h"
#include "studio/ui/WeppLockableItemData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Quorvane {

class WeppLockableStateControl : public Vostrel::GameView, public IWeppLockableStateControl {
public:
    enum class LabelState : int { None = 0, GetFree = 1, Lock = 2, Price = 3, Level = 4 };
    static const char* LabelStateName(LabelState state);

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;

    // The item's id.
    std::string GetRVKey() override;
    // The video was watched: with a model, the item is unlocked for now, the label refreshed and
    // onTempUnlocked called; without one nothing happens.
    void OnRvReleased() override;
    // Stores the item and the model, writes the level and price labels and shows the state.
    virtual void InitState(const WeppLockableItemData& data, std::shared_ptr<IWeppLockStateModel> model);
    virtual void InitPriceLabel();
    virtual void InitLevelLabel();
    virtual LabelState GetLabelState();
    // Recomputes and shows the label; nothing before InitState.
    virtual void UpdateState();
    // Called at the end of every UpdateState.
    virtual void SetState(LabelState /*state*/) {}
    // The player's level compared with the item's.
    virtual int GetGameLevel() { return 1; }
    virtual void SetLevelState();
    virtual void SetPriceState();
    // Buys a priced item; this control buys nothing and answers false.
    virtual bool Purchase() { return false; }

    // Asks for the rewarded video of a GetFree item; nothing while a request runs or in any
    // other state.
    void TryUnlock();
    bool IsLocked() const;
    bool IsPurchased() const { return m_LabelState == LabelState::None; }
    LabelState CurLabelState() const { return m_LabelState; }
    std::string FlurryKey() const;
    bool IsInited() const { return m_IsInited; }
    const std::optional<WeppLockableItemData>& StateData() const { return m_StateData; }
    const std::shared_ptr<IWeppLockStateModel>& StateModel() const { return m_StateModel; }

    // The four label fields, for the registration of a derived control. Registered here rather
    // than copied from this type's registration, which may not have run yet when the derived
    // type registers (registrations run in no fixed order across source files).
    template <class T> static void DescribeLabelFields(Engine::TypeBuilder<T>& t)
    {
        using B = WeppLockableStateControl;
        using Label = Engine::Ref<Engine::SceneObject> T::*;
        t.Field("m_GetFreeLabel", static_cast<Label>(&B::m_GetFreeLabel))
            .Field("m_LockLabel", static_cast<Label>(&B::m_LockLabel))
            .Field("m_LevelLabel", static_cast<Label>(&B::m_LevelLabel))
            .Field("m_PriceLabel", static_cast<Label>(&B::m_PriceLabel));
    }

    Engine::SceneObject* GetFreeLabel() const { return m_GetFreeLabel.Get(); }
    Engine::SceneObject* LockLabel() const { return m_LockLabel.Get(); }
    Engine::SceneObject* LevelLabel() const { return m_LevelLabel.Get(); }
    Engine::SceneObject* PriceLabel() const { return m_PriceLabel.Get(); }

    std::shared_ptr<UpdateRvStatusSignal> refreshRvSignal;
    Engine::Ref<Engine::SceneObject> m_GetFreeLabel;
    Engine::Ref<Engine::SceneObject> m_LockLabel;
    Engine::Ref<Engine::SceneObject> m_LevelLabel;
    Engine::Ref<Engine::SceneObject> m_PriceLabel;
    std::function<void()> onTempUnlocked;

protected:
    // Shows exactly the given label (none for null) and hides the others.
    void ShowOnly(Engine::SceneObject* label);

    std::optional<WeppLockableItemData> m_StateData;
    std::shared_ptr<IWeppLockStateModel> m_StateModel;
    bool m_IsInited = false;
    LabelState m_LabelState = LabelState::None;

private:
    Platform::Ioc::Connection m_refreshConnection;
};

} // namespace Quorvane
