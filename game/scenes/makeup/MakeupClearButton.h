#pragma once

// The button that clears the make-up of one category: for a painted category it names the face
// area to clean and asks the make-up control to clear the category; for a worn one it asks for the
// dress item to be taken off. It sends nothing meaningful before SetData.

#include "engine/scene/Transform.h"
#include "game/scenes/makeup/MakeupClearTags.h"
#include "platform/ioc/Signal.h"
#include "studio/characters/WeppMakeupData.h"
#include "studio/ui/WeppUINormalButton.h"

#include <memory>

namespace Game {

// A worn category's item is to be taken off.
class MakeupCleanDressItemSignal : public Platform::Ioc::Signal<Quorvane::WeppMakeupCategory> {};

class MakeupClearButton : public Quorvane::WeppUINormalButton {
public:
    static constexpr const char* TemplatePath = "prefabs/makeup_item_clear";

    // From the template under the parent, or a fresh object with the button when it is missing.
    static MakeupClearButton* CreateClearButton(Engine::Transform* parent);

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void SetData(Quorvane::WeppMakeupCategory category);
    void InitTag(Quorvane::WeppMakeupCategory category) { m_ClearTag = GetClearTag(category); }
    void OnClick() override;

    std::shared_ptr<MakeupCleanItemSignal> _cleanItemSignal;
    std::shared_ptr<MakeupCleanDressItemSignal> _cleanDressItemSignal;
    std::shared_ptr<Quorvane::MakeupClearSignal> makeupClearSignal;
    Quorvane::WeppMakeupCategory CurCategory = Quorvane::WeppMakeupCategory::None;
    MakeupClearTag m_ClearTag = MakeupClearTag::Mouth;
    // The make-up scene's manager, for the scene's use.
    Engine::Ref<Engine::Component> manager;
};

} // namespace Game
