/*
 * Runs text entry fields and drop-down lists. In an input field, typed bytes are filtered by
 * Accepts, edited into a copy of the text and stored through SetText, which cuts to the limit,
 * refreshes the shown text and then raises the change event; leaving focus raises the end event. A
 * drop-down makes its list as child objects when first shown, rebuilds the options only after they
 * changed, and lays them out again at each opening. Clicks on an option come back through
 * DropdownItem to Select, which sets the value and closes the list.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/render/ResourceCodecs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

namespace Engine {

namespace {
const TypeRegistrar<InputField, Selectable, Component> s_field("InputField", &InputField::RegisterFields);
const TypeRegistrar<Dropdown, Selectable, Component> s_dropdown("Dropdown", &Dropdown::RegisterFields);

// Cuts to `limit` characters (not bytes), keeping UTF-8 sequences whole.
std::string CutToLimit(const std::string& text, int limit)
{
    // A limit of zero or less means no limit.
    if (limit <= 0)
        return text;
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character, so only other bytes are counted. With
        // limit 2, "aéb" is cut when 'b' would be the third character, which keeps all three bytes
        // of "aé".
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (count == limit)
                return text.substr(0, i);
            ++count;
        }
    }
    return text;
}

void PopLastCharacter(std::string& text)
{
    while (!text.empty()) {
        auto c = static_cast<unsigned char>(text.back());
        text.pop_back();
        // Continuation bytes are removed until the byte that begins the character has gone too, so
        // one backspace takes a whole UTF-8 character.
        if ((c & 0xC0) != 0x80)
            return;
    }
}
} // namespace

void InputField::RegisterFields(TypeBuilder<InputField>& t)
{
    Selectable::AddBaseFields(t);
    t.Field("text", &InputField::m_text)
        .Field("characterLimit", &InputField::m_characterLimit)
        .Field("contentType", &InputField::m_contentType)
        .Field("lineType", &InputField::m_lineType)
        .Field("readOnly", &InputField::m_readOnly)
        .Field("textComponent", &InputField::m_textComponent)
        .Field("placeholder", &InputField::m_placeholder)
        .Field("onValueChanged", &InputField::m_onValueChanged)
        .Field("onEndEdit", &InputField::m_onEndEdit);
}

void InputField::SetText(std::string text)
{
    // Cutting comes before the comparison, so typing past the limit raises no event: with limit 3,
    // "abcd" becomes "abc" again and nothing has changed.
    text = CutToLimit(text, m_characterLimit);
    if (text == m_text)
        return;
    m_text = std::move(text);
    // The display is refreshed before listeners run, so they find it in step with the new text.
    Show();
    m_onValueChanged.Invoke(m_text);
}

// Refreshes the display even when the text is the same, unlike SetText.
void InputField::SetTextWithoutNotify(std::string text)
{
    m_text = CutToLimit(text, m_characterLimit);
    Show();
}

void InputField::Show()
{
    // Only the text component gets the stars; m_text and the events carry the real characters.
    if (Text* t = m_textComponent.Get())
        t->SetText(m_contentType == ContentType::Password || m_contentType == ContentType::Pin
                       ? std::string(m_text.size(), '*')
                       : m_text);
    // Hides the placeholder through the renderer alpha, so its own colour stays as set.
    if (Graphic* p = m_placeholder.Get())
        p->SetRendererAlpha(m_text.empty() ? 1.0f : 0.0f);
}

bool InputField::Accepts(char c) const
{
    // The ctype functions need a value in the unsigned char range; a plain char may be negative
    // for bytes of 0x80 and up.
    auto u = static_cast<unsigned char>(c);
    switch (m_contentType) {
    case ContentType::IntegerNumber:
        return std::isdigit(u) || c == '-';
    case ContentType::DecimalNumber:
        return std::isdigit(u) || c == '-' || c == '.';
    case ContentType::Pin:
        return std::isdigit(u);
    case ContentType::Alphanumeric:
        // Bytes from 0x80 up belong to multi-byte UTF-8 characters and arrive one at a time, so
        // all of them must pass for such a character to stay whole.
        return std::isalnum(u) || u >= 0x80;
    default:
        return u >= 0x20 || u >= 0x80;
    }
}

void InputField::ActivateInputField()
{
    // A read-only field never gains focus here, and OnUpdateSelected ignores keys without focus.
    if (!IsInteractable() || m_readOnly)
        return;
    m_focused = true;
    if (EventSystem* system = EventSystem::Current())
        system->SetSelectedGameObject(GetSceneObject());
}

void InputField::DeactivateInputField()
{
    if (!m_focused)
        return;
    // Focus is cleared before the event, so a listener that disables or deselects the field does
    // not raise it again. The same check gives one end event per edit, though Enter, Escape,
    // submit, deselect and disable can all lead here.
    m_focused = false;
    m_onEndEdit.Invoke(m_text);
}

void InputField::Type(const std::string& typed)
{
    // Edits go into a copy, so a whole batch of input raises at most one change event.
    std::string text = m_text;
    for (char c : typed) {
        if (c == '\b') {
            PopLastCharacter(text);
        } else if (c == '\n' || c == '\r') {
            if (m_lineType == LineType::MultiLineNewline)
                text.push_back('\n');
            else {
                // The text is stored first so that the end event carries it. Input after the line
                // break is dropped: "ab" with "c", backspace, "d", Enter, "x" ends as "abd".
                SetText(text);
                DeactivateInputField();
                return;
            }
        } else if (Accepts(c)) {
            text.push_back(c);
        }
    }
    SetText(text);
}

void InputField::OnPointerClick(PointerEventData& e)
{
    if (e.button == PointerEventData::InputButton::Left)
        ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData&)
{
    if (!m_focused)
        return;
    std::string typed = Input::InputString();
    // The keys go after this frame's characters, so Backspace and Enter act on text that already
    // includes them.
    if (Input::GetKeyDown(KeyCode::Backspace))
        typed.push_back('\b');
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter))
        typed.push_back('\n');
    if (!typed.empty())
        Type(typed);
    // Focus is tested again because Type may just have ended the edit. Escape keeps what was
    // typed.
    if (m_focused && Input::GetKeyDown(KeyCode::Escape))
        DeactivateInputField();
}

void InputField::OnSubmit(BaseEventData&)
{
    if (m_focused)
        DeactivateInputField();
    else
        ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e)
{
    Selectable::OnDeselect(e);
    DeactivateInputField();
}

void InputField::OnDisable()
{
    Selectable::OnDisable();
    DeactivateInputField();
}

void Dropdown::OptionData::DescribeFields(TypeBuilder<OptionData>& t)
{
    t.Field("text", &OptionData::text).Field("image", &OptionData::image);
}

void Dropdown::RegisterFields(TypeBuilder<Dropdown>& t)
{
    Selectable::AddBaseFields(t);
    t.Field("options", &Dropdown::m_options)
        .Field("value", &Dropdown::m_value)
        .Field("onValueChanged", &Dropdown::m_onValueChanged)
        .Field("captionText", &Dropdown::m_captionText);
}

// The value is left alone; if it lies past the end of the new options, the caption is shown empty.
void Dropdown::SetOptions(std::vector<OptionData> options)
{
    m_options = std::move(options);
    OptionsChanged();
}

void Dropdown::ClearOptions()
{
    m_options.clear();
    // The value returns to 0 without raising the change event.
    m_value = 0;
    OptionsChanged();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (const auto& t : texts)
        m_options.push_back({t, nullptr});
    OptionsChanged();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options)
{
    m_options.insert(m_options.end(), options.begin(), options.end());
    OptionsChanged();
}

void Dropdown::OptionsChanged()
{
    RefreshShownValue();
    // A closed list is only marked, so several changes in a row cost one rebuild at the next
    // opening; an open one is rebuilt at once.
    m_itemsStale = true;
    if (m_expanded)
        Show();
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify)
{
    // With three options, 7 becomes 2 and -1 becomes 0. The size is cast to int before subtracting
    // and the upper bound is held at 0, so an empty list gives a valid range.
    value = std::clamp(value, 0, std::max(0, static_cast<int>(m_options.size()) - 1));
    // Picking the option already chosen raises no event.
    if (value == m_value)
        return;
    m_value = value;
    RefreshShownValue();
    MarkChosen();
    if (notify)
        m_onValueChanged.Invoke(m_value);
}

void Dropdown::RefreshShownValue()
{
    // The value is checked here because changing the options can leave it out of range.
    if (Text* caption = m_captionText.Get())
        caption->SetText(m_value >= 0 && m_value < static_cast<int>(m_options.size())
                             ? m_options[static_cast<size_t>(m_value)].text
                             : std::string());
}

void Dropdown::Show()
{
    if (!IsActiveAndEnabled())
        return;
    m_expanded = true;
    SceneObject* list = m_list.Get();
    if (!list)
        list = MakeList();
    // Items must exist before PlaceList, which positions them; the list is activated last, once it
    // is laid out.
    if (m_itemsStale)
        BuildItems(*list);
    PlaceList(*list);
    list->SetActive(true);
}

void Dropdown::Hide()
{
    m_expanded = false;
    if (SceneObject* list = m_list.Get())
        list->SetActive(false);
}

void Dropdown::Select(int index)
{
    // Hide runs even when the value did not change, so tapping the chosen option still closes the
    // list.
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData& e)
{
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable())
        return;
    if (m_expanded)
        Hide();
    else
        Show();
}

void Dropdown::OnDeselect(BaseEventData& e)
{
    Selectable::OnDeselect(e);
    Hide();
}

void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    Hide();
}

namespace {

constexpr const char* ListName = "Dropdown List";
constexpr Color ListColor{0.2f, 0.2f, 0.25f, 0.95f};
constexpr Color ItemColor{0.95f, 0.95f, 0.95f, 1};
constexpr Color ChosenColor{0.6f, 0.8f, 1, 1};
// Draws the open list over everything else on its canvas.
constexpr int ListSortingOrder = 30000;
// Option size for a drop-down without a rect of its own.
constexpr Vector2 FallbackItemSize{160, 30};

RectTransform* AddChildRect(SceneObject& parent, std::string name)
{
    SceneObject* child = SceneObject::Create(std::move(name));
    child->GetTransform().SetParent(&parent.GetTransform(), false);
    child->SetLayer(parent.Layer());
    return child->AddComponent<RectTransform>();
}

// The option's label, looking like the caption where there is one.
void AddItemLabel(SceneObject& item, const std::string& text, const Text* caption, float height)
{
    RectTransform* rect = AddChildRect(item, "Item Label");
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // The anchors stretch the label over the item, and the negative width makes it 8 units
    // narrower than the item.
    rect->SetSizeDelta({-8, 0});
    auto* label = rect->GetSceneObject()->AddComponent<Text>();
    // Pointer hits pass the label by and reach the item's background, which shares its object with
    // the click handler.
    label->SetRaycastTarget(false);
    if (caption) {
        label->SetFont(caption->GetFont());
        label->SetFontSize(caption->FontSize());
        label->SetColor(caption->GetColor());
        label->SetAlignment(caption->Alignment());
    } else {
        // Without a caption to copy, the font follows the option height: 30 gives 18.
        label->SetFontSize(static_cast<int>(height * 0.6f));
        label->SetColor(Color::Black());
        label->SetAlignment(TextAnchor::MiddleCenter);
    }
    label->SetText(text);
}

// The option objects of a list, leaving out those on their way out.
std::vector<DropdownItem*> Items(SceneObject& list)
{
    std::vector<DropdownItem*> items;
    Transform& t = list.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        SceneObject& child = t.GetChild(i)->GetSceneObject();
        // After a rebuild, old options stay children until the end of the frame; counting them
        // would place and colour two sets.
        DropdownItem* item = child.IsDestroying() ? nullptr : child.GetComponent<DropdownItem>();
        // The RectTransform is required here because PlaceList uses it without a check.
        if (item && item->Index() != DropdownItem::NoOption && child.GetComponent<RectTransform>())
            items.push_back(item);
    }
    return items;
}

} // namespace

SceneObject* Dropdown::MakeList()
{
    RectTransform* rect = AddChildRect(*GetSceneObject(), ListName);
    SceneObject* list = rect->GetSceneObject();
    // Hangs from the drop-down's bottom left corner.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 1});
    // The list gets its own canvas only below an existing one, so that its sorting order can lift
    // it above the rest.
    if (GetComponentInParent<Canvas>()) {
        auto* canvas = list->AddComponent<Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(ListSortingOrder);
    }
    list->AddComponent<Image>()->SetColor(ListColor);
    // The index is not set here as it is for options. DropdownItem ignores clicks while its index
    // is NoOption.
    list->AddComponent<DropdownItem>()->m_dropdown = this;
    m_list = list;
    return list;
}

void Dropdown::BuildItems(SceneObject& list)
{
    Transform& t = list.GetTransform();
    // Old options leave at once for finders and taps; they are freed at the end of the frame.
    for (int i = 0; i < t.ChildCount(); ++i) {
        SceneObject& old = t.GetChild(i)->GetSceneObject();
        old.SetActive(false);
        Object::Destroy(&old);
    }
    const Rect own = GetComponent<RectTransform>() ? GetComponent<RectTransform>()->GetRect() : Rect();
    // Used for the label's font size only; PlaceList sets the real item size.
    const float height = own.height > 0 ? own.height : FallbackItemSize.y;
    for (size_t i = 0; i < m_options.size(); ++i) {
        RectTransform* rect = AddChildRect(list, m_options[i].text);
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0, 1});
        SceneObject& item = *rect->GetSceneObject();
        auto* background = item.AddComponent<Image>();
        if (m_options[i].image)
            background->SetSprite(m_options[i].image);
        auto* handler = item.AddComponent<DropdownItem>();
        handler->m_dropdown = this;
        // The index links the item to its place in m_options, which is why changed options call
        // for new items.
        handler->m_index = static_cast<int>(i);
        AddItemLabel(item, m_options[i].text, m_captionText.Get(), height);
    }
    // Must be cleared before MarkChosen, which does nothing while the items are stale.
    m_itemsStale = false;
    MarkChosen();
}

void Dropdown::PlaceList(SceneObject& list)
{
    auto* ownRect = GetComponent<RectTransform>();
    const Canvas* canvas = ownRect ? GetComponentInParent<Canvas>() : nullptr;
    // Brings the layout up to date first, as the sizes and corners read below depend on it.
    if (canvas)
        Canvas::ForceUpdateCanvases();
    const Rect own = ownRect ? ownRect->GetRect() : Rect();
    Vector2 item(own.width > 0 ? own.width : FallbackItemSize.x, own.height > 0 ? own.height : FallbackItemSize.y);
    const int count = static_cast<int>(m_options.size());
    int rows = std::max(count, 1);
    float x = 0;
    // The canvas' rect in the drop-down's space: options that would run past its bottom go into
    // further columns, and the columns stay inside its width.
    if (const RectTransform* canvasRect = canvas ? canvas->RootCanvas()->GetRectTransform() : nullptr) {
        Vector3 corners[4];
        canvasRect->GetWorldCorners(corners);
        const Vector3 low = GetTransform().InverseTransformPoint(corners[0]);
        const Vector3 high = GetTransform().InverseTransformPoint(corners[2]);
        const float below = own.YMin() - std::min(low.y, high.y);
        // Minimum and maximum are taken because a mirrored drop-down can swap the corners in its
        // own space.
        const float left = std::min(low.x, high.x), right = std::max(low.x, high.x);
        // As many rows as fit below, but at least one. With 100 units below and items 30 high, 3
        // rows fit, so 8 options need 3 columns; at 160 wide they take 480, and a 400 wide canvas
        // narrows them to about 133.
        rows = std::clamp(static_cast<int>(below / item.y), 1, rows);
        const int columns = (count + rows - 1) / rows;
        if (columns * item.x > right - left && columns > 0)
            item.x = (right - left) / static_cast<float>(columns);
        const float width = static_cast<float>(columns) * item.x;
        // Slides the list left when it would cross the right side, but not past the left one. The
        // result is relative to the drop-down's own left edge: with that at -80, a width of 320
        // and a right side at 200, x is -40.
        x = std::max(left, std::min(own.XMin(), right - width)) - own.XMin();
    }
    // Without a canvas, rows is still the full count and everything goes into one column.
    const int columns = count > 0 ? (count + rows - 1) / rows : 0;
    auto* rect = list.GetComponent<RectTransform>();
    rect->SetAnchoredPosition({x, 0});
    rect->SetSizeDelta({static_cast<float>(columns) * item.x, static_cast<float>(std::min(count, rows)) * item.y});
    for (DropdownItem* option : Items(list)) {
        auto* itemRect = option->GetComponent<RectTransform>();
        // Options fill a column downwards before the next one starts: with 3 rows, option 4 sits
        // in column 1, row 1. The y offset is negative because items hang from the list's top left
        // corner.
        const int i = option->Index();
        // A thin gap shows the list's background between options.
        itemRect->SetAnchoredPosition(
            {static_cast<float>(i / rows) * item.x + 1, -static_cast<float>(i % rows) * item.y - 1});
        itemRect->SetSizeDelta({item.x - 2, item.y - 2});
    }
}

void Dropdown::MarkChosen()
{
    SceneObject* list = m_list.Get();
    // Stale items carry indices into the earlier options; BuildItems calls this again when the new
    // ones are ready.
    if (!list || m_itemsStale)
        return;
    for (DropdownItem* option : Items(*list))
        if (auto* background = option->GetComponent<Image>())
            background->SetColor(option->Index() == m_value ? ChosenColor : ItemColor);
}

void DropdownItem::OnPointerClick(PointerEventData& e)
{
    Dropdown* dropdown = m_dropdown.Get();
    // The owner is looked up at each click, and nothing happens if it is gone or not interactable,
    // even while the list is open.
    if (e.button != PointerEventData::InputButton::Left || !dropdown || m_index == NoOption ||
        !dropdown->IsInteractable())
        return;
    dropdown->Select(m_index);
}

} // namespace Engine
