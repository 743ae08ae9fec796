#pragma once

// Doubles for the lock controls: a lock model that only remembers temporary unlocks, and a modal
// stack for the debug skip popup.

#include "engine/scene/SceneObject.h"
#include "framework/kernel/KernelServices.h"
#include "framework/scenes/AppModalHandle.h"
#include "game/shell/GameDebugSkipRVPopup.h"
#include "studio/ui/WeppLockableStateControl.h"

#include <gmock/gmock.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Testing {

// Temporary unlocks only; nothing is ever bought.
class TempLockModel : public Quorvane::IWeppLockStateModel {
public:
    std::set<std::string> temp;
    void TempUnlockItem(const std::string& id) override { temp.insert(id); }
    bool IsTempUnlocked(const std::string& id) const override { return temp.contains(id); }
    void ClearTempUnlockFlags() override { temp.clear(); }
    void PurchaseItem(const std::string&) override {}
    bool IsItemPurchased(const std::string&) const override { return false; }
};

// Opens every popup under one parent object (closing the one before); the popup carries the skip
// component unless told otherwise.
class SkipPopupModals : public Vostrel::IModalityManager {
public:
    std::shared_ptr<Vostrel::ITask> GetInitializer(Vostrel::IServiceResolver&) override { return nullptr; }
    std::shared_ptr<Vostrel::IModalHandle> Add(std::shared_ptr<Vostrel::IModalHandle> handle, bool, bool) override
    {
        opened.push_back(handle->ToString());
        maskTypes.push_back(handle->MaskType());
        if (!parent)
            parent = Engine::SceneObject::Create("Modals");
        for (int i = parent->GetTransform().ChildCount() - 1; i >= 0; --i)
            Engine::Object::DestroyImmediate(&parent->GetTransform().GetChild(i)->GetSceneObject());
        handle->SetParent(parent);
        Engine::SceneObject* view = Engine::SceneObject::Create("DebugSkipRVPopup");
        view->GetTransform().SetParent(&parent->GetTransform(), false);
        if (withPopup)
            popup = view->AddComponent<Game::GameDebugSkipRVPopup>();
        view->SetActive(false);
        return handle;
    }
    bool IsModalPresent() const override { return !opened.empty(); }

    // Two taps on `control` open one skip popup without a mask, which stays open and asks for no
    // video (`requested` stays empty); then the popup answers `skip`, which closes it.
    template <class Control>
    void TapTwiceAndAnswer(Control& control, const std::vector<std::string>& requested, bool skip)
    {
        control.Work();
        control.Work();
        EXPECT_THAT(opened, ::testing::ElementsAre("AppModalHandle(DebugSkipRVPopup)"));
        EXPECT_THAT(maskTypes, ::testing::Each(Vostrel::IModalMaskType::NonMasked));
        EXPECT_TRUE(control.IsSkipPopupOpen());
        EXPECT_TRUE(requested.empty());
        ASSERT_TRUE(popup && popup->onButtonClicked);
        popup->onButtonClicked(skip);
        EXPECT_FALSE(control.IsSkipPopupOpen());
    }
    std::string ModalName() const override { return {}; }
    void CloseAllModals() override {}

    bool withPopup = true;
    Engine::SceneObject* parent = nullptr;
    Game::GameDebugSkipRVPopup* popup = nullptr;
    std::vector<std::string> opened;
    std::vector<Vostrel::IModalMaskType> maskTypes;
};

} // namespace Testing
