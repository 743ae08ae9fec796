/*
 * Launches hearts on a timer while a flirt is held and recycles the ones that have finished. A
 * press launches the first and sets the time of the next; Update launches the rest, and a release
 * stops new launches but leaves hearts already in flight to finish. A heart's active flag is what
 * marks it as taken: Play turns it on, and the heart turns it off when it hides.
 */
#include "game/scenes/dating/DateGameFlyHeartStream.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/scenes/dating/DateGameToolKit.h"

#include <cmath>

namespace Game {

namespace {

const Engine::TypeRegistrar<DateGameFlyHeartStream, Engine::Component> s_stream("DateGameFlyHeartStream", [](auto&) {});

// A uniformly random point of the unit disc.
Engine::Vector3 RandomInUnitDisc()
{
    // The square root evens out the density: the inner half of the radius holds a quarter of the
    // area, and a draw of 0.25 gives radius 0.5.
    const float radius = std::sqrt(Engine::Random::Value());
    const float angle = Engine::Random::Range(0.0f, 2 * Engine::Mathf::PI);
    return {radius * std::cos(angle), radius * std::sin(angle), 0};
}

} // namespace

void DateGameFlyHeartStream::SetPoints(PointSource start, PointSource end)
{
    m_start = std::move(start);
    m_end = std::move(end);
}

void DateGameFlyHeartStream::OnPress(bool sceneEnded)
{
    _CanFlyHeart = true;
    if (sceneEnded)
        return;
    m_streaming = true;
    m_pressTime = Engine::Time::GameTime();
    _FlyHeartInterval = DateGameToolKit::GetFlyHeartInterval(0);
    FlyOne();
    m_nextHeart = m_pressTime + _FlyHeartInterval;
}

void DateGameFlyHeartStream::OnRelease()
{
    _CanFlyHeart = false;
    m_streaming = false;
    _FlyHeartInterval = 1.0f;
}

void DateGameFlyHeartStream::Update()
{
    if (!_CanFlyHeart || !m_streaming)
        return;
    const float now = Engine::Time::GameTime();
    _FlyHeartInterval = DateGameToolKit::GetFlyHeartInterval(now - m_pressTime);
    if (now + 1e-4f < m_nextHeart)
        return;
    FlyOne();
    // Counted from this frame, not from the planned time, so a long frame yields one heart and no
    // burst to catch up.
    m_nextHeart = now + _FlyHeartInterval;
}

DateGameHeartFlyControl* DateGameFlyHeartStream::TakeHeart()
{
    // Destroyed hearts must leave the cache first, since the search below dereferences each entry.
    std::erase_if(_FlyHeartCache, [](const auto& heart) { return !heart; });
    for (const auto& heart : _FlyHeartCache)
        if (!heart->GetSceneObject()->ActiveSelf())
            return heart.Get();
    DateGameHeartFlyControl* heart = nullptr;
    if (m_factory) {
        heart = m_factory();
    } else {
        heart = Engine::SceneObject::Create(HeartName)->AddComponent<DateGameHeartFlyControl>();
    }
    if (!heart)
        return nullptr;
    Engine::SceneObject* root = _FlyHeartRoot ? _FlyHeartRoot.Get() : GetSceneObject();
    heart->GetSceneObject()->GetTransform().SetParent(&root->GetTransform());
    _FlyHeartCache.emplace_back(heart);
    return heart;
}

void DateGameFlyHeartStream::FlyOne()
{
    if (!m_start || !m_end)
        return;
    DateGameHeartFlyControl* heart = TakeHeart();
    if (!heart)
        return;
    heart->Play(m_start() + RandomInUnitDisc() * StartSpread, m_end());
}

} // namespace Game
