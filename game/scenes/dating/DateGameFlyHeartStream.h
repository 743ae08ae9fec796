#pragma once

// The hearts a held flirt sends from between the couple's heads to the flirt meter: one at the
// press, then one every interval, the interval shrinking from 0.8 s to 0.25 s within 2 s of the
// press. Hidden hearts are reused before new ones are made.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/scenes/dating/DateGameHeartFlyControl.h"

#include <functional>
#include <vector>

namespace Game {

class DateGameFlyHeartStream : public Engine::Component {
public:
    static constexpr const char* HeartName = "DateGameFlyHeart";
    static constexpr float StartSpread = 0.2f;

    // World points of the stream's start and end, asked anew for every heart.
    using PointSource = std::function<Engine::Vector3()>;
    // Makes a new heart; by default a bare object with the heart component.
    using HeartFactory = std::function<DateGameHeartFlyControl*()>;

    // Where new hearts are made; this object when unset.
    Engine::Ref<Engine::SceneObject> _FlyHeartRoot;
    bool _CanFlyHeart = false;
    float _FlyHeartInterval = 1.0f;

    void SetPoints(PointSource start, PointSource end);
    void SetHeartFactory(HeartFactory factory) { m_factory = std::move(factory); }
    // Starts the stream unless the scene has ended.
    void OnPress(bool sceneEnded);
    void OnRelease();
    size_t CachedHeartCount() const { return _FlyHeartCache.size(); }

    void Update() override;

private:
    DateGameHeartFlyControl* TakeHeart();
    void FlyOne();

    std::vector<Engine::Ref<DateGameHeartFlyControl>> _FlyHeartCache;
    PointSource m_start;
    PointSource m_end;
    HeartFactory m_factory;
    bool m_streaming = false;
    float m_pressTime = 0;
    float m_nextHeart = 0;
};

} // namespace Game
