/*
 * Turns signal dispatches into command runs. Add connects a binding to its signal; a dispatch
 * reaches Trigger, which builds one or more runs, and Continue steps each run until a command
 * retains itself or the steps are used up. A retained command's Release calls Continue again, so a
 * sequence resumes from inside that call. The shared core holds the bindings and the waiting runs,
 * and its m_alive flag stops runs once the binder is gone.
 */
#include "platform/ioc/CommandBinder.h"

#include "engine/core/Debug.h"

#include <algorithm>

namespace Platform::Ioc {

namespace detail {

// One run of a binding's commands for one dispatch: all of them for a sequence, one otherwise.
struct CommandRun {
    // Weak, because the core owns waiting runs through m_waiting and a strong pointer back would
    // be a cycle.
    std::weak_ptr<CommandBinderCore> core;
    std::vector<CommandStep> steps;
    size_t next = 0;
    SignalPayload payload;
    // The run's hold on a retained command, which keeps it alive between Execute and Release.
    std::shared_ptr<Command> waitingOn;
};

class CommandBinderCore : public std::enable_shared_from_this<CommandBinderCore> {
public:
    explicit CommandBinderCore(InjectionBinder& binder) : m_binder(binder) {}

    void Trigger(const std::shared_ptr<CommandBinding>& binding, const SignalPayload& payload);
    // Runs the next commands of `run` until one retains itself or the run ends.
    void Continue(const std::shared_ptr<CommandRun>& run);

    InjectionBinder& m_binder;
    // False once the binder is gone: a run whose command destroyed the binder stops there.
    bool m_alive = true;
    std::vector<std::shared_ptr<CommandBinding>> m_bindings;
    std::vector<std::shared_ptr<CommandRun>> m_waiting;
};

void CommandBinderCore::Trigger(const std::shared_ptr<CommandBinding>& binding, const SignalPayload& payload)
{
    if (binding->m_once) {
        // Dropped before its commands run, so a dispatch from one of them does not run it again.
        binding->m_connection.Disconnect();
        std::erase(m_bindings, binding);
    }
    // A run has its own steps and payload, so it can wait past the dispatch and survive the
    // unbinding of its binding.
    auto start = [&](std::vector<CommandStep> steps) {
        auto run = std::make_shared<CommandRun>();
        run->core = weak_from_this();
        run->steps = std::move(steps);
        run->payload = payload;
        Continue(run);
    };
    // With steps A, B and C, a sequence is one run of three, so a retained A holds back B and C.
    // Otherwise there are three runs of one, and B starts even if A is still waiting.
    if (binding->m_sequence) {
        start(binding->m_steps);
        return;
    }
    for (const CommandStep& step : binding->m_steps)
        start({step});
}

void CommandBinderCore::Continue(const std::shared_ptr<CommandRun>& run)
{
    // A binder destroyed by one of the commands ends the run here.
    auto keepAlive = shared_from_this();
    while (m_alive && run->next < run->steps.size()) {
        // The index moves on before the command is made, so a skipped, failed or retained step is
        // not run again when the loop or a later Release continues.
        const CommandStep step = run->steps[run->next++];
        std::shared_ptr<Command> command;
        {
            // The scope closes before Execute, so the signal's arguments are offered only while
            // the command is made.
            InjectionBinder::PayloadScope scope(m_binder, run->payload);
            command = step.make(m_binder);
        }
        if (!command) {
            Engine::Debug::LogError("Commands: could not make " + SimpleTypeName(step.type) + "; it is skipped");
            continue;
        }
        command->m_run = run;
        // While this is set, Release only marks the command, which keeps Continue from being
        // entered again for this run.
        command->m_executing = true;
        try {
            command->Execute();
        } catch (...) {
            Engine::Debug::LogError("Commands: " + SimpleTypeName(step.type) +
                                    " failed: " + Engine::Debug::DescribeCurrentException());
            // A command that throws counts as released even if it had retained itself, so the
            // sequence goes on with the next step.
            command->m_released = true;
        }
        command->m_executing = false;
        if (!m_alive)
            return;
        if (command->IsRetained()) {
            run->waitingOn = std::move(command);
            // Release leaves the run in m_waiting, so a sequence that waits a second time is
            // already listed.
            if (std::find(m_waiting.begin(), m_waiting.end(), run) == m_waiting.end())
                m_waiting.push_back(run);
            return;
        }
        // From here on Retain and Release do nothing, even if someone else still holds the
        // command.
        command->m_released = true;
    }
    std::erase(m_waiting, run);
}

} // namespace detail

Command::~Command() = default;

void Command::Retain()
{
    if (!m_released)
        m_retained = true;
}

void Command::Release()
{
    // A second Release must not advance the sequence again.
    if (m_released)
        return;
    m_released = true;
    m_retained = false;
    if (m_executing)
        return; // the run goes on when Execute returns
    auto run = m_run.lock();
    if (!run)
        return;
    auto core = run->core.lock();
    if (!core || !core->m_alive)
        return;
    // Kept until this call returns; the run drops its own hold now.
    auto self = shared_from_this();
    if (run->waitingOn.get() == this)
        run->waitingOn.reset();
    core->Continue(run);
}

std::function<void()> Command::ReleaseCallback()
{
    std::weak_ptr<Command> weak = weak_from_this();
    return [weak] {
        if (auto command = weak.lock())
            command->Release();
    };
}

CommandBinder::CommandBinder(InjectionBinder& injectionBinder)
    : m_core(std::make_shared<detail::CommandBinderCore>(injectionBinder))
{
}

CommandBinder::~CommandBinder()
{
    UnbindAll();
    // The core can outlive the binder when a command destroys it, since Continue still holds the
    // core. The flag ends that run, and clearing m_waiting drops the waiting ones.
    m_core->m_alive = false;
    m_core->m_waiting.clear();
}

InjectionBinder& CommandBinder::Injection() const { return m_core->m_binder; }

CommandBinding& CommandBinder::Add(std::type_index signalType, std::shared_ptr<BaseSignal> signal)
{
    auto binding = std::make_shared<CommandBinding>();
    binding->m_signalType = signalType;
    binding->m_signal = std::move(signal);
    if (binding->m_signal) {
        // The binding owns the signal, so a listener holding the binding strongly would keep both
        // alive for good.
        std::weak_ptr<detail::CommandBinderCore> core = m_core;
        std::weak_ptr<CommandBinding> weakBinding = binding;
        binding->m_connection =
            binding->m_signal->AddPayloadListener([core, weakBinding](const SignalPayload& payload) {
                auto c = core.lock();
                auto b = weakBinding.lock();
                if (c && b)
                    c->Trigger(b, payload);
            });
    } else {
        Engine::Debug::LogError("Commands: no instance of " + SimpleTypeName(signalType) +
                                " to bind commands to; the binding never runs");
    }
    // Added even without a signal, so the returned reference stays valid for the calls chained on
    // it.
    m_core->m_bindings.push_back(binding);
    return *binding;
}

CommandBinding* CommandBinder::GetBinding(std::type_index signal, std::string_view name) const
{
    for (const auto& binding : m_core->m_bindings) {
        if (binding->m_signalType == signal && binding->m_name == name)
            return binding.get();
    }
    return nullptr;
}

void CommandBinder::Unbind(std::type_index signal, std::string_view name)
{
    std::erase_if(m_core->m_bindings, [&](const std::shared_ptr<CommandBinding>& binding) {
        if (binding->m_signalType != signal || binding->m_name != name)
            return false;
        // Disconnected explicitly, because a dispatch in progress may still hold the binding after
        // it is erased.
        binding->m_connection.Disconnect();
        return true;
    });
}

void CommandBinder::UnbindAll()
{
    for (const auto& binding : m_core->m_bindings)
        binding->m_connection.Disconnect();
    m_core->m_bindings.clear();
}

size_t CommandBinder::BindingCount() const { return m_core->m_bindings.size(); }

size_t CommandBinder::WaitingCount() const { return m_core->m_waiting.size(); }

} // namespace Platform::Ioc
