#pragma once

// Sets the render-queue number of a material: the one set in the editor, else the renderer's own
// material instance on the same object (other users of the shared material keep their queue).
// Runs when the component first runs, unless told not to, and on request.

#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"

#include <memory>

namespace Engine {
class Material;
}

namespace Quorvane {

// A render-queue kind (1000 background, 2000 geometry, 2450 alpha-tested, 3000 transparent, 4000
// overlay) plus an offset.
class WeppRenderQueue {
public:
    WeppRenderQueue() = default;
    WeppRenderQueue(int queue, int offset) : m_Queue(queue), m_Offset(offset) {}

    void Set(int queue, int offset)
    {
        m_Queue = queue;
        m_Offset = offset;
    }
    int Queue() const { return m_Queue; }
    int Offset() const { return m_Offset; }
    int Value() const { return GetQueueValue(m_Queue) + m_Offset; }
    // The kinds map to themselves; every other number is geometry (2000).
    static int GetQueueValue(int queue);

    static void DescribeFields(Engine::TypeBuilder<WeppRenderQueue>& t);

private:
    int m_Queue = 3000;
    int m_Offset = 0;
};

class WeppRenderQueueSetter : public Engine::Component {
public:
    void Execute();
    void SetQueue(int queue, int offset);
    // The editor's material, else the renderer's own instance (remembered); may be null.
    std::shared_ptr<Engine::Material> TargetMaterial();
    const WeppRenderQueue& TargetQueue() const { return m_TargetQueue; }

    bool m_ExecuteOnStart = true;
    std::shared_ptr<Engine::Material> m_TargetMaterial;
    WeppRenderQueue m_TargetQueue;

protected:
    void Start() override;
};

} // namespace Quorvane
