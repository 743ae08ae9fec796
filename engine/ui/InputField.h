#pragma once

// A text entry: a tap focuses it; while focused, typed text is added (up to the character
// limit; backspace removes the last character), Return ends the edit (single-line fields), and
// so does a press elsewhere. The end-edit event carries the final text. The text component
// shows the text, the placeholder shows while it is empty.

#include "engine/render/ResourceCodecs.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <string>

namespace Engine {

class InputField final : public Selectable,
                         public IPointerClickHandler,
                         public IUpdateSelectedHandler,
                         public ISubmitHandler {
public:
    // Numbered as game code stores them.
    enum class ContentType : int {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8
    };
    enum class LineType : int { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    const std::string& GetText() const { return m_text; }
    // Sets the text (cut to the limit) and sends the value-changed event when it changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int CharacterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit) { m_characterLimit = limit < 0 ? 0 : limit; }
    ContentType GetContentType() const { return m_contentType; }
    void SetContentType(ContentType type) { m_contentType = type; }
    LineType GetLineType() const { return m_lineType; }
    void SetLineType(LineType type) { m_lineType = type; }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool value) { m_readOnly = value; }
    Text* TextComponent() const { return m_textComponent.Get(); }
    void SetTextComponent(Text* text) { m_textComponent = text; }
    Graphic* Placeholder() const { return m_placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder) { m_placeholder = placeholder; }
    bool IsFocused() const { return m_focused; }

    UIEvent<const std::string&>& OnValueChanged() { return m_onValueChanged; }
    UIEvent<const std::string&>& OnEndEdit() { return m_onEndEdit; }

    void ActivateInputField();
    // Ends the edit: sends the end-edit event once.
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnUpdateSelected(BaseEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

    static void RegisterFields(TypeBuilder<InputField>& t);

protected:
    void OnEnable() override { Show(); }
    void OnDisable() override;

private:
    void Type(const std::string& typed);
    bool Accepts(char c) const;
    void Show();

    std::string m_text;
    int m_characterLimit = 0;
    ContentType m_contentType = ContentType::Standard;
    LineType m_lineType = LineType::SingleLine;
    bool m_readOnly = false;
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
    bool m_focused = false;
    UIEvent<const std::string&> m_onValueChanged;
    UIEvent<const std::string&> m_onEndEdit;
};

// A drop-down choice: a list of options, the chosen index and its caption, and a value-changed
// event. A tap opens its list, a child object "Dropdown List" drawn over the rest of its canvas
// with one child per option, named by the option's text; a tap on an option chooses it and
// closes the list, and so does a tap on the drop-down again or a press elsewhere. A list that
// would run past the bottom of the canvas lays its options out in columns. The list is made on
// the first expand and rebuilt when the options change; Show/Hide also work without a canvas.
class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
        static void DescribeFields(TypeBuilder<OptionData>& t);
    };

    const std::vector<OptionData>& Options() const { return m_options; }
    void SetOptions(std::vector<OptionData> options);
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    int Value() const { return m_value; }
    // Clamped to the options; sends the event when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    UIEvent<int>& OnValueChanged() { return m_onValueChanged; }
    Text* CaptionText() const { return m_captionText.Get(); }
    void SetCaptionText(Text* text) { m_captionText = text; }
    void RefreshShownValue();
    bool IsExpanded() const { return m_expanded; }
    // Opens the list (not while the drop-down is disabled or inactive).
    void Show();
    void Hide();
    // Chooses an option as a tap on it would, and closes the list.
    void Select(int index);
    // The list object once it has been opened; null before.
    SceneObject* ListObject() const { return m_list.Get(); }

    void OnPointerClick(PointerEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

    static void RegisterFields(TypeBuilder<Dropdown>& t);

protected:
    void OnEnable() override { RefreshShownValue(); }
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    void OptionsChanged();
    SceneObject* MakeList();
    void BuildItems(SceneObject& list);
    void PlaceList(SceneObject& list);
    void MarkChosen();

    std::vector<OptionData> m_options;
    int m_value = 0;
    UIEvent<int> m_onValueChanged;
    Ref<Text> m_captionText;
    bool m_expanded = false;
    Ref<SceneObject> m_list;
    bool m_itemsStale = true;
};

// One option in an open drop-down's list: a tap on it chooses the option. The list's own
// background carries one with no option, so a tap between options stays on the list.
class DropdownItem final : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    static constexpr int NoOption = -1;

    int Index() const { return m_index; }

    // Taking the press keeps it from reaching the drop-down, which would close the list.
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerClick(PointerEventData& e) override;

private:
    friend class Dropdown;
    Ref<Dropdown> m_dropdown;
    int m_index = NoOption;
};

} // namespace Engine
