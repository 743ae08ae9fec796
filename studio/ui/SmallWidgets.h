#pragma once

// Small self-contained pieces that scenes and popups put on their objects: a serialisable colour,
// a self-destroying object, a spinning circular progress ring, a press-scale effect, the
// not-connected panel, a show/hide toggle for debugging, and the zip placeholder. Operations that
// no code calls are bound to buttons and animation events in the scene data.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace Quorvane {

class SimpleColor {
public:
    SimpleColor() = default;
    SimpleColor(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    Engine::Color ToKestroColor() const { return {r, g, b, a}; }
    static Engine::Color GetKestroColor(const SimpleColor& color) { return color.ToKestroColor(); }
    static SimpleColor GetSimpleColor(Engine::Color color) { return {color.r, color.g, color.b, color.a}; }

    float r = 0, g = 0, b = 0, a = 0;
};

class DestroySelf : public Engine::Component {
public:
    void KillPopup();
};

// A radial image that empties, reverses its winding, refills and repeats for ever: every
// `resolution` seconds the fill moves by resolution * speed.
class CircularProgressBar : public Engine::Component {
public:
    void Start() override;

    Engine::Ref<Engine::Image> progressBarFront;
    int fillDirection = 1;
    float resolution = 0.01f;
    float speed = 1.2f;

private:
    static Engine::Routine Spin(Engine::Ref<CircularProgressBar> self);
};

// Shrinks the object while pressed and grows it back on release; the steps count the fixed time
// step per frame, not the frame time. Disabled, the object is at scale 1.
class ButtonScaleEffect : public Engine::Component,
                          public Engine::IPointerDownHandler,
                          public Engine::IPointerUpHandler {
public:
    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    float _downScale = 0.85f;
    float _downDuration = 0.2f;
    float _upDuration = 0.15f;
    Engine::Ref<Engine::RectTransform> _rectTransform;

private:
    static Engine::Routine ScaleTo(Engine::Ref<ButtonScaleEffect> self, float begin, float end, float duration);
};

// The panel shown while the social network is not connected, sized to the screen's orientation.
class SocialNotConnectedCanvas : public Engine::Component {
public:
    void Start() override;
    void OnClickClose();

    Engine::Ref<Engine::RectTransform> mainPanelRectTransform;
};

// Shows or hides its targets, flipping at every press.
class FrameTest : public Engine::Component {
public:
    void HideOrShow();

    std::vector<Engine::Ref<Engine::SceneObject>> _targetObj;
    Engine::Ref<Engine::Text> _ObjState;
    bool _isShow = false;
};

} // namespace Quorvane

namespace Vostrel {

// Archives are not used by this game; the operations do nothing.
class ZipUtil {
public:
    static void Unzip(const std::string& /*zipFilePath*/, const std::string& /*location*/) {}
    static void Zip(const std::string& /*zipFileName*/, const std::vector<std::string>& /*files*/) {}
    static std::vector<uint8_t>* ZipDirectoryContents(const std::string& /*zipFileName*/,
                                                      const std::string& /*directory*/)
    {
        return nullptr;
    }
};

} // namespace Vostrel
