#pragma once

// A studio module: a view component on its own object that, when the container initialises it,
// binds its signals, data and objects into the game-level context and makes its sub-modules, and
// undoes that when removed. Init runs each Init step before the matching fill-in (Stuff) step, so
// a game module that binds a replacement in an Init step keeps it over the framework's default.
// Bindings are named by the module id; an empty id binds without a name.

#include "framework/kernel/GameView.h"
#include "studio/core/WeppRoot.h"

#include <string>

namespace Quorvane {

class WeppModuleContainer;

class WeppModuleBase : public Vostrel::GameView {
public:
    const std::string& ID() const { return m_ID; }
    // Stores the id and names the object "Module_<class>[_<id>]".
    void SetID(const std::string& value);

    void Init(const std::string& moduleId);
    void Clean();

    virtual void StartModule() {}
    virtual void InitSignals() {}
    virtual void CleanSignals() {}
    virtual void StuffSignals() {}
    virtual void InitDatas() {}
    virtual void CleanDatas() {}
    virtual void StuffDatas() {}
    virtual void InitObjects() {}
    virtual void CleanObjects() {}
    virtual void StuffObjects() {}
    virtual void InitSubModules() {}
    virtual void CleanSubModules() {}
    virtual void StuffSubModules() {}

protected:
    template <class T> WeppRoot::Binding* Bind() { return WeppRoot::Bind<T>(m_ID); }
    template <class T, class TImpl> WeppRoot::Binding* BindType() { return WeppRoot::BindType<T, TImpl>(m_ID); }
    template <class T, class V> WeppRoot::Binding* BindValue(V&& value)
    {
        return WeppRoot::BindValue<T>(std::forward<V>(value), m_ID);
    }
    template <class T> void Unbind() { WeppRoot::Unbind<T>(m_ID); }
    template <class T> WeppRoot::Binding* StuffBind() { return WeppRoot::StuffBind<T>(m_ID); }
    template <class T, class TImpl> WeppRoot::Binding* StuffBindType()
    {
        return WeppRoot::StuffBindType<T, TImpl>(m_ID);
    }
    template <class T, class V> WeppRoot::Binding* StuffBindValue(V&& value)
    {
        return WeppRoot::StuffBindValue<T>(std::forward<V>(value), m_ID);
    }
    // Commands are bound without a name, whatever the module's id.
    template <class TSignal, class TCommand> Platform::Ioc::CommandBinding* BindCommand()
    {
        return WeppRoot::BindCommand<TSignal, TCommand>();
    }

    // Sub-modules live in the main controller's container (defined with the container).
    template <class T> T* BindSubModule(const std::string& assetPath, const std::string& moduleId);
    template <class T, class TImpl> T* BindSubModule(const std::string& assetPath, const std::string& moduleId);
    template <class T> void UnbindSubModule(const std::string& moduleId);

    // The main controller's container; null before it runs.
    static WeppModuleContainer* MainContainer();

private:
    std::string m_ID;
};

} // namespace Quorvane
