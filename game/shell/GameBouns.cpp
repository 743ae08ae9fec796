/*
 * Flies a small bonus item to the counter's icon, adds one to the recorded count when it lands,
 * and slides the counter in from the screen edge meanwhile. The module binds the signal whose
 * position starts a flight, and the view listens to it between AddListeners and RemoveListeners.
 * Flight and slide run side by side on fixed times, neither waiting for the other. StartBounsClean
 * is a separate path that empties the shown number and leaves the record alone.
 */
#include "game/shell/GameBouns.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/model/record/GameRecordStateModel.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppLoad.h"
#include "studio/ui/CommonTransform.h"

#include <charconv>

namespace Game {
namespace {

const Engine::TypeRegistrar<GameBounsModule, Engine::Component, Quorvane::WeppModuleBase> s_module("GameBounsModule");
const Engine::TypeRegistrar<GameBounsView, Engine::Component, Vostrel::GameView>
    s_view("GameBounsView", [](Engine::TypeBuilder<GameBounsView>& t) {
        t.Field("mBounsIcon", &GameBounsView::mBounsIcon);
        t.Field("mBounsCountText", &GameBounsView::mBounsCountText);
        t.Field("mMniBounsParent", &GameBounsView::mMniBounsParent);
        t.Field("mBounsParticle", &GameBounsView::mBounsParticle);
        t.Field("_flyIcon", &GameBounsView::_flyIcon);
    });

constexpr float FlyTime = 1.0f;
constexpr float SlideTime = 0.5f;
constexpr float StayTime = 5.0f;
constexpr float CleanSlideTime = 0.2f;
constexpr float CleanFlyTime = 0.3f;

Engine::ParticleSystem* ChildParticle(Engine::SceneObject* root, std::string_view name)
{
    Engine::SceneObject* child = Quorvane::CommonTransform::GetChild(root, name);
    return child ? child->GetComponent<Engine::ParticleSystem>() : nullptr;
}

} // namespace

void GameBounsModule::InitSignals()
{
    WeppModuleBase::InitSignals();
    Bind<GenerateBounsSingal>();
}

void GameBounsModule::CleanSignals()
{
    Unbind<GenerateBounsSingal>();
    WeppModuleBase::CleanSignals();
}

void GameBounsModule::InitDatas()
{
    WeppModuleBase::InitDatas();
    Bind<GameBounsData>();
}

void GameBounsModule::CleanDatas()
{
    Unbind<GameBounsData>();
    WeppModuleBase::CleanDatas();
}

void GameBounsView::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(recordStateModel)(generateBounsSingal);
}

void GameBounsView::AddListeners()
{
    GameView::AddListeners();
    if (generateBounsSingal)
        m_bounsConnection =
            generateBounsSingal->AddListener(*this, [this](Engine::Vector3 position) { GenerateBouns(position); });
}

void GameBounsView::RemoveListeners()
{
    m_bounsConnection.Disconnect();
    GameView::RemoveListeners();
}

void GameBounsView::Start()
{
    GameView::Start();
    // The icon's position is read before the view moves to HiddenX. For an icon below this view, a
    // later read would give a target shifted along with the hidden view, and flights would end
    // beside the icon.
    if (mBounsIcon)
        mbounsTargetPos = mBounsIcon->GetTransform().Position();
    GetTransform().SetLocalPosition({HiddenX, 0, 0});
    ShowCount();
    if (auto* canvas = GetComponentInParent<Engine::Canvas>())
        _renderCamera = canvas->WorldCamera();
    if (_flyIcon)
        _flyIcon->SetActive(false);
}

void GameBounsView::Update()
{
    if (Engine::Input::GetKeyDown(Engine::KeyCode::A))
        GenerateBouns(Engine::Vector3{});
}

void GameBounsView::GenerateBouns(Engine::Vector3 position)
{
    // A slide routine still waiting is replaced, or its slide-out would hide the view too early.
    // With bonuses at 0 s and 3 s the first wait would end at 5 s; after the restart the view
    // stays in until 8 s. The tweens are cancelled on this view's object, not on the items in
    // flight, which go on to land and count.
    if (m_slide.IsValid() && !m_slide.IsDone()) {
        StopRoutine(m_slide);
        Platform::Tween::CancelAll(GetSceneObject());
    }
    m_slide = StartRoutine(MoveToScene(Engine::Ref<GameBounsView>(this)));

    Engine::Transform* parent = mMniBounsParent ? &mMniBounsParent->GetTransform() : &GetTransform();
    Engine::SceneObject* item =
        Quorvane::WeppLoad::Instantiate(mMniBounsItemPerfab, parent, Quorvane::WeppLoad::TransStayOption::Non);
    if (!item) {
        // The count is the player's: without the flying item it is added at once.
        Engine::Debug::LogWarning("GameBounsView->GenerateBouns: no template [" + mMniBounsItemPerfab +
                                  "]; the bonus is counted without its flight");
        AddBounsCount();
        return;
    }
    item->GetTransform().SetLocalScale(Engine::Vector3::One());
    item->GetTransform().SetPosition(position);
    Engine::Ref<GameBounsView> self(this);
    Engine::Ref<Engine::SceneObject> flying(item);
    // The callback runs a second later, when the view or the item may be gone, so it holds checked
    // references instead of pointers. Items in flight together add one apiece as they land.
    Platform::Tween::Move(item, mbounsTargetPos, FlyTime).OnComplete([self, flying]() {
        if (!self)
            return;
        if (self->mBounsParticle)
            self->mBounsParticle->Play();
        if (flying)
            Engine::Object::Destroy(flying.Get());
        self->AddBounsCount();
    });
}

void GameBounsView::AddBounsCount()
{
    // The count is read afresh from the record here, so overlapping flights add up: from 4, two
    // landings give 5 and then 6.
    if (recordStateModel)
        recordStateModel->SetBounsCount(recordStateModel->BounsCount() + 1);
    ShowCount();
}

void GameBounsView::ShowCount()
{
    if (mBounsCountText && recordStateModel)
        mBounsCountText->SetText(std::to_string(recordStateModel->BounsCount()));
}

// Static, with the view passed as a checked reference: a coroutine keeps copies of its parameters,
// but nothing keeps the view alive during the wait.
Engine::Routine GameBounsView::MoveToScene(Engine::Ref<GameBounsView> self)
{
    if (!self)
        co_return;
    Platform::Tween::MoveLocalX(self->GetSceneObject(), 0.0f, SlideTime);
    // The wait starts together with the slide-in, so of these 5 seconds the first 0.5 is movement
    // and about 4.5 are spent at rest.
    co_yield Engine::WaitForSeconds{StayTime};
    if (self)
        Platform::Tween::MoveLocalX(self->GetSceneObject(), HiddenX, SlideTime);
}

} // namespace Game

namespace Game {

Engine::RoutineHandle GameBounsView::StartBounsClean(Engine::Vector3 target)
{
    return StartRoutine(BounsClean(Engine::Ref<GameBounsView>(this), target));
}

Engine::Routine GameBounsView::BounsClean(Engine::Ref<GameBounsView> self, Engine::Vector3 target)
{
    if (!self)
        co_return;
    // Converted once, before the first wait, for the flight that follows it. Without a camera the
    // target is used unchanged as a world position.
    const Engine::Vector3 world = self->_renderCamera ? self->_renderCamera->ViewportToWorldPoint(target) : target;
    Platform::Tween::MoveLocalX(self->GetSceneObject(), 0.0f, CleanSlideTime);
    co_yield Engine::WaitForSeconds{CleanSlideTime};
    if (!self)
        co_return;
    if (Engine::SceneObject* icon = self->_flyIcon.Get()) {
        Engine::Ref<Engine::ParticleSystem> trail(ChildParticle(icon, "Party_Trailing_001"));
        Engine::Ref<Engine::ParticleSystem> burst(ChildParticle(icon, "Party_Boom_001"));
        icon->SetActive(true);
        if (trail)
            trail->Play();
        int from = 0;
        if (self->mBounsCountText) {
            // The countdown starts from the shown text, not from the record. from_chars leaves the
            // 0 in place when the text is empty, does not start with a number or does not fit an
            // int.
            const std::string& text = self->mBounsCountText->GetText();
            std::from_chars(text.data(), text.data() + text.size(), from);
        }
        // The cast drops the fraction: from 12 the text turns to 11 as soon as the value falls
        // below 12, and reads 0 once it is below 1.
        Platform::Tween::Value(self.Get(), static_cast<float>(from), 0.0f, CleanFlyTime, [self](float value) {
            if (self && self->mBounsCountText)
                self->mBounsCountText->SetText(std::to_string(static_cast<int>(value)));
        });
        Platform::Tween::Move(icon, world, CleanFlyTime).SetEase(Platform::Tween::Ease::InSine);
        Platform::Tween::Scale(icon, Engine::Vector3::Zero(), CleanFlyTime).SetEase(Platform::Tween::Ease::InSine);
        co_yield Engine::WaitForSeconds{CleanFlyTime};
        if (!self)
            co_return;
        if (trail)
            trail->Stop();
        if (burst)
            burst->Play();
    }
    Platform::Tween::MoveLocalX(self->GetSceneObject(), HiddenX, CleanFlyTime);
}

} // namespace Game
