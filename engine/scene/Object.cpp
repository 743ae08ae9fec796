/*
 * Gives each object a fresh instance id and a life token, and keeps a registry from id to live
 * object. Destruction clears the token and the registry entry, so handles and FindById read null
 * afterwards. Destroy requests go to the running Runtime and are ignored without one.
 */
#include "engine/scene/Object.h"

#include "engine/core/Debug.h"
#include "engine/scene/Runtime.h"

#include <unordered_map>

namespace Engine {
namespace {
int64_t s_nextInstanceId = 1;

std::unordered_map<int64_t, Object*>& Registry()
{
    // Built on first use, so it exists before the first object registers.
    static std::unordered_map<int64_t, Object*> registry;
    return registry;
}
} // namespace

Object::Object() : m_instanceId(s_nextInstanceId++), m_token(std::make_shared<detail::LifeToken>())
{
    m_token->target = this;
    Registry()[m_instanceId] = this;
}

Object::~Object()
{
    m_token->target = nullptr;
    Registry().erase(m_instanceId);
}

Object* Object::FindById(int64_t instanceId)
{
    auto it = Registry().find(instanceId);
    return it == Registry().end() ? nullptr : it->second;
}

void Object::Destroy(Object* object, float delay)
{
    if (!object || !Runtime::Exists())
        return;
    Runtime::Current().QueueDestroy(object, delay);
}

void Object::DestroyImmediate(Object* object)
{
    if (!object || !Runtime::Exists())
        return;
    Runtime::Current().DestroyNow(object);
}

} // namespace Engine
