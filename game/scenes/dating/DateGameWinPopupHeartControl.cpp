/*
 * Spends a score on a timed stream of flying hearts and sets the gift box picture when listeners
 * are added. Init stores the score and starts the FlyHeart routine, which takes one step off the
 * score per heart and calls CreatHeart. Each heart then flies and is destroyed by its own tween,
 * so the last ones are still in the air when the routine ends.
 */
#include "game/scenes/dating/DateGameWinPopupHeartControl.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/dating/DateGameWinPopupGiftStar.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppSprite.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<DateGameWinPopupHeartControl, Engine::Component, Vostrel::GameView>
    s_type("DateGameWinPopupHeartControl", [](Engine::TypeBuilder<DateGameWinPopupHeartControl>& t) {
        using H = DateGameWinPopupHeartControl;
        t.Field("m_HeartRoot", &H::m_HeartRoot)
            .Field("m_Target", &H::m_Target)
            .Field("m_TargetMiddle005", &H::m_TargetMiddle005)
            .Field("m_TargetMiddle006", &H::m_TargetMiddle006)
            .Field("m_GiftBoxImage", &H::m_GiftBoxImage);
    });

} // namespace

void DateGameWinPopupHeartControl::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(StateModel);
}

void DateGameWinPopupHeartControl::AddListeners()
{
    GameView::AddListeners();
    if (Engine::Image* box = m_GiftBoxImage.Get()) {
        // Without a record the picture is chosen as for level 0.
        const int level = StateModel ? StateModel->PreLevel() : 0;
        Quorvane::WeppSprite::SetSprite(*box, CupidLevelControl::IsGoldGift(level) ? GoldGiftSprite : RedGiftSprite,
                                        false);
    }
}

void DateGameWinPopupHeartControl::Init(int score)
{
    _Score = score;
    StartRoutine(FlyHeart(), "FlyHeart");
}

Engine::Routine DateGameWinPopupHeartControl::FlyHeart()
{
    // The step is taken once, before the loop lowers the score, so it stays the same for the whole
    // stream. A score of 700 gives step 100 and seven hearts; 20 gives step 2 and ten hearts; 0
    // gives none.
    const int step = GetHeartStep(_Score);
    while (_Score > 0) {
        _Score -= step;
        CreatHeart();
        co_yield Engine::WaitForSeconds{HeartInterval};
    }
}

void DateGameWinPopupHeartControl::CreatHeart()
{
    using Load = Quorvane::WeppLoad;
    Engine::SceneObject* heart =
        Load::Instantiate(HeartTemplate, m_HeartRoot ? m_HeartRoot.Get() : &GetTransform(), Load::TransStayOption::Non);
    if (!heart)
        return;
    const float scale = Engine::Random::Range(MinHeartScale, MaxHeartScale);
    heart->GetTransform().SetLocalScale({scale, scale, scale});
    Quorvane::WeppAudio::PlayOnTarget(heart, HeartSound, false);
    // Without a target the heart ends at its own starting point, still passing through the curve's
    // bend.
    const Engine::Vector3 end = m_Target ? m_Target->Position() : heart->GetTransform().Position();
    const Engine::Vector3 middle =
        DateGameWinPopupGiftStar::RandomPointBetween(m_TargetMiddle005.Get(), m_TargetMiddle006.Get());
    // The heart may be destroyed before it arrives, so the tween holds a Ref and checks it.
    Engine::Ref<Engine::SceneObject> flying(heart);
    DateGameWinPopupGiftStar::FlyOnCurve(heart, end, middle, HeartFlyTime).OnComplete([flying] {
        if (Engine::SceneObject* arrived = flying.Get())
            Engine::Object::Destroy(arrived);
    });
}

} // namespace Game
