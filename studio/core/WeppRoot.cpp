#include "studio/core/WeppRoot.h"

#include "framework/kernel/GameApplication.h"
#include "framework/kernel/GameRoot.h"
#include "framework/kernel/IocRoot.h"
#include "platform/ioc/RuntimeBindings.h"

namespace Quorvane {
namespace {

// The game root whose context is cached; a handle, so that a destroyed root (a new runtime in
// the same process) is looked up again instead of read through a dangling pointer.
Engine::Ref<Vostrel::GameRoot> s_gameRoot;
Vostrel::BaseContext* s_context = nullptr;

} // namespace

Vostrel::BaseContext* WeppRoot::Context()
{
    if (s_context && s_gameRoot)
        return s_context;
    s_context = nullptr;
    Vostrel::GameApplication* app = Vostrel::GameApplication::Instance();
    if (!app || !app->ModuleContainer())
        return nullptr;
    auto* root = app->ModuleContainer()->Get<Vostrel::IocRoot>();
    Vostrel::GameRoot* gameRoot = root ? root->GameRoot() : nullptr;
    if (!gameRoot || !gameRoot->Context())
        return nullptr;
    s_gameRoot = gameRoot;
    s_context = gameRoot->Context();
    return s_context;
}

Platform::Ioc::Binding* WeppRoot::BindRuntimeType(const std::string& keyName, std::string_view typeName,
                                                  const std::string& name)
{
    Platform::Ioc::InjectionBinder* binder = Binder();
    if (!binder)
        return nullptr;
    Binding* binding = Platform::Ioc::BindableTypes::Global().Apply(*binder, keyName, typeName);
    if (!binding) {
        std::string message(1, '"');
        message.append(typeName).append("\" cannot be bound to \"").append(keyName).append(1, '"');
        Platform::Ioc::InjectionBinder::LogInjectionError(message);
        return nullptr;
    }
    binding->ToSingleton();
    return Named(*binding, name);
}

} // namespace Quorvane
