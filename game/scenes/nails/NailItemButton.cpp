/*
 * Runs the item buttons of the nail lists, from creation and lock state to clicks, drags and
 * putting the item on the hand. Make builds a button from its template and InitInfo stores the
 * data before Init reads it; SetControl then hands over the guide and nail control, without which
 * nothing is applied. An open item's click goes out as a signal with category and texture index,
 * and every listening button of that category updates its own selection from it. ClickAndApply
 * adds the kind's own Apply, which changes the nails.
 */
#include "game/scenes/nails/NailItemButton.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/missions/GameMissionSignals.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/nails/NailGuideControl.h"
#include "game/scenes/nails/QzNailControl.h"
#include "game/shell/GameButtonStateControl.h"
#include "studio/characters/WeppMakeupSceneModule.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppSprite.h"
#include "studio/resources/WeppDressState.h"

namespace Game {
namespace {

using Quorvane::WeppScrollDragButton;

template <class T> using KindRegistrar = Engine::TypeRegistrar<T, Engine::Component, NailItemButton>;

const Engine::TypeRegistrar<NailItemButton, Engine::Component, WeppScrollDragButton>
    s_item("NailItemButton", NailItemButton::DescribeItemFields<NailItemButton>);
const KindRegistrar<NailShapeButton> s_shape("NailShapeButton", NailItemButton::DescribeItemFields<NailShapeButton>);
const KindRegistrar<NailPatternButton> s_pattern("NailPatternButton",
                                                 NailItemButton::DescribeItemFields<NailPatternButton>);
const KindRegistrar<NailRhinestoneButton> s_rhinestone("NailRhinestoneButton",
                                                       NailItemButton::DescribeItemFields<NailRhinestoneButton>);
const KindRegistrar<NailRingButton> s_ring("NailRingButton", NailItemButton::DescribeItemFields<NailRingButton>);
const KindRegistrar<NailAccessoryButton> s_accessory("NailAccessoryButton",
                                                     NailItemButton::DescribeItemFields<NailAccessoryButton>);
// Polish is the one kind with a field beyond the shared ones, so it describes those first and then
// adds its own.
const KindRegistrar<NailPolishButton> s_polish("NailPolishButton", [](Engine::TypeBuilder<NailPolishButton>& t) {
    NailItemButton::DescribeItemFields(t);
    t.Field("m_Tool", &NailPolishButton::m_Tool);
});

constexpr int FingerCount = 5;

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active)
{
    if (Engine::SceneObject* o = object.Get())
        o->SetActive(active);
}

void ShowSprite(const Engine::Ref<Engine::Image>& image, const std::string& path)
{
    if (Engine::Image* i = image.Get())
        Quorvane::WeppSprite::SetSprite(*i, path, false);
}

NailItemButton* Make(const std::string& path, const NailItemData& data, Engine::Transform* parent)
{
    Engine::SceneObject* object =
        Quorvane::WeppLoad::Instantiate(path, parent, Quorvane::WeppLoad::TransStayOption::Non);
    if (!object) {
        Engine::Debug::LogError("NailItemButton->Create: no template [" + path + "]");
        return nullptr;
    }
    auto* button = object->GetComponent<NailItemButton>();
    // The instance already exists in the scene here, so it has to be destroyed before giving up.
    if (!button) {
        Engine::Debug::LogError("NailItemButton->Create: [" + path + "] has no NailItemButton");
        Engine::Object::Destroy(object);
        return nullptr;
    }
    button->InitInfo(data);
    return button;
}

} // namespace

NailItemButton* NailItemButton::Create(const NailItemData& data, Engine::Transform* parent)
{
    return Make(NailCategoryExtensions::GetItemButtonTemplateName(data.category), data, parent);
}

NailItemButton* NailItemButton::CreateClearButton(const NailItemData& data, Engine::Transform* parent)
{
    return Make(ClearTemplatePath, data, parent);
}

void NailItemButton::DeclareInjections(Platform::Ioc::Injections& in)
{
    // The base declares its own injections, so leaving this call out would drop them; the same
    // chain is why the clear button can use the click signal declared here.
    WeppScrollDragButton::DeclareInjections(in);
    in(recordStateModel)(StateModel)(ItemClickSignal)(nailItemClickSingal)(hidMissionPopupSignal)(nailShapeMoveSetSignal)(globalData);
}

void NailItemButton::AddListeners()
{
    WeppScrollDragButton::AddListeners();
    // The callback captures this button, so the connection is kept and cut in RemoveListeners.
    if (nailItemClickSingal)
        m_nailClickConnection = nailItemClickSingal->AddListener(
            *this, [this](int32_t category, int index) { NailItemClick(category, index); });
}

void NailItemButton::RemoveListeners()
{
    m_nailClickConnection.Disconnect();
    WeppScrollDragButton::RemoveListeners();
}

void NailItemButton::Prepare(const NailItemData& data) { m_Data = data; }

void NailItemButton::InitInfo(const NailItemData& data)
{
    Prepare(data);
    Init();
}

// The collider control is taken from the nail control, so both change together and a null nail
// control clears both.
void NailItemButton::SetControl(NailGuideControl* guide, INailRole* character, QzNailControl* nailControl)
{
    m_GuideContorl = guide;
    m_Character = character;
    m_NailControl = nailControl;
    m_ColliderControl = nailControl ? nailControl->ColliderControl() : nullptr;
}

void NailItemButton::Init()
{
    InitButtonState();
    m_EnableMove = false;
}

void NailItemButton::InitButtonState()
{
    m_ButtonState = GetSceneObject()->GetComponentInChildren<GameButtonStateControl>(true);
    // The lock type is looked up by item id, so the data has to be stored by now; without data the
    // control gets lockData as it stands.
    if (m_Data) {
        lockData = {};
        lockData.itemId = m_Data->key;
        lockData.price = 0;
        lockData.lockType = CupidLevelControl::GetInstance().GetItemLockType(m_Data->id);
    }
    if (GameButtonStateControl* control = m_ButtonState.Get()) {
        control->InitState(lockData, StateModel);
        // Once the lock is released the click is repeated, and this time it passes the lock check.
        // The call is virtual, so a subclass's own click runs.
        control->OnReleased = [this] { OnClick(); };
    }
    RefreshNewFlag();
}

void NailItemButton::RefreshNewFlag() { SetActive(m_newFlag, m_Data && m_Data->HasNewItem()); }

// Answers from the mark's active state, not from the data, so a button without a mark object is
// never new.
bool NailItemButton::IsNewItem() const { return m_newFlag && m_newFlag->ActiveSelf(); }

void NailItemButton::ReportClick()
{
    // The item leaves the new list before the mark is refreshed and before the signal goes out,
    // because category tabs refresh their own marks on that signal and would otherwise still count
    // this item.
    if (m_Data)
        CupidLevelControl::GetInstance().RemoveNewItemList(m_Data->id);
    RefreshNewFlag();
    if (ItemClickSignal)
        ItemClickSignal->Dispatch(m_Data ? m_Data->id : std::string());
    if (hidMissionPopupSignal)
        hidMissionPopupSignal->Dispatch();
}

// A click on a locked item is still reported and clears its new mark; only the selection signal,
// the finished callback and the sound need an open item with data.
void NailItemButton::OnClick()
{
    WeppScrollDragButton::OnClick();
    ReportClick();
    GameButtonStateControl* control = m_ButtonState.Get();
    if (!control || control->IsLocked() || !m_Data)
        return;
    if (nailItemClickSingal)
        nailItemClickSingal->Dispatch(static_cast<int32_t>(m_Data->category), m_Data->texture_index);
    onItemFinished(this);
    Quorvane::WeppAudio::PlaySound(WeppAudioID::Button_Click_03);
}

void NailItemButton::ClickAndApply()
{
    // The qualified name runs the shared click even where a subclass overrides OnClick.
    NailItemButton::OnClick();
    if (GameButtonStateControl* control = m_ButtonState.Get(); control && control->IsLocked()) {
        // Starts the unlocking and stops here. The item is applied only by a later click, such as
        // the one the release callback makes.
        control->Work();
        return;
    }
    if (!m_Data)
        return;
    // The Apply methods of shape, ring and accessory read the data unchecked and rely on the test
    // above.
    Apply();
    if (nailShapeMoveSetSignal)
        nailShapeMoveSetSignal->Dispatch(m_Data->id);
}

// Finger numbers are 1 to 5 and -1 means none is chosen, which is also assumed without a record
// model. So a chosen 3 gives {3}, and -1 gives {1, 2, 3, 4, 5}.
std::vector<int> NailItemButton::FingerOrAll() const
{
    const int chosen = recordStateModel ? recordStateModel->CurSelectFinger() : -1;
    if (chosen != -1)
        return {chosen};
    std::vector<int> all;
    for (int finger = 1; finger <= FingerCount; ++finger)
        all.push_back(finger);
    return all;
}

void NailItemButton::OnQzDragStart(Engine::PointerEventData& e)
{
    WeppScrollDragButton::OnQzDragStart(e);
    ReportClick();
    OnItemDragStart();
}

void NailItemButton::OnItemDragStart()
{
    // Stop hides every circle, so it has to come before ShowGuide below or it would hide the ones
    // just shown.
    if (m_GuideContorl)
        m_GuideContorl->Stop();
    // Cleared at the start so that OnQzDragEnd reports a finished item only if this very drag used
    // it.
    m_IsUsed = false;
    if (!m_Data)
        return;
    // The bracelet and categories above 6 get guide circles during the drag; the others announce
    // work through onItemWork instead.
    if (m_Data->category == NailCategory::Bracelets || static_cast<int>(m_Data->category) > 6) {
        if (m_GuideContorl)
            m_GuideContorl->ShowGuide(m_Data->category);
    } else {
        onItemWork(m_Data->category, true);
    }
}

void NailItemButton::OnQzDragMove(Engine::PointerEventData& e)
{
    WeppScrollDragButton::OnQzDragMove(e);
    if (CurMoveType == m_DefaultDragType)
        OnItemDragMove();
}

void NailItemButton::OnQzDragEnd(Engine::PointerEventData& e)
{
    WeppScrollDragButton::OnQzDragEnd(e);
    if (m_Data && m_GuideContorl)
        m_GuideContorl->HideGuide(m_Data->category);
    if (m_IsUsed)
        onItemFinished(this);
    if (m_Data) {
        const int category = static_cast<int>(m_Data->category);
        // Closes the onItemWork(true) sent at the start of the drag, so for categories 0 to 6 this
        // test has to match the one in OnItemDragStart.
        if (category >= 0 && category <= 6 && m_Data->category != NailCategory::Bracelets)
            onItemWork(m_Data->category, false);
    }
    if (Engine::SceneObject* dragged = DragObject())
        dragged->GetTransform().SetLocalScale(Engine::Vector3(1, 1, 1));
    OnItemDragEnd();
}

// Makes the buttons of a category exclusive: for index 3, the button with texture index 3 becomes
// selected and its siblings unselected, while other categories ignore the signal. The clicked
// button is selected here too, not in OnClick. Without a selection background the selected flag
// stays unchanged.
void NailItemButton::NailItemClick(int32_t category, int textureIndex)
{
    if (!m_Data || category != static_cast<int32_t>(m_Data->category))
        return;
    Engine::SceneObject* selected = selectBg.Get();
    if (!selected)
        return;
    m_Selected = textureIndex == m_Data->texture_index;
    selected->SetActive(m_Selected);
    SetActive(unSelectBg, !m_Selected);
}

void NailItemButton::InitWithIcon()
{
    NailItemButton::Init();
    ShowSprite(m_Icon, m_Data ? m_Data->GetIconPath() : std::string());
}

// Takes the setter as a member pointer so that polish, pattern and rhinestone share one loop;
// SetShape has a third argument and needs its own.
void NailItemButton::ApplyToFingers(void (QzNailControl::*apply)(int, int))
{
    if (m_NailControl && m_Data)
        for (int finger : FingerOrAll())
            (m_NailControl->*apply)(finger, m_Data->texture_index);
}

void NailShapeButton::Apply()
{
    if (m_NailControl)
        for (int finger : FingerOrAll())
            m_NailControl->SetShape(finger, m_Data->texture_index, true);
}

void NailPolishButton::Init()
{
    InitWithIcon();
    ShowSprite(m_Tool, m_Data ? m_Data->GetToolPath() : std::string());
    // Drags stay on: like every item, a polish is never pulled out of the list, so a drag on it
    // scrolls the list, which holds more polishes than fit on the screen.
    m_EnableMove = false;
}

void NailPolishButton::Apply() { ApplyToFingers(&QzNailControl::Setpolish); }

void NailPatternButton::Apply() { ApplyToFingers(&QzNailControl::SetPattern); }

void NailRhinestoneButton::Apply() { ApplyToFingers(&QzNailControl::SetRhinestone); }

void NailRingButton::Apply()
{
    if (!m_NailControl)
        return;
    // The category allows one ring at a time, so all five fingers are cleared first, whatever
    // finger is chosen.
    for (int finger = 1; finger <= FingerCount; ++finger)
        m_NailControl->RemoveRing(finger);
    // Draws from fingers 2 to 5, never 1, and repeats until the result differs from the last one.
    // With 3 remembered, a draw of 3 is rejected and a draw of 5 is taken and remembered. Four
    // candidates remain in the range, so another finger can always come up.
    int finger = Engine::Random::Range(2, FingerCount + 1);
    while (finger == random)
        finger = Engine::Random::Range(2, FingerCount + 1);
    random = finger;
    m_NailControl->SetRing(finger, m_Data->texture_index);
}

void NailAccessoryButton::Apply()
{
    if (m_NailControl)
        m_NailControl->SetAccessory(0, m_Data->texture_index);
}

} // namespace Game
