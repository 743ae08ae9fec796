#pragma once

// The cross-promotion button: it cycles the publisher's app icons (shipped as built-in textures
// "icon_moreapps_0" to "icon_moreapps_9", missing ones skipped), fading between them, and slides
// in from below the screen once the ads control reports the more-apps shelf ready (asked at most
// once a second of game time). A tap opens the shelf; it does not send the shared click signal.

#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "platform/tween/Ease.h"
#include "studio/ui/WeppUINormalButton.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvane {

class WeppMoreAppButton : public WeppUINormalButton {
public:
    static constexpr float FadeTime = 0.25f;
    static constexpr float SlideTime = 0.5f;
    static constexpr float ReadyCheckInterval = 1.0f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnClick() override;

    // Whether the button is wanted on screen: false slides it away; true lets it slide in again
    // while it still waits for the shelf.
    void OnMoreAppsButtonShowOrHide(bool show);

    Engine::Ref<Engine::RawImage> mIconRawTexture;
    std::vector<std::shared_ptr<Engine::Texture>> iconTexturesList;
    int32_t curDiplayIconIndex = 0;
    std::string iconPathPrefix = "icon_moreapps_";
    int32_t iconNumLimit = 10;
    Engine::RoutineHandle displayImageRoutine;
    Engine::Vector3 showPosVec{-61, 50, 0};
    Engine::Vector3 hidePosVec{-61, -110, 0};
    // What slides: the button's own object unless set.
    Engine::Ref<Engine::SceneObject> mTargetTransform;
    bool mIsNeedShow = true;
    bool hideIfNotReady = true;
    float checkTime = 0;

private:
    static Engine::Routine DisplayImage(Engine::Ref<WeppMoreAppButton> self);
    void BeginCycle();
    void Slide(Engine::Vector3 to, Platform::Tween::Ease ease);

    bool m_started = false;
};

} // namespace Quorvane
