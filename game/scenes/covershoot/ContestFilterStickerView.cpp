/*
 * Leads the player from choosing a filter to placing stickers to saving the picture. Start builds
 * the filter items and launches the routine that moves them into the side menu; the sticker items
 * are built only when the step changes. Requests arrive as signals on the shared cover shoot data,
 * sent by the list items, or as button presses told apart by their key. The handlers change the
 * large photo and write the filter type and the placed stickers back to that data. Both routines
 * hold the view through a Ref and test it after each wait, because it may be gone by then.
 */
#include "game/scenes/covershoot/ContestFilterStickerView.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/model/covershoot/CoverShootData.h"
#include "game/model/covershoot/InstaFilterShaders.h"
#include "game/model/record/GameGlobalData.h"
#include "game/scenes/covershoot/ContestFilterItemView.h"
#include "game/scenes/covershoot/ContestStickerItemView.h"
#include "game/scenes/covershoot/ContestStickerOperateItemView.h"
#include "platform/tween/Tweens.h"
#include "studio/core/SaveImageCommand.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppSignals.h"
#include "studio/ui/QzShot.h"
#include "studio/ui/QzTool.h"
#include "studio/ui/WeppScrollControl.h"

#include <cstdio>
#include <sstream>

namespace Game {
namespace {

const Engine::TypeRegistrar<ContestFilterStickerView, Engine::Component, Vostrel::GameView>
    s_type("ContestFilterStickerView", [](Engine::TypeBuilder<ContestFilterStickerView>& t) {
        using V = ContestFilterStickerView;
        // The registered name and the member are given separately, so renaming a member here does
        // not rename its field.
        t.Field("m_ContentImage", &V::m_ContentImage)
            .Field("m_GridFilter", &V::m_GridFilter)
            .Field("m_GridSticker", &V::m_GridSticker)
            .Field("m_Content", &V::m_Content)
            .Field("m_ScorllFilter", &V::m_ScorllFilter)
            .Field("m_ScorllSticker", &V::m_ScorllSticker)
            .Field("m_RightMenu", &V::m_RightMenu)
            .Field("m_tempParent", &V::m_tempParent)
            .Field("m_TitleSticker", &V::m_TitleSticker)
            .Field("m_TitleFilter", &V::m_TitleFilter)
            .Field("m_btnDownload", &V::m_btnDownload)
            .Field("m_btnFilterNext", &V::m_btnFilterNext)
            .Field("m_btnStickerNext", &V::m_btnStickerNext)
            .Field("m_StickerScroll", &V::m_StickerScroll)
            .Field("m_StartPos", &V::m_StartPos)
            .Field("m_EndPos", &V::m_EndPos)
            .Field("rightTrans", &V::rightTrans)
            .Field("middleTrans", &V::middleTrans);
    });

// The view waits at this x from Awake until StartStep sets it to 0, while Start prepares the
// panels and the filter items.
constexpr float OffScreenX = 2000;
// The menu travels from 140 to -110, 250 units to the left, in half a second.
constexpr float MenuStartX = 140;
constexpr float MenuShownX = -110;
constexpr float MenuSlideTime = 0.5f;
// Longer than the menu slide: 0.7 s against 0.5 s leaves 0.2 s of rest before the filters are
// moved into the grid.
constexpr float FilterItemsDelay = 0.7f;
constexpr float FilterGridStartY = -1000;
constexpr float StickerGridStartY = -10000;
constexpr float DownloadShowDelay = 0.5f;
constexpr float DownloadShowTime = 0.7f;
constexpr float SaveDelay = 0.5f;
constexpr float NotchShift = 21.5f;

// This helper and the two below accept null, so a scene reference that is not set costs only its
// own effect and callers need no test.
void SetActive(Engine::SceneObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

void SetLocalX(Engine::SceneObject* object, float x)
{
    if (!object)
        return;
    Engine::Vector3 position = object->GetTransform().LocalPosition();
    position.x = x;
    object->GetTransform().SetLocalPosition(position);
}

void SetLocalY(Engine::SceneObject* object, float y)
{
    if (!object)
        return;
    Engine::Vector3 position = object->GetTransform().LocalPosition();
    position.y = y;
    object->GetTransform().SetLocalPosition(position);
}

std::string Numbered(const char* prefix, int index)
{
    // "%03d" pads to three digits, so 7 gives "FilterItem_007". Sixteen bytes also hold the
    // longest 32-bit value, eleven characters and the terminator.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", index);
    return prefix + std::string(digits);
}

// Six significant digits, without trailing zeros.
std::string Number(float value)
{
    // The stream's default format turns 720.0f into "720", where std::to_string would give
    // "720.000000".
    std::ostringstream text;
    text << value;
    return text.str();
}

// Shown at scale 0, then grown to full size with a small overshoot after a short delay.
void PopIn(Engine::SceneObject* button)
{
    if (!button)
        return;
    button->SetActive(true);
    // The scale has to be zero before the delayed tween is set up, or the button would stand at
    // full size during the wait. Growth begins after 0.5 s and ends at 1.2 s.
    button->GetTransform().SetLocalScale(Engine::Vector3::Zero());
    Platform::Tween::Scale(button, Engine::Vector3::One(), DownloadShowTime)
        .SetEase(Platform::Tween::Ease::OutBack)
        .SetDelay(DownloadShowDelay);
}

} // namespace

// IsDropOnPhoto and AddStickerHandler both use these bounds, so the offer for a locked sticker and
// the placing of a usable one agree on the area. The upper edges are outside: x = -146 passes, x =
// 146 does not.
bool ContestFilterStickerView::IsInsidePhoto(Engine::Vector3 p)
{
    return p.x >= -DropHalfWidth && p.x < DropHalfWidth && p.y >= -DropHalfHeight && p.y < DropHalfHeight;
}

void ContestFilterStickerView::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(contestData)(uiButtonClickSignal)(saveImageSignalModified);
}

// Handlers reach the data through here, so they also work before the injection has filled
// contestData.
CoverShootData& ContestFilterStickerView::Data() const
{
    return contestData ? *contestData : *CoverShootData::Instance();
}

void ContestFilterStickerView::Awake()
{
    GameView::Awake();
    SetLocalX(GetSceneObject(), OffScreenX);
}

void ContestFilterStickerView::Start()
{
    GameView::Start();
    SetActive(m_ScorllSticker.Get(), false);
    SetActive(m_ScorllFilter.Get(), true);
    SetActive(m_btnFilterNext.Get(), false);
    SetActive(m_btnStickerNext.Get(), false);
    SetActive(m_btnDownload.Get(), false);
    SetActive(m_TitleFilter.Get(), true);
    SetActive(m_TitleSticker.Get(), false);
    // The menu must stand at its starting x before StartStep, whose routine slides it from
    // wherever it is.
    SetLocalX(m_RightMenu.Get(), MenuStartX);
    // The items must exist before StartStep, because its routine walks filterList.
    LoadFilterItem();
    StartStep();
    // The shift is relative to the current position, so it may run only once per object: a local y
    // of 300 becomes 278.5, and a second pass would lower it again.
    if (GameGlobalData::IsIphoneX())
        for (Engine::SceneObject* each : {rightTrans.Get(), middleTrans.Get()})
            if (each)
                SetLocalY(each, each->GetTransform().LocalPosition().y - NotchShift);
}

// The callbacks hold a bare this, so their connections are kept in members for RemoveListeners to
// cut. The base class is called first here and last there, which undoes the steps in reverse
// order.
void ContestFilterStickerView::AddListeners()
{
    GameView::AddListeners();
    CoverShootData& data = Data();
    m_stepConnection = data.signalChangeStep->AddListener(*this, [this](ContestStep step) { ChangeStepHandler(step); });
    m_stickerConnection = data.signalAddSticker->AddListener(
        *this, [this](int index, Engine::Vector3 world) { AddStickerHandler(index, world); });
    m_filterConnection =
        data.signalChangeFilter->AddListener(*this, [this](int index) { OnChangeFilterHandler(index); });
    if (uiButtonClickSignal)
        m_clickConnection = uiButtonClickSignal->AddListener(
            *this, [this](Quorvane::IWeppUIButton* button) { OnUIButtonClick(button); });
}

void ContestFilterStickerView::RemoveListeners()
{
    m_stepConnection.Disconnect();
    m_stickerConnection.Disconnect();
    m_filterConnection.Disconnect();
    m_clickConnection.Disconnect();
    GameView::RemoveListeners();
}

std::shared_ptr<Engine::Sprite> ContestFilterStickerView::PhotoSprite()
{
    // Only a made sprite is kept. While there is no photo the result is null and the next call
    // tries again; afterwards the same sprite is returned even if the data's photo changes.
    if (!m_PhotoSprite)
        if (std::shared_ptr<Engine::Texture2D> photo = Data().PlayerTargetPhoto())
            m_PhotoSprite = Quorvane::QzTool::TextureToSprite(photo);
    return m_PhotoSprite;
}

void ContestFilterStickerView::LoadFilterItem()
{
    const std::shared_ptr<Engine::Sprite> sprite = PhotoSprite();
    // The items are made under a temporary parent and join the visible grid later, in OnStartStep.
    // Without that parent the view itself holds them.
    Engine::Transform* parent = m_tempParent ? &m_tempParent->GetTransform() : &GetTransform();
    // The index serves as list position and filter type at once, 0 to 17, and
    // OnChangeFilterHandler casts it back to the type.
    for (int index = 0; index < FilterCount; ++index) {
        auto* item = Quorvane::WeppLoad::Instantiate<ContestFilterItemView>(ContestFilterItemView::TemplatePath, parent,
                                                                            Quorvane::WeppLoad::TransStayOption::Local);
        // The path is the same for every index, so one failure ends the loop instead of logging
        // eighteen times.
        if (!item) {
            Engine::Debug::LogError(std::string("ContestFilterStickerView->LoadFilterItem: the template [") +
                                    ContestFilterItemView::TemplatePath + "] holds no filter item; no filters listed");
            return;
        }
        item->coverShootData = contestData;
        item->SetData(index, sprite);
        item->ItemClickAction = [this](Quorvane::WeppLockType lock, const std::string& name) {
            OnItemUsed(lock, name);
        };
        // OnItemUsed files items by name in one set, so the prefix keeps filter 3 and sticker 3
        // apart.
        item->GetSceneObject()->SetName(Numbered("FilterItem_", index));
        filterList.emplace_back(item->GetSceneObject());
    }
}

void ContestFilterStickerView::StartStep()
{
    if (Engine::Image* photo = m_ContentImage.Get())
        photo->SetSprite(PhotoSprite());
    SetLocalX(GetSceneObject(), 0);
    StartRoutine(OnStartStep(Engine::Ref<ContestFilterStickerView>(this)), "OnStartStep");
}

// Slides the menu in, waits for it to settle, then moves the waiting items into the grid and gives
// them the photo.
Engine::Routine ContestFilterStickerView::OnStartStep(Engine::Ref<ContestFilterStickerView> self)
{
    if (Engine::SceneObject* menu = self->m_RightMenu.Get())
        Platform::Tween::MoveLocalX(menu, MenuShownX, MenuSlideTime);
    co_yield Engine::WaitForSeconds{FilterItemsDelay};
    if (!self)
        co_return;
    Engine::SceneObject* grid = self->m_GridFilter.Get();
    // The photo as taken: the large one may show a filter already.
    const std::shared_ptr<Engine::Sprite> photo = self->PhotoSprite();
    for (const Engine::Ref<Engine::SceneObject>& object : self->filterList) {
        // An item may have been destroyed during the wait, which leaves its Ref empty.
        if (!object)
            continue;
        // Without a grid the item stays under its temporary parent but still receives the photo.
        if (grid)
            object->GetTransform().SetParent(&grid->GetTransform(), false);
        if (auto* item = object->GetComponent<ContestFilterItemView>())
            item->SetSprite(photo);
    }
    // The grid is positioned once its items are inside.
    SetLocalY(grid, FilterGridStartY);
    // The button appears only now, so a press cannot switch to the stickers before the filters are
    // in place.
    SetActive(self->m_btnFilterNext.Get(), true);
}

void ContestFilterStickerView::OnUIButtonClick(Quorvane::IWeppUIButton* button)
{
    if (!button)
        return;
    const std::string key = button->ButtonKey();
    if (key == "btnFilterNext") {
        ChangeStepHandler(ContestStep::Sticker);
    } else if (key == "btnDownload" && !isSaving) {
        // Set before the routine starts, because the routine begins with a half-second wait in
        // which another press could start a second save.
        isSaving = true;
        StartRoutine(OnSavePhoto(Engine::Ref<ContestFilterStickerView>(this)), "OnSavePhoto");
    }
}

// Reached from the next button and from signalChangeStep alike. The change goes one way: a request
// for another step is ignored, so the filter list does not come back.
void ContestFilterStickerView::ChangeStepHandler(ContestStep step)
{
    // The sticker list is made once; a repeated request would list every sticker twice.
    if (step != ContestStep::Sticker || m_StickerStep)
        return;
    // Set before the list is built, so a failed template is not tried again by a later request.
    m_StickerStep = true;
    SetActive(m_ScorllFilter.Get(), false);
    SetActive(m_ScorllSticker.Get(), true);
    SetActive(m_btnFilterNext.Get(), false);
    SetActive(m_TitleFilter.Get(), false);
    SetActive(m_TitleSticker.Get(), true);
    Engine::Transform* grid = m_GridSticker ? &m_GridSticker->GetTransform() : &GetTransform();
    const int count = static_cast<int>(Data().StickerFileNames.size());
    for (int index = 0; index < count; ++index) {
        auto* item = Quorvane::WeppLoad::Instantiate<ContestStickerItemView>(
            ContestStickerItemView::TemplatePath, grid, Quorvane::WeppLoad::TransStayOption::Local);
        if (!item) {
            Engine::Debug::LogError(std::string("ContestFilterStickerView->ChangeStepHandler: the template [") +
                                    ContestStickerItemView::TemplatePath +
                                    "] holds no sticker item; no stickers listed");
            // Leaves the loop but not the method: the scroll area and the buttons below are still
            // set up, so the photo can be saved without stickers.
            break;
        }
        // The data and the index must be in place before UpdateImage, which loads the picture and
        // sets the lock from them and returns at once for an index below 0.
        item->coverShootData = contestData;
        item->m_Index = index;
        item->UpdateImage();
        item->GetSceneObject()->SetName(Numbered("StickerItem_", index));
        item->ItemClickAction = [this](Quorvane::WeppLockType lock, const std::string& name) {
            OnItemUsed(lock, name);
        };
        // The item may ask about a drop after the view is gone; the Ref then makes the answer
        // false.
        Engine::Ref<ContestFilterStickerView> self(this);
        item->IsOnPhoto = [self](Engine::Vector3 world) { return self && self->IsDropOnPhoto(world); };
    }
    if (Quorvane::WeppScrollControl* scroll = m_StickerScroll.Get()) {
        scroll->InitSize();
        scroll->SetGridEnable(true);
    }
    SetLocalY(m_GridSticker.Get(), StickerGridStartY);
    PopIn(m_btnDownload.Get());
    PopIn(m_btnStickerNext.Get());
}

// Shows the photo through the chosen filter, or plain for -1. An unknown type is treated as -1: if
// 20 is not in the dictionary, it is logged, the photo appears without a material and
// PlayerFilterType becomes -1, so the stored type matches what is seen.
void ContestFilterStickerView::OnChangeFilterHandler(int index)
{
    Engine::Image* photo = m_ContentImage.Get();
    std::shared_ptr<Engine::Material> material;
    if (index != -1) {
        auto found = Data().FilterDataDic.find(static_cast<GameInstaFilterType>(index));
        if (found == Data().FilterDataDic.end() || !found->second) {
            Engine::Debug::LogError("ContestFilterStickerView->OnChangeFilterHandler: no filter " +
                                    std::to_string(index) + "; the photo is shown unfiltered");
            index = -1;
        } else {
            material = found->second->GenerateFilterMaterial();
        }
    }
    if (photo) {
        // Starts from the photo as taken, so a new filter replaces the previous one and does not
        // add to it.
        InstaFilterShaders::ShowOnImage(*photo, Data().PlayerTargetPhoto(), material);
        photo->SetMaterialDirty();
    }
    Data().PlayerFilterType = index;
}

// Placed stickers become children of this transform, so the local point tested against the drop
// area is also the position they are given.
Engine::Transform* ContestFilterStickerView::PhotoParent() const
{
    Engine::Image* photo = m_ContentImage.Get();
    return photo ? photo->GetTransform().Parent() : nullptr;
}

bool ContestFilterStickerView::IsDropOnPhoto(Engine::Vector3 worldPosition) const
{
    Engine::Transform* parent = PhotoParent();
    return IsInsidePhoto(parent ? parent->InverseTransformPoint(worldPosition) : worldPosition);
}

void ContestFilterStickerView::AddStickerHandler(int index, Engine::Vector3 worldPosition)
{
    // The random place is the default; a real drop position replaces it below.
    Engine::Vector3 position = CoverShootData::GetRandomStickerPostion();
    Engine::Transform* parent = PhotoParent();
    // The zero vector is the mark for a tap, which has no position of its own.
    if (!(worldPosition == Engine::Vector3::Zero())) {
        const Engine::Vector3 local = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        if (!IsInsidePhoto(local))
            return;
        // Only x and y are taken from the drop; z is set to 0 so the sticker lies in the parent's
        // plane.
        position = {local.x, local.y, 0};
    }
    if (index < 0 || index >= static_cast<int>(Data().StickerFileNames.size())) {
        Engine::Debug::LogError("ContestFilterStickerView->AddStickerHandler: no sticker " + std::to_string(index) +
                                " in the catalogue; nothing is placed");
        return;
    }
    auto* sticker = Quorvane::WeppLoad::Instantiate<ContestStickerOperateItemView>(
        ContestStickerOperateItemView::TemplatePath, parent ? parent : &GetTransform(),
        Quorvane::WeppLoad::TransStayOption::Local);
    if (!sticker) {
        Engine::Debug::LogError(std::string("ContestFilterStickerView->AddStickerHandler: the template [") +
                                ContestStickerOperateItemView::TemplatePath + "] holds no sticker; nothing is placed");
        return;
    }
    sticker->coverShootData = contestData;
    // OnSavePhoto goes through this list to clear the selection, so a placed sticker has to be
    // entered here.
    Data().Stickers.emplace_back(sticker);
    sticker->SetData(index);
    sticker->SetIsSelected(true);
    sticker->GetTransform().SetLocalPosition(position);
}

Engine::Routine ContestFilterStickerView::OnSavePhoto(Engine::Ref<ContestFilterStickerView> self)
{
    co_yield Engine::WaitForSeconds{SaveDelay};
    if (!self)
        co_return;
    // The selection is cleared before the end-of-frame wait, so that the capture after it shows
    // the stickers unselected.
    for (const Engine::Ref<ContestStickerOperateItemView>& sticker : self->Data().Stickers)
        if (sticker)
            sticker->SetIsSelected(false);
    co_yield Engine::WaitForEndOfFrame{};
    if (!self)
        co_return;
    self->SavePreview();
}

void ContestFilterStickerView::SavePreview()
{
    Engine::Camera* camera = Quorvane::WeppMainController::UICamera();
    const Engine::Vector3 start =
        m_StartPos ? Quorvane::QzTool::GetUIToScreenPos(m_StartPos->GetTransform().Position()) : Engine::Vector3{};
    const Engine::Vector3 end =
        m_EndPos ? Quorvane::QzTool::GetUIToScreenPos(m_EndPos->GetTransform().Position()) : Engine::Vector3{};
    // The two markers are opposite corners: (100, 200) and (400, 700) give a 300 by 500 area. If
    // both are missing, or the end lies left of or below the start, the size is not positive and
    // the capture is skipped.
    const Engine::Rect rect(start.x, start.y, end.x - start.x, end.y - start.y);

    Engine::SceneObject* download = m_btnDownload.Get();
    // Hidden only for the capture, so that the button is not part of the picture, and shown again
    // whether or not a capture was made.
    SetActive(download, false);
    std::shared_ptr<Engine::Texture2D> texture;
    if (camera && rect.width > 0 && rect.height > 0)
        texture = Quorvane::QzShot::CaptureCameras(rect, {camera});
    SetActive(download, true);

    m_PreviewPath = Quorvane::QzShot::SaveTexture(PreviewFileName, texture.get());
    Engine::Debug::LogError(m_PreviewPath + "  rect:" + Number(rect.x) + "  " + Number(rect.y) + "  " +
                            Number(rect.width) + "  " + Number(rect.height));
    // The pixels are not needed once the file is written, so this reference is dropped before the
    // save goes on.
    texture.reset();
    if (m_PreviewPath.empty()) {
        Engine::Debug::LogError("ContestFilterStickerView->OnSavePhoto: the preview could NOT be captured or written; "
                                "nothing is saved");
        // Each way out of the save must clear isSaving, or the download button would stay without
        // effect: here, below when there is no gallery save, and in the callback.
        isSaving = false;
        return;
    }
    if (Engine::Application::IsEditor() || !saveImageSignalModified) {
        if (!saveImageSignalModified)
            Engine::Debug::LogError("ContestFilterStickerView->OnSavePhoto: no gallery save bound; the preview stays "
                                    "in the cache");
        isSaving = false;
        return;
    }
    // The answer may come after the view is gone, hence the Ref. The result is not looked at, so
    // the player can save again after a failure too.
    Engine::Ref<ContestFilterStickerView> self(this);
    saveImageSignalModified->Dispatch(m_PreviewPath, [self](bool) {
        if (self)
            self->isSaving = false;
    });
}

void ContestFilterStickerView::OnItemUsed(Quorvane::WeppLockType lockType, const std::string& itemName)
{
    // The set keeps one entry however often an item is used, and items with another lock type
    // leave none.
    if (lockType == Quorvane::WeppLockType::RV)
        _reachedRVCategoryIds.insert(itemName);
}

} // namespace Game
