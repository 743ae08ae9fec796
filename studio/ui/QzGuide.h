#pragma once

// The hand and arrow hints that show a young player what to do. QzGuideManager is the component
// of the guide template "UI_Guide" and plays every kind of hint on its own child objects: a
// blinking circle with an arrow bobbing beside a target, a finger sliding along a path, tapping
// hands with a blocker around the tapped spot, and a drag hint. QzGuideCircle and QzGuideDrag are
// the stand-alone circle and drag hints. A hint has no state beyond the routine that runs it;
// showing a finger or a drag first stops the running one.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "studio/ui/TweenComponents.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class Image;
class RectTransform;
class Sprite;
class SceneObject;
class Transform;
} // namespace Engine

namespace Quorvane {

// The side of the target on which the arrow stands.
enum class GuideArrowType : int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };

// Places the circle at `tipPos` and sets the arrow's bobbing path and turn on the given side of
// it, 80 to 140 units away. An unknown side changes nothing after the circle.
void PlaceGuideTip(Engine::SceneObject& circle, TweenPosition& arrow, Engine::Vector3 tipPos, GuideArrowType type);

// The blockers that catch touches around a highlighted spot.
class QzGuideArea : public Engine::Component {
public:
    // Puts the area at `position` (measured from the window's centre) and stretches the upper
    // blocker from the spot's top edge to the window's top, across the full width.
    void SetArea(Engine::Vector3 position, Engine::Vector2 size);

    Engine::Ref<Engine::RectTransform> Collider_Up;
    Engine::Ref<Engine::RectTransform> Collider_Down;
    Engine::Ref<Engine::RectTransform> Collider_Left;
    Engine::Ref<Engine::RectTransform> Collider_Right;
};

class QzGuideCircle : public Engine::Component {
public:
    static constexpr int DefaultBlinks = 8;

    void SetTipPosition(Engine::Vector3 position, GuideArrowType type);
    void ShowTip(Engine::Vector3 position, GuideArrowType type);
    // Hides a running tip, then places and blinks; a count of 0 or less blinks until HideTip.
    void ShowTip(int count);
    void HideTip();
    void SetCircleEnable(bool enable) { CircleEnable = enable; }
    void SetArrowEnable(bool enable) { ArrowEnable = enable; }

    Engine::Ref<TweenPosition> targetArrow;
    Engine::Ref<Engine::SceneObject> targetCircle;
    Engine::Vector3 m_TipPos;
    GuideArrowType m_ArrowType = GuideArrowType::Left;
    bool CircleEnable = true;
    bool ArrowEnable = true;
    Engine::RoutineHandle m_CircleRoutine;

private:
    static Engine::Routine Blink(Engine::Ref<QzGuideCircle> self, int count);
};

// A hand that presses through its frames and drags from one point to another, a few times or
// without end.
class QzGuideDrag : public Engine::Component {
public:
    void Play(Engine::Vector3 start, Engine::Vector3 end, bool loop);
    void Stop();

    Engine::Ref<Engine::Image> m_HandeImage;
    std::vector<std::shared_ptr<Engine::Sprite>> m_SpriteList;
    bool FingerLoop = false;
    Engine::Vector3 FingerStartPos;
    Engine::Vector3 FingerEndPos;
    int32_t FingerMaxNum = 3;
    Engine::RoutineHandle m_DragRoutine;

private:
    static Engine::Routine DragLoop(Engine::Ref<QzGuideDrag> self);
};

class QzGuideManager : public Engine::Component {
public:
    static constexpr int TipMaxNum = 5;
    static constexpr int FingerMaxNum = 3;
    static constexpr float FingerSpeed = 5.2f;
    static constexpr const char* TemplatePath = "UI_Guide";

    // A guide from its template under `parent`, or under the object tagged "Canvas_UI" when the
    // parent is null; null when the template is missing.
    static QzGuideManager* Create(Engine::Transform* parent);

    void ShowTip(Engine::Vector3 position, GuideArrowType type);
    // Places and blinks; a running blink is not stopped first.
    void ShowTip(int count);
    void SetTipPosition(Engine::Vector3 position, GuideArrowType type);
    void HideTip();
    void ShowFinger(Engine::Vector3 start, Engine::Vector3 end, bool loop);
    void StartOnceFingerTip(Engine::Vector3 start, Engine::Vector3 end);
    void HideFinger();
    void ShowTouch(Engine::Vector3 position);
    void ShowTouch(Engine::Vector3 position, Engine::Vector2 size);
    void ShowMirrorTouch(Engine::Vector3 position);
    void ShowHandClick(Engine::Vector3 position);
    void ShowTouchAnimation(Engine::Vector3 position, Engine::Vector2 size);
    void HideTouch();
    void HideMirrorTouch();
    void HideTouchAnimation();
    void HideHandClick();
    // Clears every hint of the guide.
    void Stop();
    QzGuideDrag* Drag() const { return m_GuideDrag.Get(); }

    void SetIgnoreNum(bool ignore) { IgnoreShowNum = ignore; }
    void SetCircleEnable(bool enable) { CircleEnable = enable; }
    void SetArrowEnable(bool enable) { ArrowEnable = enable; }
    void SetAutoDestory(bool autoDestroy) { AutoDestory = autoDestroy; }

    Engine::Ref<TweenPosition> targetArrow;
    Engine::Ref<Engine::SceneObject> targetCircle;
    Engine::Ref<Engine::SceneObject> targetFinger;
    Engine::Ref<Engine::SceneObject> targetTouch;
    Engine::Ref<Engine::SceneObject> targetMirrorTouch;
    Engine::Ref<QzGuideArea> m_GuideArea;
    Engine::Ref<Engine::SceneObject> m_HandAnimation;
    Engine::Ref<Engine::SceneObject> m_HandClick;
    Engine::Vector3 mTipPos;
    Engine::Vector3 FingerStartPos;
    Engine::Vector3 FingerEndPos;
    GuideArrowType mType = GuideArrowType::Left;
    Engine::Ref<QzGuideDrag> m_GuideDrag;
    bool CircleActive = false;
    int32_t ShowedNum = 0;
    float ShowTime = 0;
    Engine::RoutineHandle m_CircleRoutine;
    bool IgnoreShowNum = false;
    bool CircleEnable = true;
    bool ArrowEnable = true;
    bool AutoDestory = false;
    bool FingerLoop = false;
    bool ToucPpointEnable = true;
    Engine::Ref<Engine::Image> TouchPoint;
    Engine::Ref<TweenPosition> touchTweenPosition;

private:
    static Engine::Routine Blink(Engine::Ref<QzGuideManager> self, int count);
    static Engine::Routine FingerCycles(Engine::Ref<QzGuideManager> self);
    static Engine::Routine OnceFinger(Engine::Ref<QzGuideManager> self);
    void PlaceAndShow(Engine::SceneObject* hand, Engine::Vector3 position);
    void ShowArea(Engine::SceneObject* hand, Engine::Vector2 size);

    Engine::RoutineHandle m_FingerRoutine;
    Engine::RoutineHandle m_OnceFingerRoutine;
};

// A ring that pulses by itself while enabled: it grows from StartScale to EndScale while fading
// from m_StartColor's alpha to m_EndAlpha's, rests m_delaytime and starts again, all on unscaled
// time. Disabled, it is back at StartScale.
class GuideCircle : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Vector3 StartScale{1, 1, 1};
    Engine::Vector3 EndScale{1, 1, 1};
    float m_time = 0.5f;
    float m_delaytime = 0;
    Engine::Color m_StartColor = Engine::Color::White();
    Engine::Color m_EndAlpha{1, 1, 1, 0};
    Engine::RoutineHandle m_Routine;

private:
    static Engine::Routine Pulse(Engine::Ref<GuideCircle> self);
    bool m_running = false;
};

} // namespace Quorvane
