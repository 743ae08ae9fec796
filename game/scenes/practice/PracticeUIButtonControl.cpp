/*
 * Keeps the practice panel's line-up of action buttons and spawns the bubbles a tapped one sets
 * off. Init resets the slots and fills the line-up; HideActionBtn takes a button out and starts
 * GenerateNewBubble; SetActionBtnEnable clears the burst and fills the gap with a different button
 * when one fits. The shown buttons, their types, the free slots and the slots in use are separate
 * lists that have to be kept in step. isGenerateBubble is raised while bubbles are being spawned,
 * and the scene reads it to time taps and the refill.
 */
#include "game/scenes/practice/PracticeUIButtonControl.h"

#include "engine/core/Debug.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/model/cupid/CupidLevelConfigs.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/practice/ActionPlayAnimationButton.h"
#include "game/scenes/practice/SmallBubbleButton.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppLoad.h"

#include <algorithm>
#include <cmath>

namespace Game {
namespace {

using Control = PracticeUIButtonControl;

const Engine::TypeRegistrar<Control, Engine::Component, Vostrel::GameView>
    s_type("PracticeUIButtonControl", [](Engine::TypeBuilder<Control>& t) {
        t.Field("ParentMiniBubble", &Control::ParentMiniBubble).Field("handTip", &Control::handTip);
    });

constexpr const char* LogPrefix = "PracticeUIButtonControl: ";

// The images of the spot object's children (its own image is not a spot).
std::vector<Engine::Ref<Engine::Image>> Spots(Engine::SceneObject* parent)
{
    std::vector<Engine::Ref<Engine::Image>> spots;
    if (!parent)
        return spots;
    for (Engine::Image* image : parent->GetComponentsInChildren<Engine::Image>())
        if (image->GetSceneObject() != parent)
            spots.emplace_back(image);
    return spots;
}

} // namespace

void Control::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(gameRecordStateModel);
}

void Control::Init()
{
    // The order matters: hiding cancels tweens and zeroes scales, so it must precede FillLineUp,
    // whose Show calls start new tweens. Full slots and empty lists let Init run again from the
    // beginning.
    InitPositon();
    m_ActionBtns.clear();
    for (ActionPlayAnimationButton* button : GetSceneObject()->GetComponentsInChildren<ActionPlayAnimationButton>())
        m_ActionBtns.emplace_back(button);
    HideAllActionBtn();
    m_CanShowActionBtns.clear();
    m_TypesList.clear();
    FillLineUp(nullptr);
}

void Control::InitPositon()
{
    unusePostion.assign(Slots.begin(), Slots.end());
    m_placedSlots.clear();
}

void Control::HideAllActionBtn()
{
    // A pop or bob still running from an earlier line-up would bring the button back.
    for (const auto& button : m_ActionBtns)
        if (button) {
            Platform::Tween::CancelAll(button->GetSceneObject());
            button->GetTransform().SetLocalScale({0, 0, 0});
        }
}

bool Control::InLineUp(ActionType type) const
{
    return std::find(m_TypesList.begin(), m_TypesList.end(), type) != m_TypesList.end();
}

void Control::FillLineUp(const ActionPlayAnimationButton* except)
{
    const auto fits = [&](const Engine::Ref<ActionPlayAnimationButton>& button) {
        return button && button.Get() != except && !InLineUp(button->GymType());
    };
    while (m_TypesList.size() < LineUpSize) {
        // Without this test the picking below would loop forever once no button fits. It also
        // covers an empty list, where there is nothing to draw from.
        if (std::none_of(m_ActionBtns.begin(), m_ActionBtns.end(), fits)) {
            Engine::Debug::LogWarning(std::string(LogPrefix) + "only " + std::to_string(m_TypesList.size()) +
                                      " different actions to show");
            return;
        }
        // Random picks until one fits, as a player sees it: every fitting button is as likely.
        const auto& button = m_ActionBtns[static_cast<size_t>(m_random.Next(static_cast<int>(m_ActionBtns.size())))];
        if (!fits(button))
            continue;
        m_CanShowActionBtns.push_back(button);
        m_TypesList.push_back(button->GymType());
        // The slot comes first, because Show reads the position for mirroring and bobbing.
        SetBubblePostion(*button);
        button->Show();
    }
}

void Control::SetBubblePostion(ActionPlayAnimationButton& button)
{
    if (unusePostion.empty()) {
        Engine::Debug::LogError(std::string(LogPrefix) + "no free slot; the button stays where it is");
        return;
    }
    const auto index = static_cast<size_t>(m_random.Next(static_cast<int>(unusePostion.size())));
    button.GetTransform().SetLocalPosition(unusePostion[index]);
    std::erase_if(m_placedSlots, [&button](const auto& placed) { return placed.first == &button; });
    m_placedSlots.emplace_back(&button, unusePostion[index]);
    unusePostion.erase(unusePostion.begin() + static_cast<std::ptrdiff_t>(index));
}

void Control::HideActionBtn(ActionPlayAnimationButton* button)
{
    if (!button)
        return;
    button->Hide();
    // The type stays in m_TypesList until ShowActionBtns: after a tap on Hoop in a line-up of
    // Dumbbell, Hoop and Bicycle, two buttons but three types are listed.
    std::erase_if(m_CanShowActionBtns, [button](const auto& shown) { return shown.Get() == button; });
    removeButton = button;
    // A burst that still spawns ends here; its bubbles stay listed so SetActionBtnEnable clears them.
    if (m_generateRoutine.IsValid() && !m_generateRoutine.IsDone())
        StopRoutine(m_generateRoutine);
    m_generateRoutine = StartRoutine(GenerateNewBubble(button->m_NormalIcon));
}

void Control::SetActionBtnStatus(ActionPlayAnimationButton* button)
{
    for (const auto& shown : m_CanShowActionBtns)
        if (shown)
            shown->SetButtonEnable(shown.Get() == button);
}

void Control::SetActionBtnEnable()
{
    DestoryAllSmallBubble();
    if (removeButton)
        ShowActionBtns();
    for (const auto& shown : m_CanShowActionBtns)
        if (shown)
            shown->SetButtonEnable(true);
}

void Control::ShowActionBtns()
{
    // The caller has checked removeButton, so it is used here without a test.
    ActionPlayAnimationButton* removed = removeButton.Get();
    std::erase_if(m_CanShowActionBtns, [removed](const auto& shown) { return shown.Get() == removed; });
    std::erase(m_TypesList, removed->GymType());
    // The leaving button's slot is given back after the filling, so its replacement cannot land in
    // it: three free slots become two, then three again.
    FillLineUp(removed);
    const auto placed = std::find_if(m_placedSlots.begin(), m_placedSlots.end(),
                                     [removed](const auto& entry) { return entry.first == removed; });
    // A button shown when no slot was free has no entry, and gives back its current position
    // instead.
    if (placed == m_placedSlots.end()) {
        unusePostion.push_back(removed->GetTransform().LocalPosition());
        return;
    }
    unusePostion.push_back(placed->second);
    m_placedSlots.erase(placed);
}

void Control::DestoryAllSmallBubble()
{
    // A stopped routine never reaches the line that lowers the flag, so it is lowered here.
    isGenerateBubble = false;
    if (m_generateRoutine.IsValid() && !m_generateRoutine.IsDone())
        StopRoutine(m_generateRoutine);
    for (const auto& bubble : smallBubbleList)
        if (bubble)
            Engine::Object::Destroy(bubble->GetSceneObject());
    smallBubbleList.clear();
}

void Control::OnSmallBubbleClick(bool /*clicked*/)
{
    if (handTip)
        handTip->SetActive(false);
}

int Control::CupidLevel() const
{
    if (gameRecordStateModel)
        return gameRecordStateModel->CupidLevel();
    Engine::Debug::LogWarning(std::string(LogPrefix) + "no game record; bubbles are worth level 1's share");
    return 1;
}

SmallBubbleButton* Control::SpawnBubble()
{
    Engine::SceneObject* object =
        Quorvane::WeppLoad::Instantiate(BubbleTemplate, &GetTransform(), Quorvane::WeppLoad::TransStayOption::Local);
    SmallBubbleButton* bubble = object ? object->GetComponent<SmallBubbleButton>() : nullptr;
    if (!bubble) {
        Engine::Debug::LogError(std::string(LogPrefix) + "the template \"" + BubbleTemplate +
                                "\" is missing or has no SmallBubbleButton; the burst ends");
        // An object without the component is destroyed, so a failed spawn leaves nothing behind on
        // the panel.
        if (object)
            Engine::Object::Destroy(object);
        return nullptr;
    }
    object->GetTransform().SetLocalScale({0, 0, 0});
    const float size = Engine::Random::Range(1.0f, 1.4f);
    Platform::Tween::Scale(object, {size, size, size}, SpawnScaleTime);
    Quorvane::WeppAudio::PlaySound(BubbleSound);
    // The handler holds a reference instead of a bare pointer, so a click after the panel is gone
    // does nothing.
    Engine::Ref<Control> self(this);
    bubble->OnButtonClick.Subscribe([self](bool clicked) {
        if (Control* control = self.Get())
            control->OnSmallBubbleClick(clicked);
    });
    return bubble;
}

Engine::Routine Control::GenerateNewBubble(std::shared_ptr<Engine::Sprite> icon)
{
    isGenerateBubble = true;
    // The list belongs to this burst; a spot is used at most once, and the next burst starts with
    // all of them again.
    std::vector<Engine::Ref<Engine::Image>> spots = Spots(ParentMiniBubble.Get());
    int spawned = 0;
    while (isGenerateBubble) {
        SmallBubbleButton* bubble = SpawnBubble();
        if (!bubble) {
            // Lowering the flag lets the scene's wait for the burst come to an end even though
            // bubbles are missing.
            isGenerateBubble = false;
            break;
        }
        Engine::Transform& placed = bubble->GetTransform();
        std::erase_if(spots, [](const auto& spot) { return !spot; });
        if (!spots.empty()) {
            const auto index = static_cast<size_t>(m_random.Next(static_cast<int>(spots.size())));
            placed.SetLocalPosition(spots[index]->GetTransform().LocalPosition());
            spots.erase(spots.begin() + static_cast<std::ptrdiff_t>(index));
            // The key is recorded even if there is no hand to show, so the hint is tried once per
            // saved game. A burst that begins with no spots does not reach this and leaves the
            // hint for a later one.
            if (spawned == 0 && gameRecordStateModel && !gameRecordStateModel->HasKey(BubbleTipKey)) {
                gameRecordStateModel->SetData(BubbleTipKey, 1);
                if (handTip) {
                    handTip->GetTransform().SetPosition(placed.Position());
                    handTip->SetActive(true);
                }
            }
        } else {
            const int x = m_random.Next(-350, 350);
            const int y = m_random.Next(-250, 250);
            placed.SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0});
        }
        smallBubbleList.emplace_back(bubble);
        ++spawned;
        const int level = CupidLevel();
        bubble->initButton(icon, static_cast<int>(CupidLevelConfig::GetClickerTaskRate(level)));
        // With a count of 5 the fifth bubble appears after four waits, 0.8 s in, and the flag
        // falls before the last wait. Since the test follows the spawn, a count of 0 still gives
        // one bubble.
        if (spawned >= CupidLevelConfig::GetClickerTaskCount(level))
            isGenerateBubble = false;
        co_yield Engine::WaitForSeconds{SpawnInterval};
    }
}

} // namespace Game
