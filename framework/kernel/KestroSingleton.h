#pragma once

// One component of type T in the loaded scenes, found or made on demand: the cached one while it
// lives, else the first active loaded T, else a new scene object named after T carrying a new T.
// The made object belongs to the active scene and dies with it; the next request then finds or
// makes another. There is no duplicate check: a second T may live beside the cached one. T derives
// from KestroSingleton<T> (a GameView, so it registers with the context as every view does).

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/kernel/GameView.h"

namespace Vostrel {

template <class T> class KestroSingleton : public GameView {
public:
    static T* Instance()
    {
        if (T* cached = _instance.Get())
            return cached;
        _instance = Engine::FindObjectOfType<T>();
        if (!_instance) {
            Engine::SceneObject* object =
                Engine::SceneObject::Create(Engine::TypeRegistry::Instance().NameOf(std::type_index(typeid(T))));
            _instance = object->AddComponent<T>();
        }
        return _instance.Get();
    }

private:
    static inline Engine::Ref<T> _instance;
};

} // namespace Vostrel
