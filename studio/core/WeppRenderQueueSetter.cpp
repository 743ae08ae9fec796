/*
 * Writes a render-queue number, a queue kind plus an offset, to one material: Start and SetQueue
 * both end in Execute, which does nothing when TargetMaterial finds none.
 */
#include "studio/core/WeppRenderQueueSetter.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TypeRegistry.h"

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<WeppRenderQueueSetter, Engine::Component>
    s_type("WeppRenderQueueSetter", [](Engine::TypeBuilder<WeppRenderQueueSetter>& t) {
        t.Field("m_ExecuteOnStart", &WeppRenderQueueSetter::m_ExecuteOnStart)
            .Field("m_TargetMaterial", &WeppRenderQueueSetter::m_TargetMaterial)
            .Field("m_TargetQueue", &WeppRenderQueueSetter::m_TargetQueue);
    });

} // namespace

int WeppRenderQueue::GetQueueValue(int queue)
{
    // The offset plays no part in this check: kind 2450 with offset 10 gives 2460, while kind 2460
    // with offset 0 falls back to 2000.
    switch (queue) {
    case 1000:
    case 2450:
    case 3000:
    case 4000:
        return queue;
    default:
        return 2000;
    }
}

void WeppRenderQueue::DescribeFields(Engine::TypeBuilder<WeppRenderQueue>& t)
{
    t.Field("m_Queue", &WeppRenderQueue::m_Queue).Field("m_Offset", &WeppRenderQueue::m_Offset);
}

void WeppRenderQueueSetter::Start()
{
    if (m_ExecuteOnStart)
        Execute();
}

std::shared_ptr<Engine::Material> WeppRenderQueueSetter::TargetMaterial()
{
    // Once found, the material is kept, so one given to the renderer later is not picked up; a
    // failed lookup is tried again on the next call.
    if (!m_TargetMaterial)
        if (auto* renderer = GetComponent<Engine::Renderer>())
            m_TargetMaterial = renderer->GetMaterial();
    return m_TargetMaterial;
}

void WeppRenderQueueSetter::Execute()
{
    if (auto material = TargetMaterial())
        material->SetRenderQueue(m_TargetQueue.Value());
}

void WeppRenderQueueSetter::SetQueue(int queue, int offset)
{
    m_TargetQueue = WeppRenderQueue(queue, offset);
    Execute();
}

} // namespace Quorvane
