/*
 * Builds a step button for the spa's shelf and switches its look. Create fills the template and
 * InitInfo stores the step, from which ShowLook later derives the icon. A click changes nothing
 * here: it is reported through onCategoryClick, and the owner answers with SetSelected or
 * SetUnSelected. The finished mark is independent of the selection, and nothing here takes it off
 * again.
 */
#include "game/scenes/spa/SpaCategoryButton.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppSprite.h"

namespace Game {
namespace {

using Quorvane::WeppScrollDragButton;

const Engine::TypeRegistrar<SpaCategoryButton, Engine::Component, WeppScrollDragButton>
    s_type("SpaCategoryButton", [](Engine::TypeBuilder<SpaCategoryButton>& t) {
        Quorvane::WeppUINormalButton::DescribeButtonFields(t);
        t.Field("m_SelectBgImage", &SpaCategoryButton::m_SelectBgImage)
            .Field("m_UnSelectBgImage", &SpaCategoryButton::m_UnSelectBgImage)
            .Field("m_FinishedObj", &SpaCategoryButton::m_FinishedObj)
            .Field("m_Icon", &SpaCategoryButton::m_Icon);
    });

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active)
{
    // An unset reference is skipped, so a template can do without a background or a check mark.
    if (Engine::SceneObject* o = object.Get())
        o->SetActive(active);
}

} // namespace

SpaCategoryButton* SpaCategoryButton::Create(SpaCategory category, Engine::Transform* parent)
{
    Engine::SceneObject* object =
        Quorvane::WeppLoad::Instantiate(TemplatePath, parent, Quorvane::WeppLoad::TransStayOption::Non);
    auto* button = object ? object->GetComponent<SpaCategoryButton>() : nullptr;
    if (!button) {
        Engine::Debug::LogError(std::string("SpaCategoryButton->Create: no button in [") + TemplatePath + "]");
        // An object without the button component would otherwise stay behind under the parent and
        // take up a place there.
        if (object)
            Engine::Object::Destroy(object);
        return nullptr;
    }
    button->InitInfo(category);
    return button;
}

void SpaCategoryButton::InitInfo(SpaCategory category)
{
    m_Category = category;
    // Named after its icon ("spa_steam"), so that a player script can tap a step by name.
    const std::string sprite = SpaCategoryExtensions::GetSpriteName_Normal(category);
    // Keeps what follows the last slash: "a/b/spa_steam" gives "spa_steam". Without a slash the
    // object keeps its name.
    if (const size_t slash = sprite.rfind('/'); slash != std::string::npos)
        GetSceneObject()->SetName(sprite.substr(slash + 1));
    Engine::Image* icon = m_Icon.Get();
    if (!icon)
        return;
    Quorvane::WeppSprite::SetSprite(*icon, SpaCategoryExtensions::GetSpriteName_Normal(category), true);
    // These two icons get positions of their own; the others stay where the template puts them.
    if (category == SpaCategory::Nosestrip)
        icon->GetTransform().SetLocalPosition(NosestripIconPos);
    else if (category == SpaCategory::Concealer)
        icon->GetTransform().SetLocalPosition(ConcealerIconPos);
}

bool SpaCategoryButton::IsTouchEnabled() const { return !InSelected && WeppScrollDragButton::IsTouchEnabled(); }

void SpaCategoryButton::OnClick()
{
    WeppScrollDragButton::OnClick();
    if (onCategoryClick)
        onCategoryClick(this);
}

void SpaCategoryButton::ShowLook(bool selected)
{
    // IsTouchEnabled reads this flag, so a selected button refuses touches until another one takes
    // over.
    InSelected = selected;
    SetActive(m_UnSelectBgImage, !selected);
    SetActive(m_SelectBgImage, selected);
    if (Engine::Image* icon = m_Icon.Get()) {
        // The name is built afresh from the step, so the suffix cannot pile up: "spa_steam"
        // becomes "spa_steam_xz" and later plain again.
        std::string sprite = SpaCategoryExtensions::GetSpriteName_Normal(m_Category);
        if (selected)
            sprite += SelectedSuffix;
        Quorvane::WeppSprite::SetSprite(*icon, sprite, true);
    }
}

void SpaCategoryButton::SetSelected() { ShowLook(true); }

void SpaCategoryButton::SetUnSelected() { ShowLook(false); }

void SpaCategoryButton::SetFinished()
{
    SetActive(m_FinishedObj, true);
    isFinished = true;
}

} // namespace Game
