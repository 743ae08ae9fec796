#include "engine/core/AsyncOperation.h"

#include "engine/core/Debug.h"

namespace Engine {

std::shared_ptr<AsyncOperation> AsyncOperation::CreateCompleted()
{
    auto operation = Create();
    operation->Complete();
    return operation;
}

void AsyncOperation::OnCompleted(Callback callback)
{
    if (!callback)
        return;
    if (m_done)
        Run(callback, *this);
    else
        m_callbacks.push_back(std::move(callback));
}

void AsyncOperation::SetProgress(float progress)
{
    if (m_done || !(progress > m_progress))
        return;
    m_progress = progress > 1.0f ? 1.0f : progress;
}

void AsyncOperation::Complete()
{
    if (m_done)
        return;
    m_done = true;
    m_progress = 1.0f;
    // Taken out first: a callback that adds another one sees the operation done and runs it at once.
    std::vector<Callback> callbacks = std::move(m_callbacks);
    m_callbacks.clear();
    for (const Callback& callback : callbacks)
        Run(callback, *this);
}

void AsyncOperation::Run(const Callback& callback, AsyncOperation& operation)
{
    try {
        callback(operation);
    } catch (...) {
        Debug::LogError("AsyncOperation: a completion callback failed: " + Debug::DescribeCurrentException());
    }
}

} // namespace Engine
