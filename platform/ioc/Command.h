#pragma once

// A command: one unit of work run in answer to a signal. The command binder makes a fresh
// command for every run, fills its injections (the signal's arguments among them) and calls
// Execute. After Execute the command is dropped, unless it retained itself; a retained command
// ends when it calls Release, and a sequence it belongs to waits until then.

#include <functional>
#include <memory>

namespace Platform::Ioc {

namespace detail {
struct CommandRun;
class CommandBinderCore;
} // namespace detail

class Command : public std::enable_shared_from_this<Command> {
public:
    Command() = default;
    virtual ~Command();
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    virtual void Execute() = 0;

    // Keeps the command alive, and its sequence waiting, after Execute returns. Does nothing once
    // the command has been released.
    void Retain();
    // Ends the command; its sequence goes on with the next command. Calling it inside Execute
    // (even before Retain) ends the command when Execute returns. Outside Execute the sequence
    // goes on inside this call and the command may be destroyed before it returns, so Release is
    // the last thing a command does.
    void Release();
    bool IsRetained() const { return m_retained && !m_released; }
    bool IsReleased() const { return m_released; }
    // A callback that releases this command if it still exists; safe to hand to a promise or a
    // signal that may outlive the command.
    std::function<void()> ReleaseCallback();

private:
    friend class detail::CommandBinderCore;
    std::weak_ptr<detail::CommandRun> m_run;
    bool m_retained = false;
    bool m_released = false;
    bool m_executing = false;
};

} // namespace Platform::Ioc
