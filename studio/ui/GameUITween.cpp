/*
 * Fades a group by setting the alpha of its images and labels again on each tween step. PlayTween
 * chooses the end value and either applies it at once or starts a tween; both ways go through
 * SetAlpha, which holds the rules on which images are exempt.
 */
#include "studio/ui/GameUITween.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cctype>

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<GameUITween, Engine::Component> s_type("GameUITween");

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

std::string Lower(std::string text)
{
    // The unsigned char parameter matters: tolower is undefined for negative values, which plain
    // char can hold for non-ASCII text.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

void GameUITween::PlayTween(bool active, bool needTween)
{
    const float target = active ? 1.0f : 0.0f;
    if (!needTween) {
        SetAlpha(target);
        return;
    }
    Platform::Tween::Cancel(m_tweenId);
    Engine::Ref<GameUITween> self(this);
    // Starts from the opposite end, not from the alpha now showing: a fade in runs from 0 to 1
    // even if the group is half visible.
    m_tweenId = Platform::Tween::Value(this, 1 - target, target, FadeTime,
                                       [self](float value) {
                                           if (self)
                                               self->SetAlpha(value);
                                       })
                    .SetEase(Platform::Tween::Ease::InOutSine)
                    .SetIgnoreTimeScale(true)
                    .OnComplete([self, target] {
                        if (self)
                            self->SetAlpha(target);
                    })
                    .Id();
}

void GameUITween::SetAlpha(float value)
{
    // The lists are rebuilt on each call, so children added during a fade join it at the next
    // step.
    m_images.clear();
    m_texts.clear();
    for (Engine::Image* image : GetSceneObject()->GetComponentsInChildren<Engine::Image>(true))
        m_images.emplace_back(image);
    for (Engine::Text* text : GetSceneObject()->GetComponentsInChildren<Engine::Text>(true))
        m_texts.emplace_back(text);

    for (const Engine::Ref<Engine::Image>& image : m_images) {
        const std::string& name = image->GetSceneObject()->Name();
        const bool isCircle = Contains(name, "circle");
        // "mask" must be the whole name, in any case; the other parts match anywhere but
        // case-sensitively. "Mask" keeps its alpha, "MaskPanel" fades, and "circle_2" is shown
        // from 0.1 upwards.
        if (Lower(name) == "mask" || Contains(name, "GP_") || Contains(name, "GameCenter") || isCircle) {
            if (isCircle)
                image->SetEnabled(value >= 0.1f);
            continue;
        }
        Engine::Color c = image->GetColor();
        c.a = value;
        image->SetColor(c);
    }
    for (const Engine::Ref<Engine::Text>& text : m_texts) {
        Engine::Color c = text->GetColor();
        c.a = value;
        text->SetColor(c);
    }
}

} // namespace Quorvane
