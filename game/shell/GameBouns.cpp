#include "game/shell/GameBouns.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/GameRecordStateModel.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppLoad.h"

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
    if (mBounsIcon)
        mbounsTargetPos = mBounsIcon->GetTransform().Position();
    GetTransform().SetLocalPosition({HiddenX, 0, 0});
    ShowCount();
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
    if (recordStateModel)
        recordStateModel->SetBounsCount(recordStateModel->BounsCount() + 1);
    ShowCount();
}

void GameBounsView::ShowCount()
{
    if (mBounsCountText && recordStateModel)
        mBounsCountText->SetText(std::to_string(recordStateModel->BounsCount()));
}

Engine::Routine GameBounsView::MoveToScene(Engine::Ref<GameBounsView> self)
{
    if (!self)
        co_return;
    Platform::Tween::MoveLocalX(self->GetSceneObject(), 0.0f, SlideTime);
    co_yield Engine::WaitForSeconds{StayTime};
    if (self)
        Platform::Tween::MoveLocalX(self->GetSceneObject(), HiddenX, SlideTime);
}

} // namespace Game
