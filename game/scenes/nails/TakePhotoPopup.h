#pragma once

// The take-photo popup of the nail salon: photographs the scene at 4:3, shows the photo, keeps a PNG
// copy in the temporary cache folder and offers "Save" (the gallery save, once per showing) and
// Popup_Close. It sits in the scene hidden at scale zero; while open it hears the studio's button
// clicks and takes the back key. The PNG stays in the cache when the popup closes without saving;
// the save command deletes it after saving.

#include "engine/render/Texture2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/GameView.h"
#include "framework/scenes/BackButtonService.h"
#include "studio/core/WeppSignals.h"

#include <memory>
#include <string>

namespace Engine {
class Camera;
class Image;
} // namespace Engine

namespace Quorvane {
class SaveImageSignalModified;
}

namespace Game {

class TakePhotoPopup : public Vostrel::GameView, public Vostrel::IBackButtonListener {
public:
    static constexpr float PhotoRatio = 4.0f / 3.0f;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;

    virtual void SubscribeToBackButtonEvent();
    virtual void UnSubscribeFromBackButtonEvent();
    bool HandleBackButtonPress() override { return OnBackButtonPress(); }
    virtual void OnShowFinished() {}
    virtual void CloseBtnClick();
    virtual void OnUIButtonClick(Quorvane::IWeppUIButton* button);
    virtual void OnButtonClickWithButtonId(WeppUIButtonID buttonId);
    // Closes the popup unless touch is off; the press is taken either way.
    virtual bool OnBackButtonPress();

    void ShowPopup();
    void HidePopup() { CloseBtnClick(); }
    void OnButtonClickWithButtonName(const std::string& buttonKey);

    // The screen's largest centred size of that aspect, rendered by the camera (the main camera
    // when none) into an RGB image without mipmaps. The format argument is not used.
    static std::shared_ptr<Engine::Texture2D>
    GetScreenShotWithRatio(float ratio, Engine::Camera* camera = nullptr,
                           Engine::TextureFormat format = Engine::TextureFormat::RGB24);

    const std::shared_ptr<Engine::Texture2D>& PhotoTexture() const { return m_photoTexture; }
    const std::string& SavePath() const { return m_SavePath; }
    bool HaveSave() const { return haveSave; }

    // Set in the scene.
    Engine::Ref<Engine::Image> PhotoImage;
    Engine::Ref<Engine::SceneObject> m_ScaleParent;
    float mNormalAniTime = 0.5f;

    std::shared_ptr<Quorvane::SaveImageSignalModified> m_SavePhotoSingalModified;
    std::shared_ptr<Quorvane::WeppUIButtonClickSignal> uiButtonClickSignal;
    Vostrel::BackButtonService* backButtonService = nullptr;

private:
    void ShowPopupAnim();
    // Scales m_ScaleParent to `scale` over mNormalAniTime (ease in-out sine, unscaled time), then
    // runs `then`; at once without a scale parent.
    void ScaleParentTo(Engine::Vector3 scale, void (TakePhotoPopup::*then)());
    void OnOpen();
    void OnClose();
    void TakePhoto();

    std::shared_ptr<Engine::Texture2D> m_photoTexture;
    std::string m_SavePath;
    bool haveSave = false;
    Platform::Ioc::Connection m_clickConnection;
};

} // namespace Game
