#pragma once

// Base of everything the engine owns and game code refers to across frames: scene objects and
// components. Each object has a unique instance id and a life token that handles watch, so a
// handle (Ref<T>) reads as null once its target is destroyed. Objects are never refcounted:
// their owner (a scene, a parent, a scene object) holds them by unique_ptr.

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class Object;

namespace detail {
struct LifeToken {
    Object* target = nullptr;
};
} // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int64_t InstanceId() const { return m_instanceId; }
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;

    // True from the moment Destroy is called until the object is gone.
    bool IsDestroying() const { return m_destroying; }

    // Destroys a scene object (with its subtree) or a component at the end of the frame, or after
    // `delay` seconds of game time. A null or already destroyed object is ignored.
    static void Destroy(Object* object, float delay = 0.0f);
    // Destroys at once. For the few callers that need the object gone before they go on.
    static void DestroyImmediate(Object* object);
    // The live object with that instance id, or null.
    static Object* FindById(int64_t instanceId);

    const std::shared_ptr<detail::LifeToken>& Token() const { return m_token; }

protected:
    friend class Runtime;
    friend class SceneObject;
    friend class Component;
    bool m_destroying = false;
    bool m_tornDown = false;

private:
    int64_t m_instanceId;
    std::shared_ptr<detail::LifeToken> m_token;
};

// A non-owning handle that reads as null once the target is destroyed. Cheap to copy.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target)
    {
        if (target) {
            m_token = target->Token();
            m_target = target;
        }
    }
    template <class U>
    Ref(const Ref<U>& other) requires std::is_convertible_v<U*, T*> : Ref(static_cast<T*>(other.Get()))
    {
    }

    T* Get() const { return m_token && m_token->target ? m_target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    // True for a handle that once pointed at something that is now destroyed.
    bool IsMissing() const { return m_token && !m_token->target; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    std::shared_ptr<detail::LifeToken> m_token;
    T* m_target = nullptr;
};

} // namespace Engine
