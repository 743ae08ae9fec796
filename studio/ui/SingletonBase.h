#pragma once

// Base of the game-side singletons: a singleton sets itself up in Init, and may override Update,
// AddListener and RemoveListener, which do nothing here. The instance holder is
// Vostrel::Singleton<T, SingletonBase> (framework/core/Singleton.h).

namespace Quorvane {

class SingletonBase {
public:
    SingletonBase() = default;
    virtual ~SingletonBase() = default;

    virtual void Init() = 0;
    virtual void Update() {}
    virtual void AddListener() {}
    virtual void RemoveListener() {}
};

} // namespace Quorvane
