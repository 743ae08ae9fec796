#pragma once

// A step button on the spa's shelf: the step's icon over a selected or an unselected background
// (the selected icon is the normal sprite name with "_xz"). A selected button takes no touches.

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/model/spa/SpaCategory.h"
#include "studio/ui/WeppScrollDragButton.h"

#include <functional>

namespace Engine {
class Image;
class SceneObject;
class Transform;
} // namespace Engine

namespace Game {

class SpaCategoryButton : public Quorvane::WeppScrollDragButton {
public:
    static constexpr const char* TemplatePath = "spa_category";
    static constexpr const char* SelectedSuffix = "_xz";
    static constexpr Engine::Vector3 NosestripIconPos{-14, -5.3f, 0};
    static constexpr Engine::Vector3 ConcealerIconPos{-17, -7, 0};

    // The button from its template under the parent, set up for the step; null, with an error,
    // when the template is missing or holds no button.
    static SpaCategoryButton* Create(SpaCategory category, Engine::Transform* parent);

    // Shelf buttons scroll the shelf; they are never pulled out of it.
    SpaCategoryButton() { m_EnableDrag = false; }

    // The step, its icon, and the object's name after the icon ("spa_steam").
    void InitInfo(SpaCategory category);
    SpaCategory Category() const { return m_Category; }
    bool IsTouchEnabled() const override;
    // The base's click, then onCategoryClick with this button.
    void OnClick() override;
    void SetSelected();
    void SetUnSelected();
    // Shows the check mark when there is one.
    void SetFinished();

    std::function<void(SpaCategoryButton*)> onCategoryClick = [](SpaCategoryButton*) {};
    bool InSelected = false;
    SpaCategory m_Category = SpaCategory::None;
    Engine::Ref<Engine::SceneObject> m_SelectBgImage;
    Engine::Ref<Engine::SceneObject> m_UnSelectBgImage;
    Engine::Ref<Engine::SceneObject> m_FinishedObj;
    Engine::Ref<Engine::Image> m_Icon;
    bool isFinished = false;

private:
    void ShowLook(bool selected);
};

} // namespace Game
