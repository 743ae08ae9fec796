/*
 * Carries a photo from shot to save: ShowPopup starts the scale-in, takes the photo and begins
 * listening, and a Save press sends the PNG's path through the save signal. The close button, the
 * back key and the save's reply all lead to CloseBtnClick, whose tween ends in OnClose, where
 * listeners, sprite and texture are let go. Without an injected click signal the popup still opens
 * but hears no buttons.
 */
#include "game/scenes/nails/TakePhotoPopup.h"

#include "engine/core/Debug.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "platform/tween/Tweens.h"
#include "studio/core/SaveImageCommand.h"
#include "studio/core/WeppMainController.h"
#include "studio/ui/PopupInput.h"
#include "studio/ui/QzShot.h"
#include "studio/ui/QzTool.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<TakePhotoPopup, Engine::Component, Vostrel::GameView>
    s_type("TakePhotoPopup", [](Engine::TypeBuilder<TakePhotoPopup>& t) {
        t.Field("PhotoImage", &TakePhotoPopup::PhotoImage);
        t.Field("m_ScaleParent", &TakePhotoPopup::m_ScaleParent);
        t.Field("mNormalAniTime", &TakePhotoPopup::mNormalAniTime);
    });

} // namespace

void TakePhotoPopup::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(m_SavePhotoSingalModified)(uiButtonClickSignal)(backButtonService);
}

void TakePhotoPopup::Start()
{
    GameView::Start();
    // ShowPopup has to come after this, or the popup it opened would be shrunk to nothing again.
    GetTransform().SetLocalScale(Engine::Vector3::Zero());
}

void TakePhotoPopup::ShowPopup()
{
    // The root returns to scale one only after OnOpen, so on opening from the closed state the
    // photo is taken while the popup is still invisible.
    ShowPopupAnim();
    OnOpen();
    GetTransform().SetLocalScale(Engine::Vector3::One());
    haveSave = false;
}

void TakePhotoPopup::ShowPopupAnim()
{
    if (m_ScaleParent)
        m_ScaleParent->GetTransform().SetLocalScale(Engine::Vector3::Zero());
    GetSceneObject()->SetActive(true);
    // Without m_ScaleParent, OnShowFinished runs inside this call, before OnOpen has taken the
    // photo.
    ScaleParentTo(Engine::Vector3::One(), &TakePhotoPopup::OnShowFinished);
}

void TakePhotoPopup::OnOpen()
{
    TakePhoto();
    m_clickConnection.Disconnect();
    if (uiButtonClickSignal)
        m_clickConnection = uiButtonClickSignal->AddListener(
            *this, [this](Quorvane::IWeppUIButton* button) { OnUIButtonClick(button); });
    SubscribeToBackButtonEvent();
}

void TakePhotoPopup::CloseBtnClick() { ScaleParentTo(Engine::Vector3::Zero(), &TakePhotoPopup::OnClose); }

void TakePhotoPopup::ScaleParentTo(Engine::Vector3 scale, void (TakePhotoPopup::*then)())
{
    Engine::SceneObject* parent = m_ScaleParent.Get();
    if (!parent) {
        (this->*then)();
        return;
    }
    // The popup may be destroyed while the tween runs, so the callback holds a Ref and tests it.
    // Calling through the member pointer still reaches overrides of virtual methods such as
    // OnShowFinished.
    Engine::Ref<TakePhotoPopup> self(this);
    Platform::Tween::Scale(parent, scale, mNormalAniTime)
        .SetEase(Platform::Tween::Ease::InOutSine)
        .SetIgnoreTimeScale()
        .OnComplete([self, then]() {
            if (self)
                (self.Get()->*then)();
        });
}

void TakePhotoPopup::OnClose()
{
    GetTransform().SetLocalScale(Engine::Vector3::Zero());
    m_clickConnection.Disconnect();
    UnSubscribeFromBackButtonEvent();
    // Sprite and texture are released before the unload, so this popup no longer keeps the photo
    // in use. m_SavePath survives closing and stays readable.
    if (PhotoImage)
        PhotoImage->SetSprite(nullptr);
    m_photoTexture.reset();
    Engine::Resources::UnloadUnusedAssets();
}

void TakePhotoPopup::SubscribeToBackButtonEvent()
{
    Quorvane::PopupInput::SubscribeToBackButton(backButtonService, this);
}

void TakePhotoPopup::UnSubscribeFromBackButtonEvent()
{
    Quorvane::PopupInput::UnSubscribeFromBackButton(backButtonService, this);
}

void TakePhotoPopup::OnUIButtonClick(Quorvane::IWeppUIButton* button)
{
    Quorvane::PopupInput::RouteButtonClick(*this, button);
}

void TakePhotoPopup::OnButtonClickWithButtonId(WeppUIButtonID buttonId)
{
    if (buttonId == WeppUIButtonID::Popup_Close)
        CloseBtnClick();
}

void TakePhotoPopup::OnButtonClickWithButtonName(const std::string& buttonKey)
{
    if (buttonKey != "Save" || haveSave)
        return;
    // Set before the dispatch, so a second press during a running save does nothing; only
    // ShowPopup resets it.
    haveSave = true;
    if (!m_SavePhotoSingalModified) {
        Engine::Debug::LogError("TakePhotoPopup->OnButtonClickWithButtonName: NO save signal; the photo is not saved");
        CloseBtnClick();
        return;
    }
    Engine::Ref<TakePhotoPopup> self(this);
    // The reply's result is ignored: the popup closes whether or not the save worked.
    m_SavePhotoSingalModified->Dispatch(m_SavePath, [self](bool) {
        if (self)
            self->CloseBtnClick();
    });
}

bool TakePhotoPopup::OnBackButtonPress()
{
    Quorvane::WeppMainController* controller = Quorvane::WeppMainController::Instance();
    if (!controller || controller->TouchEnable())
        CloseBtnClick();
    return true;
}

void TakePhotoPopup::TakePhoto()
{
    m_photoTexture = GetScreenShotWithRatio(PhotoRatio);
    if (!m_photoTexture) {
        Engine::Debug::LogError("TakePhotoPopup->TakePhoto: NO photo was taken");
        // Otherwise a Save press would send the path of an earlier showing's photo.
        m_SavePath.clear();
        return;
    }
    if (PhotoImage)
        PhotoImage->SetSprite(Quorvane::QzTool::TextureToSprite(m_photoTexture));
    m_SavePath = Quorvane::QzShot::SaveTexture("shot_" + std::to_string(Quorvane::QzTool::GetTime()) + ".png",
                                               m_photoTexture.get());
    if (m_SavePath.empty())
        Engine::Debug::LogError("TakePhotoPopup->TakePhoto: the photo's PNG could NOT be written");
}

std::shared_ptr<Engine::Texture2D> TakePhotoPopup::GetScreenShotWithRatio(float ratio, Engine::Camera* camera,
                                                                          Engine::TextureFormat /*format*/)
{
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    // Written as a negation so that a NaN ratio is rejected too.
    if (width <= 0 || height <= 0 || !(ratio > 0))
        return nullptr;
    int photoWidth = width;
    int photoHeight = height;
    // Cuts the side that is too long for the ratio. At 4:3 a 1920 by 1080 screen gives 1440 by
    // 1080, and 1080 by 1920 gives 1080 by 810.
    if (ratio < static_cast<float>(width) / static_cast<float>(height))
        photoWidth = static_cast<int>(static_cast<float>(height) * ratio);
    else
        photoHeight = static_cast<int>(static_cast<float>(width) / ratio);
    // The casts truncate, so an extreme ratio can bring a side down to 0.
    if (photoWidth <= 0 || photoHeight <= 0)
        return nullptr;
    return Quorvane::QzShot::GetScreenShotWithRect(
        Engine::Rect{0, 0, static_cast<float>(photoWidth), static_cast<float>(photoHeight)}, camera,
        Engine::TextureFormat::RGB24);
}

} // namespace Game
