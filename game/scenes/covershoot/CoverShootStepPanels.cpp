/*
 * Shows the shoot's chosen photo in two panels, first while a pretend upload runs and then as a
 * finished cover. Both draw it through ShowChosenCover, which takes photo, filter and stickers
 * from the shared shoot data. In the uploading panel the bar's tween decides when the step ends,
 * and the text routine merely runs beside it. In the preview panel the end of the heart count
 * stops the looped sound. Tweens and the routine can outlive their panel, so their callbacks hold
 * Refs and test them before use.
 */
#include "game/scenes/covershoot/CoverShootStepPanels.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/covershoot/CoverShootData.h"
#include "game/model/covershoot/InstaFilterShaders.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppLocalization.h"
#include "studio/core/WeppSignals.h"

#include <cmath>

namespace Game {
namespace {

const Engine::TypeRegistrar<CSUpLoadingPanel, Engine::Component, Vostrel::GameView>
    s_uploading("CSUpLoadingPanel", [](Engine::TypeBuilder<CSUpLoadingPanel>& t) {
        t.Field("_imageContent", &CSUpLoadingPanel::_imageContent);
        t.Field("_barFill", &CSUpLoadingPanel::_barFill);
        t.Field("_txtLoading", &CSUpLoadingPanel::_txtLoading);
        t.Field("_time", &CSUpLoadingPanel::_time);
    });
const Engine::TypeRegistrar<CSPreviewPanel, Engine::Component, Vostrel::GameView>
    s_preview("CSPreviewPanel", [](Engine::TypeBuilder<CSPreviewPanel>& t) {
        t.Field("_imageContent", &CSPreviewPanel::_imageContent);
        t.Field("_heartNumText", &CSPreviewPanel::_heartNumText);
        t.Field("_starStartPos", &CSPreviewPanel::_starStartPos);
        t.Field("_particle", &CSPreviewPanel::_particle);
        t.Field("_time", &CSPreviewPanel::_time);
    });

const Engine::TypeRegistrar<CSTriggerButton, Engine::Component, Quorvane::WeppUINormalButton>
    s_trigger("CSTriggerButton", [](Engine::TypeBuilder<CSTriggerButton>& t) {
        Quorvane::WeppUINormalButton::DescribeButtonFields(t);
        t.Field("trigger", &CSTriggerButton::trigger);
    });

// Falls back to the shared instance and keeps it in the panel's own pointer, so the returned
// reference stays valid as long as the panel holds that pointer.
const CoverShootData& DataOf(std::shared_ptr<CoverShootData>& injected)
{
    if (!injected)
        injected = CoverShootData::Instance();
    return *injected;
}

} // namespace

// Returns before touching anything when the image or photo is missing, so no stickers are created
// without a photo under them.
void ShowChosenCover(Engine::Image* image, Engine::SceneObject* stickerParent, const CoverShootData& data)
{
    if (!image)
        return;
    std::shared_ptr<Engine::Texture2D> photo = data.PlayerTargetPhoto();
    if (!photo)
        return;
    data.CreateStickers(stickerParent, &data.PlayerStickerSaveInfos);
    std::shared_ptr<Engine::Material> material;
    // A filter type of -1 means none was chosen. For that, and for a type absent from the
    // dictionary, the material stays null and the photo is shown plain; only the second case is
    // logged.
    if (data.PlayerFilterType != -1) {
        const auto filter = data.FilterDataDic.find(static_cast<GameInstaFilterType>(data.PlayerFilterType));
        if (filter != data.FilterDataDic.end() && filter->second)
            material = filter->second->GenerateFilterMaterial();
        else
            Engine::Debug::LogError("ShowChosenCover: no filter of type " + std::to_string(data.PlayerFilterType) +
                                    "; the photo is shown unfiltered");
    }
    InstaFilterShaders::ShowOnImage(*image, photo, material);
    image->SetMaterialDirty();
}

void CSUpLoadingPanel::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(ButtonTriggerClickSignal);
}

void CSUpLoadingPanel::Start()
{
    GameView::Start();
    SetImage();
    Loading();
    StartRoutine(UpdateText(Engine::Ref<CSUpLoadingPanel>(this)));
}

void CSUpLoadingPanel::SetImage()
{
    Engine::Image* image = _imageContent.Get();
    // Stickers go under the image's parent, beside the image, whereas the preview panel hangs them
    // on the image object itself.
    Engine::SceneObject* parent =
        image && image->GetTransform().Parent() ? &image->GetTransform().Parent()->GetSceneObject() : nullptr;
    ShowChosenCover(image, parent, DataOf(contestData));
}

// The fill tween is also the step's timer: its completion calls LoadingFinished, so changing _time
// changes both the bar and the length of the step.
void CSUpLoadingPanel::Loading()
{
    Engine::Image* bar = _barFill.Get();
    if (!bar) {
        // Without a bar there is no tween to complete, so the step is reported at once; otherwise
        // the shoot would wait here with no trigger coming.
        LoadingFinished();
        return;
    }
    bar->SetFillAmount(0);
    Engine::Ref<Engine::Image> fill(bar);
    Engine::Ref<CSUpLoadingPanel> self(this);
    Platform::Tween::Value(bar, 0.0f, 1.0f, _time, [fill](float value) {
        if (fill)
            fill->SetFillAmount(value);
    }).OnComplete([self]() {
        if (self)
            self->LoadingFinished();
    });
}

void CSUpLoadingPanel::LoadingFinished()
{
    if (ButtonTriggerClickSignal)
        ButtonTriggerClickSignal->Dispatch(Quorvane::WeppUIButtonIDProperty(std::string(Trigger)));
    else
        Engine::Debug::LogError("CSUpLoadingPanel: no trigger signal to report the upload with");
}

// Static and given a Ref rather than using this, because the loop has no end of its own and stops
// only when it finds the panel gone.
Engine::Routine CSUpLoadingPanel::UpdateText(Engine::Ref<CSUpLoadingPanel> self)
{
    std::string base = Quorvane::GameLocalization::Get(TextKey);
    if (base.empty())
        base = "uploading";
    co_yield Engine::WaitForEndOfFrame{};
    for (;;)
        for (const char* dots : {" .", " ..", " ..."}) {
            // Tested after every wait, since the panel may have been destroyed during the half
            // second.
            if (!self)
                co_return;
            if (Engine::Text* text = self->_txtLoading.Get())
                text->SetText(base + dots);
            co_yield Engine::WaitForSeconds{DotSeconds};
        }
}

void CSPreviewPanel::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(ButtonTriggerClickSignal);
}

void CSPreviewPanel::Start()
{
    GameView::Start();
    SetImage();
    HeartNumRise();
}

void CSPreviewPanel::SetImage()
{
    Engine::Image* image = _imageContent.Get();
    ShowChosenCover(image, image ? image->GetSceneObject() : nullptr, DataOf(contestData));
}

// The count is timed, not read from votes. With _time at 2 it climbs 50 hearts a second, so after
// one second it shows about 450.
void CSPreviewPanel::HeartNumRise()
{
    _playerVoteCount = static_cast<int>(HeartsTo);
    Engine::Text* hearts = _heartNumText.Get();
    if (!hearts)
        return;
    Engine::Ref<Engine::Text> text(hearts);
    Engine::Ref<CSPreviewPanel> self(this);
    Platform::Tween::Value(hearts, HeartsFrom, HeartsTo, _time, [text](float value) {
        // Rounding up moves the number on as soon as the value passes a whole heart: 400.2 already
        // reads 401, and the final 500 stays 500.
        if (text)
            text->SetText(std::to_string(static_cast<int>(std::ceil(value))));
    }).OnComplete([self]() {
        if (self)
            self->EndPreview();
    });
    // Writes 400 right away, so the template's own text is not left standing until the tween's
    // first update.
    hearts->SetText(std::to_string(static_cast<int>(HeartsFrom)));
    // The sound loops on the hearts object, and EndPreview has to stop it on that same object.
    Quorvane::WeppAudio::PlayOnTarget(hearts->GetSceneObject(), WeppAudioID::Button_Click_03, true);
}

void CSPreviewPanel::EndPreview()
{
    if (Engine::Text* hearts = _heartNumText.Get())
        Quorvane::WeppAudio::StopOnTarget(hearts->GetSceneObject());
}

void CSTriggerButton::OnClick()
{
    WeppUINormalButton::OnClick();
    // Dispatching the button's own key would click this button again and send the trigger again
    // without end, so that setup is logged and refused. The base click has already run by then.
    if (trigger.empty() || trigger == ButtonKey()) {
        Engine::Debug::LogError("CSTriggerButton: no trigger, or the button's own key, on " + GetSceneObject()->Name());
        return;
    }
    if (uiButtonTriggerClickSignal)
        uiButtonTriggerClickSignal->Dispatch(Quorvane::WeppUIButtonIDProperty(trigger));
}

} // namespace Game
