#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/render/ResourceCodecs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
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
    if (limit <= 0)
        return text;
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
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
    text = CutToLimit(text, m_characterLimit);
    if (text == m_text)
        return;
    m_text = std::move(text);
    Show();
    m_onValueChanged.Invoke(m_text);
}

void InputField::SetTextWithoutNotify(std::string text)
{
    m_text = CutToLimit(text, m_characterLimit);
    Show();
}

void InputField::Show()
{
    if (Text* t = m_textComponent.Get())
        t->SetText(m_contentType == ContentType::Password || m_contentType == ContentType::Pin
                       ? std::string(m_text.size(), '*')
                       : m_text);
    if (Graphic* p = m_placeholder.Get())
        p->SetRendererAlpha(m_text.empty() ? 1.0f : 0.0f);
}

bool InputField::Accepts(char c) const
{
    auto u = static_cast<unsigned char>(c);
    switch (m_contentType) {
    case ContentType::IntegerNumber:
        return std::isdigit(u) || c == '-';
    case ContentType::DecimalNumber:
        return std::isdigit(u) || c == '-' || c == '.';
    case ContentType::Pin:
        return std::isdigit(u);
    case ContentType::Alphanumeric:
        return std::isalnum(u) || u >= 0x80;
    default:
        return u >= 0x20 || u >= 0x80;
    }
}

void InputField::ActivateInputField()
{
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
    m_focused = false;
    m_onEndEdit.Invoke(m_text);
}

void InputField::Type(const std::string& typed)
{
    std::string text = m_text;
    for (char c : typed) {
        if (c == '\b') {
            PopLastCharacter(text);
        } else if (c == '\n' || c == '\r') {
            if (m_lineType == LineType::MultiLineNewline)
                text.push_back('\n');
            else {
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
    if (Input::GetKeyDown(KeyCode::Backspace))
        typed.push_back('\b');
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter))
        typed.push_back('\n');
    if (!typed.empty())
        Type(typed);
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

void Dropdown::SetOptions(std::vector<OptionData> options)
{
    m_options = std::move(options);
    RefreshShownValue();
}

void Dropdown::ClearOptions()
{
    m_options.clear();
    m_value = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (const auto& t : texts)
        m_options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options)
{
    m_options.insert(m_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify)
{
    value = std::clamp(value, 0, std::max(0, static_cast<int>(m_options.size()) - 1));
    if (value == m_value)
        return;
    m_value = value;
    RefreshShownValue();
    if (notify)
        m_onValueChanged.Invoke(m_value);
}

void Dropdown::RefreshShownValue()
{
    if (Text* caption = m_captionText.Get())
        caption->SetText(m_value >= 0 && m_value < static_cast<int>(m_options.size())
                             ? m_options[static_cast<size_t>(m_value)].text
                             : std::string());
}

void Dropdown::Select(int index)
{
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData& e)
{
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable())
        return;
    m_expanded = !m_expanded;
}

} // namespace Engine
