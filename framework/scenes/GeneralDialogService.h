#pragma once

// The framework's ready-made message box: a modal with an optional title, message, image, close
// button and a row of captioned buttons, each of which runs an action or dispatches a signal and
// then closes the dialog. Show wraps the data in a handle for "GamePopups/GenericDialog" and puts
// it on the modal stack; the view UGuiGeneralDialog receives the data from the handle and builds
// its contents from it.

#include "framework/kernel/KernelServices.h"
#include "framework/kernel/Module.h"
#include "framework/scenes/AppModalHandle.h"
#include "framework/scenes/ModalViews.h"
#include "platform/ioc/Signal.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Text;
}

namespace Vostrel {

// A button that only closes the dialog.
class BasicDialogButtonData {
public:
    BasicDialogButtonData() = default;
    explicit BasicDialogButtonData(std::string text) : caption(std::move(text)) {}
    virtual ~BasicDialogButtonData() = default;
    virtual void Dispatch() {}

    std::string caption = "Caption";
};

class DialogButtonData : public BasicDialogButtonData {
public:
    DialogButtonData() = default;
    DialogButtonData(std::string text, std::function<void()> action)
        : BasicDialogButtonData(std::move(text)), dispatchAction(std::move(action))
    {
    }
    void Dispatch() override
    {
        if (dispatchAction)
            dispatchAction();
    }

    std::function<void()> dispatchAction = [] {};
};

// Dispatches the signal with `args` as its argument list (none when not given).
class SignalDialogButtonData : public BasicDialogButtonData {
public:
    SignalDialogButtonData() = default;
    SignalDialogButtonData(std::string text, std::shared_ptr<Platform::Ioc::BaseSignal> toSend,
                           std::optional<std::vector<std::any>> arguments = std::nullopt)
        : BasicDialogButtonData(std::move(text)), signal(std::move(toSend)), args(std::move(arguments))
    {
    }
    void Dispatch() override
    {
        if (signal)
            signal->DispatchArgs(args ? *args : std::vector<std::any>{});
    }

    std::shared_ptr<Platform::Ioc::BaseSignal> signal;
    std::optional<std::vector<std::any>> args;
};

struct GeneralDialogData {
    std::string title = "Title";
    std::string message = "Message";
    // A template shown as the dialog's image; empty for none.
    std::string imageTemplatePath;
    bool hasCloseButton = true;
    // Left to right in list order.
    std::vector<std::shared_ptr<BasicDialogButtonData>> buttons;
};

class GeneralDialogService : public TarnService, public IGeneralDialogService {
public:
    static constexpr const char* TemplatePath = "GamePopups/GenericDialog";

    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override
    {
        return TarnService::GetInitializer(resolver);
    }
    // Queued when a modal shows and neither isOverriding nor stacking is set; opened otherwise.
    std::shared_ptr<IModalHandle> Show(std::shared_ptr<GeneralDialogData> data, bool isOverriding,
                                       bool isCloseOnOutSideTap, bool stacking) override;

protected:
    Engine::Routine InitService(IServiceResolver& resolver) override;

private:
    IModalityManager* _modalityManager = nullptr;
};

class UGuiGeneralDialog : public BaseModalView, public IModalDataReceiver<std::shared_ptr<GeneralDialogData>> {
public:
    void Awake() override;
    void SetData(std::shared_ptr<GeneralDialogData> data) override;
    void Close();
    void OnCloseClick() { Close(); }
    // The dialog never joins the back key's listeners, so the key does not reach it.
    void SubscribeToBackButtonEvent() override {}
    void UnSubscribeFromBackButtonEvent() override {}
    bool HandleBackButtonPress() override;

    Engine::Ref<Engine::SceneObject> closeBtn;
    Engine::Ref<Engine::SceneObject> titleContainer;
    Engine::Ref<Engine::SceneObject> messageContainer;
    Engine::Ref<Engine::SceneObject> imageContainer;
    Engine::Ref<Engine::SceneObject> buttonsContainer;
    Engine::Ref<Engine::SceneObject> buttonsLayeout;
    Engine::Ref<Engine::SceneObject> buttonTemplate;

private:
    void InitFromData();
    void InsertImage(const std::string& path);
    void ClearButtons();
    void AddButton(const std::shared_ptr<BasicDialogButtonData>& record);

    std::shared_ptr<GeneralDialogData> _data;
    IAssetManager* _assetManager = nullptr;
    Engine::Ref<Engine::Text> _titleTxt;
    Engine::Ref<Engine::Text> _messageTxt;
};

} // namespace Vostrel
