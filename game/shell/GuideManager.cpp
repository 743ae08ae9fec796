/*
 * ShowGuide moves a target under guidePanel and notes its former parent in
 * recordGuideTargetParent; HideGuide uses that list to put everything back. Neither switches the
 * mask or the panel on, so SetGuideEnable(true) has to be called for a lifted target to be
 * visible. Finger-down events are counted beside this and end in SkipGuide.
 */
#include "game/shell/GuideManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/shell/GuideData.h"
#include "studio/ui/QzAction.h"

#include <algorithm>

namespace Game {
namespace {

const Engine::TypeRegistrar<GuideManager, Engine::Component>
    s_type("GuideManager", [](Engine::TypeBuilder<GuideManager>& t) {
        t.Field("mMask", &GuideManager::mMask).Field("guidePanel", &GuideManager::guidePanel);
    });

} // namespace

void GuideManager::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(globalData)(m_DownSingal);
}

void GuideManager::Awake()
{
    GameView::Awake();
    SetGuideEnable(false);
    // Starts the mask clear, so the first ShowGuide has something to fade in from.
    SetMaskAlpha(0);
    guideHand = Quorvane::QzGuideManager::Create(&GetTransform());
    recordGuideTargetParent.clear();
}

void GuideManager::AddListeners()
{
    GameView::AddListeners();
    if (m_DownSingal)
        m_downConnection =
            m_DownSingal->AddListener(*this, [this](Platform::Gestures::FingerDownEvent) { OnFingerDown(); });
}

void GuideManager::RemoveListeners()
{
    GameView::RemoveListeners();
    m_downConnection.Disconnect();
}

void GuideManager::SetGuideEnable(bool enable)
{
    if (Engine::Image* mask = mMask.Get())
        mask->GetSceneObject()->SetActive(enable);
    if (Engine::SceneObject* panel = guidePanel.Get())
        panel->SetActive(enable);
}

void GuideManager::ShowGuide(Engine::SceneObject* target, bool mirror)
{
    if (!target)
        return;
    // Lifting a target twice would note the panel as its former parent, and the restore, which
    // runs in lifting order, would leave it there.
    const bool lifted = std::any_of(recordGuideTargetParent.begin(), recordGuideTargetParent.end(),
                                    [target](const auto& entry) { return entry.first == target; });
    if (lifted)
        return;
    target->SetActive(true);
    Engine::Transform* parent = target->GetTransform().Parent();
    // The parent must be noted before SetParent below replaces it; null stands for a target
    // without one.
    recordGuideTargetParent.emplace_back(target, parent ? &parent->GetSceneObject() : nullptr);
    if (Engine::SceneObject* panel = guidePanel.Get())
        target->GetTransform().SetParent(&panel->GetTransform(), true);
    // Ends a fade still running from an earlier target, so that two routines do not write the
    // mask's alpha at once.
    StopRoutine(m_maskFade);
    if (mMask)
        m_maskFade = StartRoutine(Quorvane::QzAction::MoveImageAlpha(mMask, MaskAlpha, MaskFadeTime));
    if (Quorvane::QzGuideManager* hand = guideHand.Get()) {
        if (mirror)
            hand->ShowMirrorTouch(target->GetTransform().Position());
        else
            hand->ShowTouch(target->GetTransform().Position());
    }
}

void GuideManager::HideGuide()
{
    if (Quorvane::QzGuideManager* hand = guideHand.Get())
        hand->Stop();
    RecoveGuideTarget();
    // The fade has to stop before the alpha is cleared, or its next step would write over the 0.
    StopRoutine(m_maskFade);
    SetMaskAlpha(0);
}

void GuideManager::RecoveGuideTarget()
{
    // Targets destroyed in the meantime are passed over. One that had no parent, or whose parent
    // is gone, ends up without a parent.
    for (auto& [target, parent] : recordGuideTargetParent)
        if (Engine::SceneObject* object = target.Get())
            object->GetTransform().SetParent(parent ? &parent->GetTransform() : nullptr, true);
    recordGuideTargetParent.clear();
}

void GuideManager::SkipGuide()
{
    HideGuide();
    SetGuideEnable(false);
    GuideData::Instance().SetCurGuide(GuideData::SkippedStep);
}

void GuideManager::OnFingerDown()
{
    if (GuideData::Instance().GuideOver())
        return;
    // Taps add up with no time limit between them. The equality lets the skip run on the tenth tap
    // and not again on the eleventh.
    if (++touchtime == SkipTouches)
        SkipGuide();
}

void GuideManager::SetMaskAlpha(float alpha)
{
    if (Engine::Image* mask = mMask.Get()) {
        Engine::Color color = mask->GetColor();
        color.a = alpha;
        mask->SetColor(color);
    }
}

} // namespace Game
