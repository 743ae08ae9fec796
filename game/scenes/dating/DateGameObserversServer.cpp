/*
 * Creates a level's onlookers and turns two inputs, their state changes and the couple's state,
 * into a catch. AddObserver wraps each onlooker's callback so that changes reach
 * OnObserverStateChange, which works out _IsWatching; UpdateRoleState stores the couple's state.
 * Both then run CheckCatchKiss, which queues CatchKiss to tell the onlookers first and onCatch
 * after.
 */
#include "game/scenes/dating/DateGameObserversServer.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <string>

namespace Game {
namespace {

// Scenes carry the server on the level's scene object.
const Engine::TypeRegistrar<DateGameObserversServer, Engine::Component, Vostrel::GameView>
    s_type("DateGameObserversServer");

} // namespace

void DateGameObserversServer::OnDestroy()
{
    // A level left halfway through its god time must not spare every later couple.
    isGodTime = false;
    GameView::OnDestroy();
}

template <class F> void DateGameObserversServer::ForEachObserver(F&& f)
{
    // A copy: an onlooker's handlers may reach back into the server.
    const auto observers = _DateGameObserverList;
    for (const auto& observer : observers)
        if (observer)
            f(*observer);
}

DateGameObserverBase* DateGameObserversServer::CreateObserver(const DateGameMissionObserverData& row,
                                                              Engine::Transform* parent)
{
    const ObserverType type = row.ObserverData.observerType;
    Engine::SceneObject* object = Engine::SceneObject::Create(std::string(DateGameObserverTypeExcention::Name(type)));
    Engine::Transform& transform = object->GetTransform();
    transform.SetParent(parent, false);
    transform.SetLocalPosition(row.watchPoint.localPosition);
    transform.SetLocalEulerAngles(row.watchPoint.localAngle);

    DateGameObserverBase* observer = DateGameObserverFactory::AddObserverBase(row.ObserverData, *object);
    if (!observer) {
        Engine::Object::Destroy(object);
        return nullptr;
    }
    // A kind without info takes the watch point's direction, so it is not mirrored; a kind facing
    // right at a left point is.
    const DateGameDir ownDir =
        row.ObserverData.observerInfo() ? row.ObserverData.observerInfo()->DirState : row.watchPoint.DirState;
    // Walkers work out their timing from Level, and the boy-and-girl pair picks its role by
    // WatchPointDirState, so both must be set before the onlooker initialises.
    observer->Level = row.observerLevel;
    observer->mirror = row.watchPoint.DirState != ownDir;
    observer->WatchPointDirState = row.watchPoint.DirState;
    observer->ObserverDirState = ownDir;
    observer->cameraPos = row.watchPoint.cameraPos;
    AddObserver(observer);
    return observer;
}

// Adding the same onlooker twice would list it twice and run the server's handler twice for every
// change.
void DateGameObserversServer::AddObserver(AbstractDateGameObserver* observer)
{
    if (!observer)
        return;
    // Joins whoever listens already; a server gone before its onlookers hears nothing more.
    Engine::Ref<DateGameObserversServer> self(this);
    observer->onStateChangel = [self, previous = std::move(observer->onStateChangel)](DateGameObserverState state) {
        if (previous)
            previous(state);
        if (self)
            self->OnObserverStateChange(state);
    };
    _DateGameObserverList.emplace_back(observer);
}

void DateGameObserversServer::StartShow()
{
    ForEachObserver([](AbstractDateGameObserver& o) { o.StartShow(); });
}

void DateGameObserversServer::SceneFinish()
{
    ForEachObserver([](AbstractDateGameObserver& o) { o.Finish(); });
}

void DateGameObserversServer::PlayCatchAnim()
{
    ForEachObserver([](AbstractDateGameObserver& o) { o.Catch(); });
}

void DateGameObserversServer::UpdateRoleState(DateGameRolerState state)
{
    _RolerState = state;
    CheckCatchKiss();
}

void DateGameObserversServer::OnObserverStateChange(DateGameObserverState state)
{
    // These two states leave _IsWatching as it was, so the catch that PlayCatchAnim spreads is not
    // judged again.
    if (state == DateGameObserverState::Catch || state == DateGameObserverState::Finish)
        return;
    // The whole list is read because one onlooker turning away does not end the watch of another;
    // State must already hold the new value when the callback runs.
    _IsWatching = std::any_of(_DateGameObserverList.begin(), _DateGameObserverList.end(),
                              [](const auto& o) { return o && o->State == DateGameObserverState::Observe; });
    CheckCatchKiss();
}

// Checked from both sides, since either the look or the flirt may begin first.
void DateGameObserversServer::CheckCatchKiss()
{
    if (_IsWatching && _RolerState == DateGameRolerState::Flirt && !isGodTime)
        Platform::Tween::DelayedCall(
            CatchDelay, [this] { CatchKiss(); }, this);
}

void DateGameObserversServer::CatchKiss()
{
    PlayCatchAnim();
    if (onCatch)
        onCatch();
}

} // namespace Game
