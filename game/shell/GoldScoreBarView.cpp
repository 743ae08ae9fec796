/*
 * Incoming shares and what the player sees are kept apart here. The fly-finish signal leads to
 * setValue, which changes only the stored value, the target fraction crt_pro and the step add_off.
 * Update then walks the image's fill toward crt_pro and writes the text from the fill, so the
 * display lags behind the value. resetHandler brings value, target, fill and text back to zero
 * together. The task-complete signal takes a separate path: a routine moves the icon and leaves
 * the score alone.
 */
#include "game/shell/GoldScoreBarView.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/TypeRegistry.h"
#include "game/model/missions/GameMissionSignals.h"
#include "game/model/record/GameGlobalData.h"
#include "game/shell/GameGoldMoveView.h"
#include "game/shell/ProgressModule.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppMainController.h"

#include <algorithm>
#include <string>

namespace Game {
namespace {

const Engine::TypeRegistrar<GoldScoreBarView, Engine::Component, Vostrel::GameView>
    s_type("GoldScoreBarView", [](Engine::TypeBuilder<GoldScoreBarView>& t) {
        t.Field("MAX_VALUE", &GoldScoreBarView::MAX_VALUE);
        t.Field("Progress", &GoldScoreBarView::Progress);
        t.Field("imgPro", &GoldScoreBarView::imgPro);
        t.Field("TextScore", &GoldScoreBarView::TextScore);
        t.Field("TargetGold", &GoldScoreBarView::TargetGold);
        t.Field("GoldScale", &GoldScoreBarView::GoldScale);
    });

constexpr int FillFrames = 25;
// Lower limit for the step, so that a small gap does not creep along for the full 25 frames.
constexpr float MinFillStep = 0.005f;
constexpr float IconMoveTime = 0.8f;

} // namespace

void GoldScoreBarView::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(goldFlyToScoreBarFinishSignal)(goldScoreBarResetSignal)(goldSocreBarCompleteSignal)(finishedStarCompleteSignal)(taskCompleteAnimSignal)(m_GameData);
}

void GoldScoreBarView::AddListeners()
{
    GameView::AddListeners();
    // An unbound signal is skipped, and its connection member stays as it was.
    if (goldFlyToScoreBarFinishSignal)
        m_flyConnection = goldFlyToScoreBarFinishSignal->AddListener(*this, [this](int add) { setValue(add); });
    if (goldScoreBarResetSignal)
        m_resetConnection = goldScoreBarResetSignal->AddListener(*this, [this]() { resetHandler(); });
    if (taskCompleteAnimSignal)
        m_taskConnection = taskCompleteAnimSignal->AddListener(
            *this, [this](Engine::Vector3 position) { TaskCompleteMove(position); });
}

void GoldScoreBarView::RemoveListeners()
{
    m_flyConnection.Disconnect();
    m_resetConnection.Disconnect();
    m_taskConnection.Disconnect();
    GameView::RemoveListeners();
}

void GoldScoreBarView::Awake()
{
    GameView::Awake();
    // An image set in the scene wins; otherwise it is taken from the Progress object. Without
    // either, Update returns early and the completion signals are not raised.
    if (!imgPro && Progress)
        imgPro = Progress->GetComponent<Engine::Image>();
}

void GoldScoreBarView::Start()
{
    GameView::Start();
    if (TargetGold) {
        TargetGold->GetTransform().SetLocalScale(GoldScale);
        if (auto* image = TargetGold->GetComponent<Engine::Image>())
            SetSceneSprite(*image, m_GameData.get());
    }
    // Clears whatever fill and text the scene was saved with and shows the real MAX_VALUE.
    resetHandler();
}

void GoldScoreBarView::OnDestroy()
{
    imgPro = nullptr;
    Progress = nullptr;
    TextScore = nullptr;
    GameView::OnDestroy();
}

void GoldScoreBarView::Update()
{
    if (Engine::Input::GetKeyDown(Engine::KeyCode::W))
        Quorvane::WeppMainController::ShowPopup(FinishedStarPopup, Vostrel::IModalMaskType::NonMasked,
                                                WeppAudioID::None);
    // With the fill on its target there is nothing to do, which also covers the state after a
    // reset, where both are 0.
    if (!imgPro || imgPro->FillAmount() >= crt_pro)
        return;
    // The fill stops at the value it chases, so the text ends on the collected score.
    imgPro->SetFillAmount(std::min(imgPro->FillAmount() + add_off, crt_pro));
    const float fill = imgPro->FillAmount();
    ShowScore(fill);
    // A full bar gives exactly 1, because setValue caps value at max and the step above is cut off
    // at crt_pro. resetHandler leaves tFinish set, so filling the bar again stays silent.
    if (fill >= 1.0f && !tFinish) {
        tFinish = true;
        if (goldSocreBarCompleteSignal)
            goldSocreBarCompleteSignal->Dispatch();
        if (finishedStarCompleteSignal)
            finishedStarCompleteSignal->Dispatch();
        Quorvane::WeppAudio::PlaySound("sound_effect/score_show-1.24");
    }
}

void GoldScoreBarView::ShowScore(float fill)
{
    if (!TextScore)
        return;
    // A hair over the product keeps a fill of 0.35 from reading 34 through float rounding.
    const int shown = static_cast<int>(fill * 100.0f + 1e-3f);
    TextScore->SetText(std::to_string(shown) + "/" + std::to_string(MAX_VALUE));
}

void GoldScoreBarView::setValue(int add)
{
    Quorvane::WeppAudio::PlayOnTarget(GetSceneObject(), "sound_effect/bar_fill_up-1.26", false);
    if (TargetGold) {
        Engine::SceneObject* icon = TargetGold.Get();
        icon->GetTransform().SetLocalScale(GoldScale);
        // The second tween starts after this call has returned, when the icon may be gone. The
        // callback therefore holds a reference it can test and its own copy of the rest scale, and
        // does not touch the view.
        Engine::Ref<Engine::SceneObject> iconRef(icon);
        const Engine::Vector3 rest = GoldScale;
        Platform::Tween::Scale(icon, GoldScale * 1.3f, 0.08f).OnComplete([iconRef, rest]() {
            if (iconRef)
                Platform::Tween::Scale(iconRef.Get(), rest, 0.15f);
        });
        if (auto* particle = icon->GetComponentInChildren<Engine::ParticleSystem>()) {
            if (particle->IsPlaying())
                particle->Stop();
            else
                particle->Play();
        }
    }
    const float max = static_cast<float>(MAX_VALUE);
    // A full bar takes no more shares, though the sound and pulse above still play. The second
    // test keeps the division below from using a max of zero.
    if (value >= max || max <= 0)
        return;
    // With a max of 100, a value of 90 and a share of 20 end at 100, and crt_pro becomes 1.
    value = std::min(value + static_cast<float>(add), max);
    crt_pro = value / max;
    const float fill = imgPro ? imgPro->FillAmount() : 0.0f;
    // The step is measured from the fill shown now, so a share that lands in mid-fill spreads the
    // whole remaining gap anew. From an empty bar, 35 of 100 gives 0.35 / 25 = 0.014 a frame; 5 of
    // 100 would give 0.002 and is raised to 0.005, about 10 frames.
    add_off = std::max((crt_pro - fill) / FillFrames, MinFillStep);
}

void GoldScoreBarView::resetHandler()
{
    if (imgPro)
        imgPro->SetFillAmount(0.0f);
    value = 0.0f;
    if (TextScore)
        TextScore->SetText("0/" + std::to_string(MAX_VALUE));
    // add_off may keep its old step: with the target at 0 Update does not use it, and the next
    // setValue that changes the target computes it again.
    crt_pro = 0.0f;
}

void GoldScoreBarView::TaskCompleteMove(Engine::Vector3 position)
{
    if (TargetGold)
        StartRoutine(MoveIconToTask(Engine::Ref<GoldScoreBarView>(this), position));
}

// Static, with its arguments held by value, so the routine does not lean on the view while it
// waits. After the wait it uses only the icon, which it tests again.
Engine::Routine GoldScoreBarView::MoveIconToTask(Engine::Ref<GoldScoreBarView> self, Engine::Vector3 position)
{
    Engine::Ref<Engine::SceneObject> icon = self ? self->TargetGold : Engine::Ref<Engine::SceneObject>();
    if (!icon)
        co_return;
    // Read before the move starts, since the icon has to return here at the end.
    const Engine::Vector3 home = icon->GetTransform().Position();
    Quorvane::WeppAudio::PlaySound("sound_effect/button_click_16");
    Platform::Tween::Move(icon.Get(), position, IconMoveTime).SetEase(Platform::Tween::Ease::InOutSine);
    // 0.8 + 0.5 = 1.3 seconds: the icon finishes its move and rests for half a second before it
    // shrinks.
    co_yield Engine::WaitForSeconds{IconMoveTime + 0.5f};
    if (!icon)
        co_return;
    Platform::Tween::Scale(icon.Get(), Engine::Vector3{}, IconMoveTime)
        .SetEase(Platform::Tween::Ease::InOutSine)
        .OnComplete([icon, home]() {
            if (!icon)
                return;
            // The jump home happens while the scale is still zero, so it is not seen; only then
            // does the icon get its size back.
            icon->GetTransform().SetPosition(home);
            icon->GetTransform().SetLocalScale(Engine::Vector3::One());
        });
}

} // namespace Game
