/*
 * Turns the seconds left after a win into a time bonus and then plays it. Init does the lasting
 * part at once: it adds the seconds to the record's counter, stores the drawn gift IDs and keeps
 * the old and new counts. ShowAllUI and StartFlyStar later replay that change with stars, a
 * running counter and a box that shakes as stars land, so cutting the animation short does not
 * undo what the record holds.
 */
#include "game/scenes/dating/DateGameWinPopupGift.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/dating/DateGameWinPopupGiftStar.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

const Engine::TypeRegistrar<DateGameWinPopupGift, Engine::Component, Vostrel::GameView>
    s_type("DateGameWinPopupGift", [](Engine::TypeBuilder<DateGameWinPopupGift>& t) {
        using G = DateGameWinPopupGift;
        t.Field("m_Root", &G::m_Root)
            .Field("m_StarRoot", &G::m_StarRoot)
            .Field("m_EndTrans", &G::m_EndTrans)
            .Field("m_middle001", &G::m_middle001)
            .Field("m_middle002", &G::m_middle002)
            .Field("m_GiftStarText", &G::m_GiftStarText)
            .Field("m_Procress", &G::m_Procress)
            .Field("m_GiftBox", &G::m_GiftBox)
            .Field("m_GiftRoot", &G::m_GiftRoot)
            .Field("m_FlyTime", &G::m_FlyTime)
            .Field("m_FlyInterval", &G::m_FlyInterval);
    });

// The seconds left as a usable count: none for negative or bad input.
float UsableSeconds(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f; }

float Share(float value, int max) { return max > 0 ? value / static_cast<float>(max) : 0.0f; }

} // namespace

// Time worth 2.5 stars gives 2 and 3.5 gives 4. The limit is applied while the value is still a
// float, so a huge time cannot overflow the cast.
int DateGameWinPopupGift::GetStarNUmber(float seconds)
{
    // nearbyint rounds halves to the even neighbour under the default rounding mode.
    const float stars = std::nearbyint(UsableSeconds(seconds) / SecondsPerStar);
    return static_cast<int>(std::min(stars, static_cast<float>(MaxStarNumber)));
}

// Gives nothing and leaves the record alone until the first two tasks are complete. A further call
// adds the seconds again, so it has to be made once per win.
std::optional<DateGameTimeGift> DateGameWinPopupGift::PrepareTimeGift(GameRecordStateModel& record, float secondsLeft,
                                                                      const GiftDrawer& drawGifts)
{
    if (!record.IsFirstTaskComplete() || !record.IsSecondTaskComplete())
        return std::nullopt;
    const float seconds = UsableSeconds(secondsLeft);
    DateGameTimeGift gift;
    gift.stars = GetStarNUmber(seconds);
    gift.flyTime = GetFlyTime(gift.stars);
    gift.current = record.CurTimeCount();
    gift.max = record.MaxTimeCount();
    // Clamped in double before the cast, which a very long time would otherwise overflow. With
    // 12.3 s left and a counter at 50 of 60, added is 13 and the sum of 63 stops at 60.
    const double added = std::min(std::ceil(static_cast<double>(seconds)), static_cast<double>(gift.max));
    gift.target = std::min(gift.current + static_cast<int>(added), gift.max);
    record.SetCurTimeCount(gift.target);
    // IDs are drawn whether or not the counter has reached its maximum; an empty drawer stores an
    // empty list.
    record.SetTimeBounsGiftIDs(drawGifts ? drawGifts(TimeBonusGiftCount) : std::vector<std::string>());
    return gift;
}

std::optional<DateGameTimeGift> DateGameWinPopupGift::PrepareTimeGift(GameRecordStateModel& record, float secondsLeft)
{
    return PrepareTimeGift(record, secondsLeft,
                           [](int count) { return CupidLevelControl::GetInstance().RandomTimeBonusGift(count); });
}

void DateGameWinPopupGift::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(RecordStateModel);
}

void DateGameWinPopupGift::RemoveListeners()
{
    Platform::Tween::CancelAll(this);
    GameView::RemoveListeners();
}

void DateGameWinPopupGift::Init(float tTime)
{
    if (!RecordStateModel) {
        Engine::Debug::LogError("DateGameWinPopupGift.Init: no game record; the win gives no time bonus");
        return;
    }
    std::optional<DateGameTimeGift> gift =
        drawGifts ? PrepareTimeGift(*RecordStateModel, tTime, drawGifts) : PrepareTimeGift(*RecordStateModel, tTime);
    if (!gift)
        return;
    _SurplusTime = tTime;
    _StarNumber = gift->stars;
    _FlyTime = gift->flyTime;
    _CurGiftTime = gift->current;
    _TarGiftTime = gift->target;
    _MaxGiftTime = gift->max;
    // Shows the old count although the record already holds the new one; PlayGiftProcress makes up
    // the difference on screen.
    ShowCounter(static_cast<float>(_CurGiftTime));
}

void DateGameWinPopupGift::ShowCounter(float value)
{
    if (m_GiftStarText)
        m_GiftStarText->SetText(std::to_string(static_cast<int>(std::ceil(value))) + "/" +
                                std::to_string(_MaxGiftTime));
    if (m_Procress)
        m_Procress->SetFillAmount(Share(value, _MaxGiftTime));
}

void DateGameWinPopupGift::HideAllUI()
{
    if (Engine::Transform* root = m_Root.Get()) {
        // A growth still running would otherwise go on enlarging the root after it is reset to
        // zero, the size ShowAllUI grows from.
        Platform::Tween::CancelAll(&root->GetSceneObject());
        root->GetSceneObject().SetActive(false);
        root->SetLocalScale(Engine::Vector3::Zero());
    }
}

void DateGameWinPopupGift::ShowAllUI()
{
    if (Engine::Transform* root = m_Root.Get()) {
        root->GetSceneObject().SetActive(true);
        Platform::Tween::Scale(&root->GetSceneObject(), Engine::Vector3::One(), ShowTime);
    }
}

// The callback follows the last launch by one interval and does not wait for landings: three stars
// leave at 0, 1 and 2 intervals and it runs at 3. With no stars it runs at once, while the counter
// goes on in its own routine.
Engine::Routine DateGameWinPopupGift::StartFlyStar(std::function<void()> callback)
{
    StartRoutine(PlayGiftProcress(), "PlayGiftProcress");
    for (int star = 0; star < _StarNumber; ++star) {
        FlyOneStar();
        co_yield Engine::WaitForSeconds{m_FlyInterval};
    }
    if (callback)
        callback();
}

void DateGameWinPopupGift::FlyOneStar()
{
    DateGameWinPopupGiftStar* star = DateGameWinPopupGiftStar::Creat(m_StarRoot ? m_StarRoot.Get() : &GetTransform());
    if (!star)
        return;
    Engine::Ref<DateGameWinPopupGift> self(this);
    // The random middle point varies the path from star to star, and the landing shakes the box
    // through a Ref, as the gift may be gone by then.
    star->Fly(m_EndTrans.Get(), m_FlyTime,
              DateGameWinPopupGiftStar::RandomPointBetween(m_middle001.Get(), m_middle002.Get()), [self] {
                  if (DateGameWinPopupGift* gift = self.Get())
                      gift->GiftBoxAnim();
              });
}

Engine::Routine DateGameWinPopupGift::PlayGiftProcress()
{
    co_yield Engine::WaitForSeconds{CountDelay};
    Engine::Ref<DateGameWinPopupGift> self(this);
    Platform::Tween::Value(this, static_cast<float>(_CurGiftTime), static_cast<float>(_TarGiftTime), _FlyTime,
                           [self](float value) {
                               if (DateGameWinPopupGift* gift = self.Get())
                                   gift->ShowCounter(value);
                           })
        .OnComplete([self] {
            DateGameWinPopupGift* gift = self.Get();
            Engine::SceneObject* root = gift ? gift->m_GiftRoot.Get() : nullptr;
            // On the third win m_GiftRoot stays in place, because the popup then explains the
            // gift.
            if (!root || gift->isThirdFlow)
                return;
            const float x = root->GetTransform().LocalPosition().x + GiftRootSlide;
            Platform::Tween::MoveLocalX(root, x, GiftRootSlideTime).OnComplete([self] {
                if (DateGameWinPopupGift* slid = self.Get())
                    if (Engine::SceneObject* box = slid->m_GiftRoot.Get())
                        box->SetActive(false);
            });
        });
}

void DateGameWinPopupGift::GiftBoxAnim()
{
    Engine::SceneObject* box = m_GiftBox.Get();
    if (!box)
        return;
    // The resting size is taken once, before the first shake. A star landing mid-shake at, say,
    // 1.05 would otherwise make that the new resting size, and the box would creep away from its
    // real one.
    if (!m_boxScale)
        m_boxScale = box->GetTransform().LocalScale();
    Platform::Tween::CancelAll(box);
    box->GetTransform().SetLocalScale(*m_boxScale);
    Platform::Tween::Scale(box, *m_boxScale * BoxShakeScale, BoxShakeTime).SetLoopPingPong(2);
}

} // namespace Game
