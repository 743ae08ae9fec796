/*
 * Runs an onlooker: builds its character and prop, then loops through warning, preparing,
 * observing and idling until it is caught or finished. Run picks the order, Step waits out the
 * time of one state, and StateChange calls that state's hook, which sets animator triggers and
 * sends warning marks. Role and prop animators share one list, so a trigger reaches both. Init
 * must have filled that list before triggers have an effect, and CleanAnim empties it at the end.
 * The factory at the bottom maps onlooker kinds to the functions that make them.
 */
#include "game/scenes/dating/DateGameObserverBase.h"

#include "engine/animation/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/SceneGraphExtensions.h"
#include "game/model/dating/DateGameObserverRandomDress.h"
#include "game/model/dressup/GameDressupData.h"
#include "game/model/record/GameCreateRoleTool.h"
#include "game/model/record/GameRoleDB.h"
#include "studio/characters/WeppRoleBody.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppLoad.h"

#include <unordered_map>

namespace Game {
namespace {

constexpr float PauseCheck = 0.1f;
// Taken out of the end of the warning time, not added to it: a warningTime of 2 s gives 1.7 s of
// Warning and 0.3 s of PrepObserve.
constexpr float PrepareTime = 0.3f;
const Engine::Vector3 BeamOffset{0, 0.05f, 0};

std::unordered_map<int32_t, DateGameObserverFactory::Maker>& Makers()
{
    // Built on first use, so a maker registered during static initialisation in another source
    // file finds the map ready.
    static std::unordered_map<int32_t, DateGameObserverFactory::Maker> makers;
    return makers;
}

} // namespace

void AbstractDateGameObserver::Start() { Init(); }

void AbstractDateGameObserver::StartShow() { _Run = StartRoutine(Run(), "Run"); }

// Acts on real changes only, and stores the new state before any hook runs, so hooks and listeners
// that read State see the new one. The order differs by state: OnIdle comes before the Idle hook,
// OnWarning after the Warning hook, and onStateChangel comes last for all.
void AbstractDateGameObserver::StateChange(DateGameObserverState state)
{
    if (state == State)
        return;
    State = state;
    switch (state) {
    case DateGameObserverState::Idle:
        if (OnIdle)
            OnIdle();
        Idle();
        break;
    case DateGameObserverState::Warning:
        Warning();
        if (OnWarning)
            OnWarning();
        break;
    case DateGameObserverState::PrepObserve:
        PrepObserve();
        break;
    case DateGameObserverState::Observe:
        Observe();
        break;
    case DateGameObserverState::Catch:
        OnCatch();
        break;
    case DateGameObserverState::Finish:
        OnFinish();
        break;
    default:
        break;
    }
    if (onStateChangel)
        onStateChangel(state);
}

void DateGameObserverBase::DeclareInjections(Platform::Ioc::Injections& in)
{
    AbstractDateGameObserver::DeclareInjections(in);
    in(warningSingle)(warningLeftSingle)(WatchBeamSingle);
}

void DateGameObserverBase::OnUnRegister()
{
    // Animators go before the role, because CleanAnim still has to detach controllers from
    // components that live under the role's object.
    CleanAnim();
    if (role)
        Engine::Object::Destroy(role->GetSceneObject());
    role = nullptr;
    AbstractDateGameObserver::OnUnRegister();
}

Engine::Routine DateGameObserverBase::Step(DateGameObserverState state)
{
    // Pause is read before a step begins, not during its wait: a pause in the middle of Observe
    // lets that time run out and holds the onlooker before Idle.
    while (Pause)
        co_yield Engine::WaitForSeconds{PauseCheck};
    // Caught or finished while held: the end state stays.
    if (isEnd())
        co_return;
    StateChange(state);
    float wait = 0;
    switch (state) {
    case DateGameObserverState::Warning:
        wait = Level.warningTime - PrepareTime;
        break;
    case DateGameObserverState::PrepObserve:
        wait = PrepareTime;
        break;
    case DateGameObserverState::Observe:
        if (WatchBeamSingle)
            WatchBeamSingle->Dispatch(ObserverHead.Get(), Level.observerTime, BeamOffset);
        wait = Level.observerTime;
        break;
    default:
        wait = Engine::Random::Range(Level.idleTime_Min, Level.idleTime_Max);
        break;
    }
    co_yield Engine::WaitForSeconds{wait};
}

Engine::Routine DateGameObserverBase::Run()
{
    co_yield Engine::WaitForSeconds{Level.startTime};
    while (!isEnd()) {
        for (DateGameObserverState state : {DateGameObserverState::Warning, DateGameObserverState::PrepObserve,
                                            DateGameObserverState::Observe, DateGameObserverState::Idle}) {
            // The state can turn to an end while a step waits, so it is checked before each step
            // as well as each round.
            if (isEnd())
                co_return;
            co_yield Step(state);
        }
    }
}

void DateGameObserverBase::SendWarning(WarningActType act)
{
    if (warningSingle)
        warningSingle->Dispatch(role.Get(), act, tip_offset);
}

void DateGameObserverBase::Idle()
{
    SetAnimatorTrigger(IdleTrigger);
    SendWarning(WarningActType::delete_thinkpopup);
}

void DateGameObserverBase::Warning() { SendWarning(WarningActType::add_warning); }

void DateGameObserverBase::PrepObserve()
{
    SetAnimatorTrigger(ObserveTrigger);
    // Removes the mark that Warning added, so it is gone before the watch beam is sent in Observe.
    SendWarning(WarningActType::delete_warning);
}

void DateGameObserverBase::OnCatch()
{
    SetAnimatorTrigger(CatchTrigger);
    // A change to Catch may come during Warning, before PrepObserve has removed the mark, so it is
    // removed here too.
    SendWarning(WarningActType::delete_warning);
}

void DateGameObserverBase::OnFinish() { SendWarning(WarningActType::delete_warning); }

// Order matters: the character must exist before its head bone is looked up, and role and prop
// must both be in the animator list before Mirror walks it.
void DateGameObserverBase::Init()
{
    AllAnimators.clear();
    InitInfos();
    CreateRoleEntity();
    CreateProp();
    AfterRoleCreate();
    Mirror();
}

bool DateGameObserverBase::AddAnimator(Engine::SceneObject& root, const std::string& controllerPath)
{
    Engine::Animator* animator = root.GetComponentInChildren<Engine::Animator>(true);
    if (!animator)
        return false;
    auto controller = Quorvane::WeppLoad::LoadAsset<Engine::RuntimeAnimatorController>(controllerPath);
    if (!controller) {
        Engine::Debug::LogWarning("onlooker controller missing: " + controllerPath);
        return false;
    }
    // Each animator gets its own clone, so the loaded asset is not shared between onlookers.
    animator->SetRuntimeController(controller->Clone());
    AllAnimators.emplace_back(animator);
    return true;
}

Quorvane::WeppRoleEntity* DateGameObserverBase::CreateCharacter(GameRoleID id, const std::string& name,
                                                                std::vector<std::string> dress)
{
    // Starts from a random look, then overwrites its name and clothes; the body size is drawn
    // separately once the character exists.
    GameRoleDB look = GameRoleDB::RandomRoleDB(id);
    look.roleName = name;
    look.dressupData = std::move(dress);
    GameCreateRoleTool* tool = GameCreateRoleTool::Instance();
    Quorvane::WeppRoleEntity* character = tool ? tool->CreateRoleEntity(&GetTransform(), look, false) : nullptr;
    if (!character) {
        Engine::Debug::LogWarning("onlooker without a character: " + name);
        return nullptr;
    }
    GameDressupData::ReplaceDoubleMaterials(character, look.roleID);
    GameRoleDB::SetRoleBodySize(RoleUtils::IsGirl(id), character, GameRoleDB::RandomBodySize());
    return character;
}

void DateGameObserverBase::CreateRoleEntity()
{
    role = CreateCharacter(RoleId(), RoleName(), GetRoleDress());
    if (!role)
        return;
    if (Engine::SceneObject* body = role->GetSceneObject())
        AddAnimator(*body, RoleAnimPath());
}

std::vector<std::string> DateGameObserverBase::GetRoleDress()
{
    return DateGameObserverRandomDress::Instance()->RandomDress(RoleUtils::Gender(RoleId()), GymDress);
}

void DateGameObserverBase::CreateProp()
{
    const std::string path = PropPath();
    if (path.empty())
        return;
    Engine::SceneObject* prop =
        Quorvane::WeppLoad::Instantiate(path, &GetTransform(), Quorvane::WeppLoad::TransStayOption::Non);
    if (!prop) {
        Engine::Debug::LogWarning("onlooker prop missing: " + path);
        return;
    }
    AddAnimator(*prop, PropAnimPath());
}

void DateGameObserverBase::AfterRoleCreate()
{
    // A head that was set earlier is kept; it is the point Step hands to the watch beam.
    if (ObserverHead || !role)
        return;
    if (Quorvane::WeppRoleBody* body = role->Body())
        ObserverHead = body->GetBone(WeppRoleBoneID::Head);
}

void DateGameObserverBase::SetAnimatorTrigger(const std::string& trigger)
{
    for (const auto& animator : AllAnimators)
        if (animator && animator->HasController())
            animator->SetTrigger(trigger);
}

void DateGameObserverBase::SetRoleHeadBone(Engine::Transform* root)
{
    ObserverHead = root ? Vostrel::TransformExtensions::FindNode(*root, HeadBoneName, true) : nullptr;
}

// Flips the onlooker left to right by assigning an x scale of -1. As the scale is assigned and not
// multiplied, a role that is also its animator's parent gets the same value twice and stays
// flipped.
void DateGameObserverBase::Mirror()
{
    if (!mirror)
        return;
    const Engine::Vector3 flipped{-1, 1, 1};
    if (role)
        role->GetTransform().SetLocalScale(flipped);
    for (const auto& animator : AllAnimators) {
        if (!animator)
            continue;
        Engine::Transform& moved = animator->GetTransform();
        // The onlooker's own transform is left unflipped, so an animator directly below it cannot
        // use its parent.
        if (Engine::Transform* parent = moved.Parent(); parent && parent != &GetTransform()) {
            parent->SetLocalScale(flipped);
            continue;
        }
        // An animator right under the onlooker gets a holder of its own name to carry the flip.
        Engine::SceneObject* holder = Engine::SceneObject::Create(moved.GetSceneObject().Name());
        holder->GetTransform().SetParent(&GetTransform(), false);
        moved.SetParent(&holder->GetTransform(), false);
        holder->GetTransform().SetLocalScale(flipped);
    }
}

void DateGameObserverBase::CleanAnim()
{
    for (auto& animator : AllAnimators) {
        if (!animator)
            continue;
        animator->SetRuntimeController(nullptr);
        Engine::Object::Destroy(animator.Get());
        animator = nullptr;
    }
    AllAnimators.clear();
}

void DateGameObserverFactory::Register(ObserverType type, Maker maker)
{
    Makers()[static_cast<int32_t>(type)] = std::move(maker);
}

void DateGameObserverFactory::Unregister(ObserverType type) { Makers().erase(static_cast<int32_t>(type)); }

DateGameObserverBase* DateGameObserverFactory::AddObserverBase(const DateGameObserverData& data,
                                                               Engine::SceneObject& object)
{
    auto found = Makers().find(static_cast<int32_t>(data.observerType));
    // An unknown kind, or one whose maker is empty, gets the fallback kind; null comes back if
    // that is missing as well.
    if (found == Makers().end() || !found->second)
        found = Makers().find(static_cast<int32_t>(FallbackType));
    if (found == Makers().end() || !found->second) {
        Engine::Debug::LogError("no onlooker of kind " +
                                std::string(DateGameObserverTypeExcention::Name(data.observerType)));
        return nullptr;
    }
    return found->second(object);
}

} // namespace Game
