#pragma once

// The cover shoot's filter-and-sticker step: the chosen photo large, a side menu that first lists
// the eighteen filters (each previewed on the photo) and, after "btnFilterNext", the 55 stickers.
// A filter applies to the large photo as a material; a sticker is tapped (a random place) or dropped
// onto the photo (placed only inside the drop area: -146 <= x < 146, -158 <= y < 158 in the
// photo parent's local space, which the photo covers, as it covers every random place).
// "btnDownload" captures the decorated photo into "contest_preview.png" in the temporary cache
// folder and hands it to the gallery save; a second tap while a save runs is ignored. The items it
// makes share its cover shoot data from the start (their own injection comes only when they start).

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "framework/kernel/GameView.h"
#include "platform/ioc/Signal.h"
#include "studio/ui/WeppLockableItemData.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Engine {
class Image;
class Sprite;
class Transform;
} // namespace Engine

namespace Quorvane {
class IWeppUIButton;
class SaveImageSignalModified;
class WeppScrollControl;
class WeppUIButtonClickSignal;
} // namespace Quorvane

namespace Game {

class CoverShootData;
enum class ContestStep : int;

class ContestFilterStickerView : public Vostrel::GameView {
public:
    static constexpr const char* PreviewFileName = "contest_preview.png";
    static constexpr int FilterCount = 18;
    // The drop area in the photo parent's local space, where a dropped sticker is placed.
    static constexpr float DropHalfWidth = 146;
    static constexpr float DropHalfHeight = 158;

    // Whether a drop at this local point lies on the photo.
    static bool IsInsidePhoto(Engine::Vector3 localPoint);

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Awake() override;
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;

    void LoadFilterItem();
    void StartStep();
    void OnUIButtonClick(Quorvane::IWeppUIButton* button);
    void ChangeStepHandler(ContestStep step);
    void OnChangeFilterHandler(int index);
    void AddStickerHandler(int index, Engine::Vector3 worldPosition);

    bool IsSaving() const { return isSaving; }
    // The path of the last preview written; empty before.
    const std::string& PreviewPath() const { return m_PreviewPath; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& FilterList() const { return filterList; }

    std::shared_ptr<CoverShootData> contestData;
    std::shared_ptr<Quorvane::WeppUIButtonClickSignal> uiButtonClickSignal;
    std::shared_ptr<Quorvane::SaveImageSignalModified> saveImageSignalModified;
    Engine::Ref<Engine::Image> m_ContentImage;
    Engine::Ref<Engine::SceneObject> m_GridFilter;
    Engine::Ref<Engine::SceneObject> m_GridSticker;
    Engine::Ref<Engine::SceneObject> m_Content;
    Engine::Ref<Engine::SceneObject> m_ScorllFilter;
    Engine::Ref<Engine::SceneObject> m_ScorllSticker;
    Engine::Ref<Engine::SceneObject> m_RightMenu;
    Engine::Ref<Engine::SceneObject> m_tempParent;
    Engine::Ref<Engine::SceneObject> m_TitleSticker;
    Engine::Ref<Engine::SceneObject> m_TitleFilter;
    Engine::Ref<Engine::SceneObject> m_btnDownload;
    Engine::Ref<Engine::SceneObject> m_btnFilterNext;
    Engine::Ref<Engine::SceneObject> m_btnStickerNext;
    Engine::Ref<Quorvane::WeppScrollControl> m_StickerScroll;
    Engine::Ref<Engine::SceneObject> m_StartPos;
    Engine::Ref<Engine::SceneObject> m_EndPos;
    Engine::Ref<Engine::SceneObject> rightTrans;
    Engine::Ref<Engine::SceneObject> middleTrans;

private:
    // The chosen photo as taken, made into a sprite once.
    std::shared_ptr<Engine::Sprite> PhotoSprite();
    Engine::Transform* PhotoParent() const;
    bool IsDropOnPhoto(Engine::Vector3 worldPosition) const;
    // Captures the area between m_StartPos and m_EndPos and hands the file to the gallery save.
    void SavePreview();
    static Engine::Routine OnStartStep(Engine::Ref<ContestFilterStickerView> self);
    static Engine::Routine OnSavePhoto(Engine::Ref<ContestFilterStickerView> self);
    void OnItemUsed(Quorvane::WeppLockType lockType, const std::string& itemName);
    CoverShootData& Data() const;

    std::vector<Engine::Ref<Engine::SceneObject>> filterList;
    bool isSaving = false;
    bool m_StickerStep = false;
    std::string m_PreviewPath;
    std::shared_ptr<Engine::Sprite> m_PhotoSprite;
    std::set<std::string> _reachedRVCategoryIds;
    Platform::Ioc::Connection m_stepConnection;
    Platform::Ioc::Connection m_stickerConnection;
    Platform::Ioc::Connection m_filterConnection;
    Platform::Ioc::Connection m_clickConnection;
};

} // namespace Game
