/*
 * Shows a message box on the modal stack and fills its view from one data record. Show packs the
 * record into a handle; in the view, Awake caches the asset manager and the two text components,
 * and SetData then rebuilds the contents through InitFromData. Awake has to come first, because
 * texts and images are set only through what it cached. A tap on a caption button runs the
 * record's Dispatch and then Close, which goes through the modal view.
 */
#include "framework/scenes/GeneralDialogService.h"

#include "engine/scene/SceneFile.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "framework/core/CoreLogger.h"
#include "framework/kernel/GameApplication.h"

namespace Vostrel {
namespace {

const Engine::TypeRegistrar<GeneralDialogService, Engine::Component, IGeneralDialogService, IService>
    s_service("GeneralDialogService");
// Each string is tied to its member by hand, so renaming a member does not change the registered
// name.
const Engine::TypeRegistrar<UGuiGeneralDialog, Engine::Component>
    s_dialog("UGuiGeneralDialog", [](Engine::TypeBuilder<UGuiGeneralDialog>& t) {
        t.Field("closeBtn", &UGuiGeneralDialog::closeBtn)
            .Field("titleContainer", &UGuiGeneralDialog::titleContainer)
            .Field("messageContainer", &UGuiGeneralDialog::messageContainer)
            .Field("imageContainer", &UGuiGeneralDialog::imageContainer)
            .Field("buttonsContainer", &UGuiGeneralDialog::buttonsContainer)
            .Field("buttonsLayeout", &UGuiGeneralDialog::buttonsLayeout)
            .Field("buttonTemplate", &UGuiGeneralDialog::buttonTemplate);
        Engine::UIEventMethods::Register("OnCloseClick", &UGuiGeneralDialog::OnCloseClick);
    });

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active)
{
    if (Engine::SceneObject* target = object.Get())
        target->SetActive(active);
}

// Walks from the last child to the first, so the remaining indices stay valid whether or not
// Destroy detaches a child at once. With three children the loop visits 2, 1 and 0; with none it
// does not run.
void DestroyChildren(Engine::SceneObject& parent)
{
    Engine::Transform& transform = parent.GetTransform();
    for (int i = transform.ChildCount(); i-- > 0;)
        Engine::Object::Destroy(&transform.GetChild(i)->GetSceneObject());
}

// Null when the container is unset or holds no text; InitFromData tests the cached result before
// it writes.
Engine::Text* FirstText(const Engine::Ref<Engine::SceneObject>& container)
{
    Engine::SceneObject* object = container.Get();
    return object ? object->GetComponentInChildren<Engine::Text>(true) : nullptr;
}

} // namespace

Engine::Routine GeneralDialogService::InitService(IServiceResolver& resolver)
{
    _modalityManager = resolver.Get<IModalityManager>();
    co_return;
}

std::shared_ptr<IModalHandle> GeneralDialogService::Show(std::shared_ptr<GeneralDialogData> data, bool isOverriding,
                                                         bool isCloseOnOutSideTap, bool stacking)
{
    auto handle = std::make_shared<AppModalHandleOf<std::shared_ptr<GeneralDialogData>>>(TemplatePath, std::move(data));
    handle->SetMaskType(isCloseOnOutSideTap ? IModalMaskType::CloseOnOutSideTap : IModalMaskType::Masked);
    // The manager resolved by InitService is preferred; until that has run, the running
    // application's own manager steps in.
    IModalityManager* modals = _modalityManager;
    if (!modals)
        if (GameApplication* app = GameApplication::Instance())
            modals = app->ModalityManager();
    // With no manager at all the caller still gets the handle, but nothing has been put on a modal
    // stack.
    return modals ? modals->Add(handle, isOverriding, stacking) : handle;
}

void UGuiGeneralDialog::Awake()
{
    BaseModalView::Awake();
    GameApplication* app = GameApplication::Instance();
    _assetManager = app ? app->AssetManager() : nullptr;
    _titleTxt = FirstText(titleContainer);
    _messageTxt = FirstText(messageContainer);
}

void UGuiGeneralDialog::SetData(std::shared_ptr<GeneralDialogData> data)
{
    // Null data is replaced by a default record, so InitFromData may read _data without a test.
    // The box then shows "Title" and "Message" with a close button and no caption buttons.
    _data = data ? std::move(data) : std::make_shared<GeneralDialogData>();
    InitFromData();
}

void UGuiGeneralDialog::Close()
{
    if (AppModalView* view = ModalView())
        view->Close();
}

bool UGuiGeneralDialog::HandleBackButtonPress()
{
    // The press counts as handled even when Close finds no modal view.
    Close();
    return true;
}

void UGuiGeneralDialog::InitFromData()
{
    SetActive(closeBtn, _data->hasCloseButton);
    SetActive(titleContainer, !_data->title.empty());
    if (!_data->title.empty() && _titleTxt)
        _titleTxt->SetText(_data->title);
    SetActive(messageContainer, !_data->message.empty());
    if (!_data->message.empty() && _messageTxt)
        _messageTxt->SetText(_data->message);
    if (_data->imageTemplatePath.empty())
        SetActive(imageContainer, false);
    else
        InsertImage(_data->imageTemplatePath);
    // The old buttons go first, so a second SetData does not add to the earlier row.
    ClearButtons();
    if (_data->buttons.empty()) {
        SetActive(buttonsContainer, false);
        return;
    }
    for (const auto& record : _data->buttons)
        AddButton(record);
}

void UGuiGeneralDialog::InsertImage(const std::string& path)
{
    auto image = _assetManager ? _assetManager->GetResource<Engine::TemplateAsset>(path) : nullptr;
    Engine::SceneObject* container = imageContainer.Get();
    // Checked before the container is emptied: a missing template is logged and the container
    // hidden, while its present children stay.
    if (!image || !container) {
        CoreLogger::LogWarning("UGuiGeneralDialogController", "image template " + path + " was not found");
        SetActive(imageContainer, false);
        return;
    }
    DestroyChildren(*container);
    Engine::Instantiate(image, &container->GetTransform());
    container->SetActive(true);
}

void UGuiGeneralDialog::ClearButtons()
{
    if (Engine::SceneObject* layout = buttonsLayeout.Get())
        DestroyChildren(*layout);
}

void UGuiGeneralDialog::AddButton(const std::shared_ptr<BasicDialogButtonData>& record)
{
    Engine::SceneObject* templ = buttonTemplate.Get();
    Engine::SceneObject* layout = buttonsLayeout.Get();
    // Null records are skipped, so a list of three with one null gives two buttons.
    if (!templ || !record)
        return;
    Engine::SceneObject* instance = Engine::Instantiate(*templ, layout ? &layout->GetTransform() : nullptr, false);
    // The template may wait hidden in the dialog; its copies show.
    instance->SetActive(true);
    if (auto* caption = instance->GetComponentInChildren<Engine::Text>())
        caption->SetText(record->caption);
    if (auto* button = instance->GetComponentInChildren<Engine::Button>(true))
        button->OnClick().AddListener([this, record] {
            // The captured shared pointer keeps the record alive for as long as the listener
            // exists, even if the dialog's data is replaced.
            record->Dispatch();
            Close();
        });
}

} // namespace Vostrel
