#pragma once

// The two closing steps of the cover shoot. The uploading panel shows the chosen photo with its
// filter and saved stickers, fills its bar over 2 s while its text cycles " .", " ..", " ..." every
// half second, and then sends the trigger "uploadingNext". The preview panel shows the photo the
// same way and counts its hearts from 400 up to 500 over 2 s with a looped tap sound; its next
// control sends the trigger "PreviewNext".

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"
#include "studio/ui/WeppUINormalButton.h"

#include <memory>
#include <string>

namespace Engine {
class Image;
class SceneObject;
class Text;
} // namespace Engine

namespace Quorvane {
class WeppUIButtonTriggerClickSignal;
}

namespace Game {

class CoverShootData;

// Shows the shoot's chosen photo in `image`, filtered as chosen, with the saved stickers drawn
// under `stickerParent`. Nothing without a photo.
void ShowChosenCover(Engine::Image* image, Engine::SceneObject* stickerParent, const CoverShootData& data);

class CSUpLoadingPanel : public Vostrel::GameView {
public:
    static constexpr const char* TextKey = "txt_photo_uploading";
    static constexpr const char* Trigger = "uploadingNext";
    static constexpr float DotSeconds = 0.5f;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;

    void SetImage();
    void Loading();
    void LoadingFinished();
    static Engine::Routine UpdateText(Engine::Ref<CSUpLoadingPanel> self);

    std::shared_ptr<Quorvane::WeppUIButtonTriggerClickSignal> ButtonTriggerClickSignal;
    // The shared data; the process-wide instance unless injected.
    std::shared_ptr<CoverShootData> contestData;

    // Configured with the template.
    Engine::Ref<Engine::Image> _imageContent;
    Engine::Ref<Engine::Image> _barFill;
    Engine::Ref<Engine::Text> _txtLoading;
    float _time = 2;
};

class CSPreviewPanel : public Vostrel::GameView {
public:
    static constexpr const char* Trigger = "PreviewNext";
    static constexpr float HeartsFrom = 400;
    static constexpr float HeartsTo = 500;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;

    void SetImage();
    void HeartNumRise();
    void EndPreview();

    std::shared_ptr<Quorvane::WeppUIButtonTriggerClickSignal> ButtonTriggerClickSignal;
    std::shared_ptr<CoverShootData> contestData;

    // Configured with the template.
    Engine::Ref<Engine::Image> _imageContent;
    Engine::Ref<Engine::Text> _heartNumText;
    Engine::Ref<Engine::SceneObject> _starStartPos;
    Engine::Ref<Engine::SceneObject> _particle;
    float _time = 2;
    int _counter = 0;
    int _playerVoteCount = 0;
    int _aiVoteCount = 0;
    bool InFirstFailedGuide = false;
};

// A button that, clicked, sends its trigger through the trigger signal (the preview's next control
// sends "PreviewNext"). Its own key must differ from the trigger: the trigger clicks every button
// of that key.
class CSTriggerButton : public Quorvane::WeppUINormalButton {
public:
    void OnClick() override;

    std::string trigger;
};

} // namespace Game
