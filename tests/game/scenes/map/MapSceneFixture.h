/*
 * Builds a map scene around two binders that share their models. The base fixture's binder creates
 * the record, dress state and global record, and the context's binder receives those same
 * instances, so a change made through either side is seen by both. The signals exist in the
 * context's binder alone, and Signal returns the instance that views under the context get.
 * Objects made with Child hang below the context's root, which is how their views find it. Dress
 * items reach the cupid control through a static pointer that is set last in SetUp and cleared
 * first in TearDown.
 */
#pragma once

// The map scene's pieces on a fresh game record: a context that fills the map views' signals and
// models, a main controller with an ads control whose videos the test scripts, and a cupid level
// control of the test's own over a small set of cupid items:
//   cupid_weapon: 001 (free), 002 (video), 003 (level)
//   cupid_wings:  001 (free), 002 (video), 003 (level), 004 (video)

#include "engine/scene/SceneObject.h"
#include "framework/data/WeppLockableStateModel.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/map/GameCupidDuItem.h"
#include "game/scenes/map/GameMapSignals.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/View.h"
#include "studio/core/WeppGlobalRecordModel.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppPublishing.h"
#include "studio/core/WeppSignals.h"
#include "studio/resources/WeppDressState.h"
#include "tests/framework/data/EconomyFixture.h"
#include "tests/studio/core/ScriptedAdsControl.h"

#include <memory>
#include <string>
#include <vector>

namespace Testing {

// Tests derive from this and use the protected members directly; the item lists and the context's
// root stay private because the cupid control and Child already give access to what they hold.
class MapSceneTest : public EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        m_binder->Bind<Game::GameRecordStateModel>().ToSingleton();
        m_binder->Bind<Quorvane::WeppDressStateModel>().ToSingleton();
        m_binder->Bind<Quorvane::WeppGlobalRecordModel>().ToSingleton();
        record = Get<Game::GameRecordStateModel>();

        Engine::SceneObject* root = Engine::SceneObject::Create("MapContext");
        context = &root->AddComponent<Platform::Ioc::ContextView>()->CreateContext<Platform::Ioc::Context>();
        context->Start();
        Platform::Ioc::InjectionBinder& binder = context->GetInjectionBinder();
        // Bound by value and not as a new singleton: a second record here would let a view write
        // to one while the test read the other.
        binder.Bind<Game::GameRecordStateModel>().ToValue(record);
        binder.Bind<Quorvane::WeppDressStateModel>().ToValue(Get<Quorvane::WeppDressStateModel>());
        binder.Bind<Quorvane::WeppGlobalRecordModel>().ToValue(Get<Quorvane::WeppGlobalRecordModel>());
        // One instance for each signal type, so a test's listener and the view that dispatches
        // meet on the same object.
        binder.Bind<Game::OnRvReleasedSignal>().ToSingleton();
        binder.Bind<Quorvane::UpdateRvStatusSignal>().ToSingleton();
        binder.Bind<Game::GameCupidDuDressSignal>().ToSingleton();
        binder.Bind<Game::CupidDuItemClickSignal>().ToSingleton();
        binder.Bind<Game::MissionBalloonClickSignal>().ToSingleton();
        binder.Bind<Quorvane::WeppUIButtonClickSignal>().ToSingleton();
        binder.Bind<Game::CupidLevelUpAnimEndSignal>().ToSingleton();
        binder.Bind<Game::CupidMapDuTweenEnd>().ToSingleton();
        binder.Bind<Game::MissionPopupOpenWithSubTask>().ToSingleton();
        m_root = root;

        Engine::SceneObject* main = Engine::SceneObject::Create("WeppMainController");
        ads = main->AddComponent<ScriptedAds>();
        controller = main->AddComponent<Quorvane::WeppMainController>();
        // Assigned before the step, so the scripted ads are already in place when the controller
        // starts.
        controller->adsControl = ads;
        Step();

        // A control of its own, separate from CupidLevelControl::GetInstance, so levels and
        // unlocks from one test do not reach another. The record provider is set before Init,
        // which can then read the record.
        cupid = std::make_unique<Game::CupidLevelControl>();
        cupid->SetRecordProvider([this] { return record; });
        cupid->Init();
        // The lists have to be filled before InitGameItemData, which is handed the finished map.
        Items("cupid_weapon", {"cupid_weapon_001", "cupid_weapon_002", "cupid_weapon_003"});
        Items("cupid_wings", {"cupid_wings_001", "cupid_wings_002", "cupid_wings_003", "cupid_wings_004"});
        cupid->InitGameItemData(m_items);
        // A plain pointer to an object owned by this fixture. It must not outlive `cupid`, hence
        // the reset in TearDown.
        Game::GameCupidDuItem::s_cupidControl = cupid.get();
    }
    void TearDown() override
    {
        Game::GameCupidDuItem::s_cupidControl = nullptr;
        // Static hooks shared by all dress items. A test may have stored a lambda that captures
        // itself, so they are emptied before the fixture goes away.
        Game::GameCupidDuItem::OnClickItemAction = nullptr;
        Game::GameCupidDuItem::OnCheckItemDressed = nullptr;
        Game::GameCupidDuItem::OnRandomGetHolder = nullptr;
        EconomyTest::TearDown();
    }

    // A new object under the context, so its views are filled when they wake.
    Engine::SceneObject* Child(const std::string& name, Engine::SceneObject* parent = nullptr)
    {
        // With no parent given the object goes straight under the context's root. A parent passed
        // in has to be below that root itself, or the views will not find the context.
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->GetTransform().SetParent(&(parent ? parent : m_root)->GetTransform(), false);
        return object;
    }
    template <class T> std::shared_ptr<T> Signal() { return context->GetInjectionBinder().GetInstance<T>(); }

    std::shared_ptr<Game::GameRecordStateModel> record;
    Platform::Ioc::Context* context = nullptr;
    ScriptedAds* ads = nullptr;
    Quorvane::WeppMainController* controller = nullptr;
    std::unique_ptr<Game::CupidLevelControl> cupid;

private:
    void Items(const std::string& key, const std::vector<std::string>& ids)
    {
        Quorvane::WeppRoleDressItemList list;
        for (const std::string& id : ids) {
            auto holder = std::make_shared<Quorvane::WeppRoleDressItemHolder>();
            holder->id = id;
            // The list keeps a bare pointer and m_holders keeps the ownership. The pointer is
            // taken before the move, which leaves `holder` empty; the holder object itself stays
            // where it is, so the pointer remains valid as m_holders grows.
            list.push_back(holder.get());
            m_holders.push_back(std::move(holder));
        }
        m_items.Set(key, std::move(list));
    }

    Engine::SceneObject* m_root = nullptr;
    // Keeps the holders alive for the lists in m_items, which only point at them.
    std::vector<std::shared_ptr<Quorvane::WeppRoleDressItemHolder>> m_holders;
    Quorvane::WeppCategoryItemMap m_items;
};

} // namespace Testing
