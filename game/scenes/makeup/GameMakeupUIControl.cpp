/*
 * Fills the category bar, the item grid and the colour panel from the make-up data and marks what
 * the current role already has on. Init builds the bar and dispatches its first category; that
 * signal, like later ones, reaches OnCategoryClick, which refills the colour swatches and starts
 * the routine that swaps the grid's items. The marks come from GetItemIndexs, which prefers a
 * recorded index to the role's dress ids. AddListeners has to run before Init, or the first
 * dispatch does not reach this control and fills no grid.
 */
#include "game/scenes/makeup/GameMakeupUIControl.h"

#include "engine/core/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/salons/GameMakeupData.h"
#include "game/model/salons/MakeupRoleData.h"
#include "game/scenes/makeup/BgSwitch.h"
#include "game/scenes/makeup/MakeupCategoryButton.h"
#include "game/scenes/makeup/MakeupItemButton.h"
#include "game/scenes/makeup/MakeupNewControl.h"
#include "platform/tween/Tweens.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppRoot.h"
#include "studio/core/WeppSignals.h"
#include "studio/core/WeppSprite.h"
#include "studio/ui/QzKit.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace Game {
namespace {

using Category = Quorvane::WeppMakeupCategory;

// The strings are the names the fields are registered under, odd spellings included; renaming a
// C++ member does not change them.
const Engine::TypeRegistrar<GameMakeupUIControl, Engine::Component>
    s_type("GameMakeupUIControl", [](Engine::TypeBuilder<GameMakeupUIControl>& t) {
        t.Field("m_MakeupControl", &GameMakeupUIControl::m_MakeupControl);
        t.Field("CategotyGridGroup", &GameMakeupUIControl::CategotyGridGroup);
        t.Field("ItemGridGroup", &GameMakeupUIControl::ItemGridGroup);
        t.Field("ItemHairColor", &GameMakeupUIControl::ItemHairColor);
        t.Field("m_hairColorParent", &GameMakeupUIControl::m_hairColorParent);
        t.Field("m_switch", &GameMakeupUIControl::m_switch);
        t.Field("ItemScrollRect", &GameMakeupUIControl::ItemScrollRect);
    });

bool OneOf(Category category, std::initializer_list<Category> set)
{
    return std::find(set.begin(), set.end(), category) != set.end();
}

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Empty parts are kept, so positions stay reliable: "a__b" gives "a", "" and "b", and an empty
// text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The whole text as a number; nullopt for an empty text or one with anything else in it.
std::optional<int> Number(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars reads decimal with leading zeros, so "003" gives 3, and it stops at the first
    // other character: for "12a" stop falls short of end and the text is refused.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Part n of a dress id, counted from 1, as a number.
std::optional<int> Part(const std::vector<std::string>& parts, size_t n)
{
    // The range check lets callers ask for a part that a short id does not have; they get nullopt,
    // the same as for a part that is no number.
    return n >= 1 && n <= parts.size() ? Number(parts[n - 1]) : std::nullopt;
}

// The colour category whose panel a category opens.
Category ColourCategoryOf(Category category)
{
    // A category without a colour panel comes back unchanged, so callers can pass any category and
    // leave it to the data lookup whether there are colours.
    switch (category) {
    case Category::Beards:
        return Category::BoyBeardColor;
    case Category::Hair:
        return Category::GirlHairColor;
    case Category::Hair_Boy:
        return Category::BoyHairColor;
    case Category::Moustache:
        return Category::BoyMoustacheColor;
    default:
        return category;
    }
}

template <class... Numbers> std::string Format(const char* pattern, Numbers... numbers)
{
    // snprintf cuts a longer text to 159 characters and still ends it. The arguments go through C
    // varargs, so strings must be passed as c_str().
    char text[160];
    std::snprintf(text, sizeof text, pattern, numbers...);
    return text;
}

void SetTouch(bool enable)
{
    if (Quorvane::WeppMainController* controller = Quorvane::WeppMainController::Instance())
        controller->SetTouchEnable(enable);
}

} // namespace

void GameMakeupUIControl::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(categoryClickSignal)(makeupItemClickSignal)(MakeupData)(gameGlobalData)(refreshRvSignal);
}

void GameMakeupUIControl::AddListeners()
{
    GameView::AddListeners();
    if (categoryClickSignal)
        m_categoryConnection =
            categoryClickSignal->AddListener(*this, [this](MakeupCategoryButton* button) { OnCategoryClick(button); });
    if (makeupItemClickSignal)
        m_itemConnection =
            makeupItemClickSignal->AddListener(*this, [this](MakeupItemButton* button) { OnItemClickSignal(button); });
    if (refreshRvSignal)
        m_rvConnection = refreshRvSignal->AddListener(*this, [this]() { ReFreshRv(); });
}

void GameMakeupUIControl::RemoveListeners()
{
    // The own connections go before the base's clean-up, the reverse of AddListeners.
    m_categoryConnection.Disconnect();
    m_itemConnection.Disconnect();
    m_rvConnection.Disconnect();
    GameView::RemoveListeners();
}

void GameMakeupUIControl::Init()
{
    if (!m_MakeupControl)
        m_MakeupControl = Engine::FindObjectOfType<MakeupNewControl>();
    Engine::Transform* bar = CategotyGridGroup ? CategotyGridGroup->GetTransform().Parent() : nullptr;
    // The drop is taken from the bar's present position, so each further Init would lower it
    // again. It moves the grid's parent, because InitCategories sets the grid's own local position
    // outright and would overwrite a drop made there.
    if (bar && LowersCategoryBar())
        bar->SetLocalPosition(bar->LocalPosition() - Engine::Vector3{0, BarDrop, 0});
    InitCategories();
    if (BgSwitch* background = m_switch.Get())
        background->Switch();
}

bool GameMakeupUIControl::LowersCategoryBar() const
{
    // The height is tested first so that a screen without a height never becomes a divisor.
    return Engine::Screen::Height() > 0 && Engine::Screen::Width() / Engine::Screen::Height() > 1;
}

bool GameMakeupUIControl::ShowsCategory(Category category, bool girl) const
{
    // A category has to match the role's gender, and the three listed ones get no button in this
    // bar for either gender.
    return GameMakeupData::IsGirlMakeupItem(category) == girl &&
           !OneOf(category, {Category::Hair, Category::Accessories, Category::GirlHairColor});
}

bool GameMakeupUIControl::LocksCategory(Category category) const { return GameMakeupData::MakeupRVCategory(category); }

void GameMakeupUIControl::InitCategories()
{
    const bool girl = MainRoleIsGirl();
    Engine::Transform* parent = &GetTransform();
    // Without a grid the buttons hang under this control itself, and the position and cell size
    // for the girl's or boy's layout are skipped.
    if (Engine::GridLayoutGroup* grid = CategotyGridGroup.Get()) {
        parent = &grid->GetTransform();
        parent->SetLocalPosition(girl ? Engine::Vector3{-33.7f, -32, 0} : Engine::Vector3{-43.7f, -81.84f, 0});
        grid->SetCellSize(girl ? Engine::Vector2{200, 140} : Engine::Vector2{200, 143});
    }
    // Drops only the references; the button objects themselves are not destroyed here.
    CategoryButtonList.clear();
    if (!MakeupData) {
        Engine::Debug::LogError("GameMakeupUIControl->InitCategories: no make-up data is bound");
        return;
    }
    for (const auto& data : MakeupData->GetCategoryList()) {
        if (!data || data->Category == Category::None || !ShowsCategory(data->Category, girl))
            continue;
        MakeupCategoryButton* button = MakeupCategoryButton::Create(data, parent);
        if (!button)
            continue;
        CategoryButtonList.emplace_back(button);
        button->InitLockState(LocksCategory(data->Category));
    }
    // Opens the first category through the signal rather than by a direct call, so other listeners
    // of the signal learn of it as they would of a click.
    if (!CategoryButtonList.empty() && categoryClickSignal)
        categoryClickSignal->Dispatch(CategoryButtonList.front().Get());
}

void GameMakeupUIControl::OnCategoryClick(MakeupCategoryButton* button)
{
    // A second click on the open category is ignored; otherwise the grid would slide out and be
    // rebuilt with the same items.
    if (!button || !button->CategoryData() || button == m_CurCategoryButton.Get())
        return;
    const Category category = button->CategoryData()->Category;
    // Has to come before the routine fills the grid: the first call creates the colour buttons
    // that InitCategoryItems later marks or unmarks.
    InitHairColorByCategory(category);
    m_CurCategoryButton = button;
    StartRoutine(ShowCategoryItems(category));
    // The paint control learns the category now, while the grid is filled only after the slide; by
    // the time InitCategoryItems hands it a selected button it already has the matching data.
    if (MakeupNewControl* control = m_MakeupControl.Get())
        control->SetCategoryData(button->CategoryData());
    m_curCategory = category;
}

Engine::Routine GameMakeupUIControl::ShowCategoryItems(Category category)
{
    // Touch is off from here until the new grid stands, so no button can be pressed while it is
    // being replaced.
    SetTouch(false);
    Engine::SceneObject* grid = ItemGridGroup ? ItemGridGroup->GetSceneObject() : nullptr;
    if (grid)
        Platform::Tween::MoveLocalY(grid, GridOutY, GridOutSeconds).SetEase(Platform::Tween::Ease::Linear);
    co_yield Engine::WaitForSeconds{GridOutSeconds};
    // The grid is looked up again because it may have been destroyed during the wait.
    if ((grid = ItemGridGroup ? ItemGridGroup->GetSceneObject() : nullptr)) {
        Engine::Transform& transform = grid->GetTransform();
        // Goes from the last child to the first, since detaching one shifts the indices of those
        // after it. Detaching before Destroy makes the grid empty at once, whenever the objects
        // really go, so the new buttons do not share it with the old ones.
        for (int i = transform.ChildCount() - 1; i >= 0; --i) {
            Engine::SceneObject* child = &transform.GetChild(i)->GetSceneObject();
            child->GetTransform().SetParent(nullptr, false);
            Engine::Object::Destroy(child);
        }
    }
    InitCategoryItems(category);
    co_yield Engine::WaitForEndOfFrame{};
    // Reached as well when InitCategoryItems gave up on missing data, so an empty category does
    // not leave touch switched off.
    SetTouch(true);
}

std::vector<int> GameMakeupUIControl::ChosenIndicesFor(const Quorvane::WeppMakeupItemData& /*item*/,
                                                       Category /*category*/, const std::vector<int>& chosen)
{
    // The same list serves for each item here; neither the item nor the category changes it.
    return chosen;
}

void GameMakeupUIControl::InitCategoryItems(Category category)
{
    // Makes the next icon notice read the worn hair afresh, as the role may have changed hair
    // since the last filling.
    InitRoleHairColor = false;
    Engine::GridLayoutGroup* grid = ItemGridGroup.Get();
    if (grid)
        Quorvane::QzGridExtensions::SetInfo(*grid, GameMakeupData::GetGridInfo(category));
    // Cleared before the data check, so after a failed lookup the list does not keep references to
    // the previous category's buttons.
    m_ButtonList.clear();
    const Quorvane::WeppMakeupItemList* items = MakeupData ? MakeupData->GetItemList(category) : nullptr;
    const auto categoryData = MakeupData ? MakeupData->GetCategoryData(category) : nullptr;
    if (!items || !categoryData) {
        Engine::Debug::LogError("GameMakeupUIControl->InitCategoryItems: no items of [" + Quorvane::ToString(category) +
                                "]");
        return;
    }
    const std::vector<int> chosen = GetItemIndexs(category);
    Engine::Transform* parent = grid ? &grid->GetTransform() : &GetTransform();
    MakeupNewControl* control = m_MakeupControl.Get();
    bool anySelected = false;
    // The button callbacks hold this reference instead of a bare this and test it first, so a
    // notice that arrives after the control is gone does nothing.
    Engine::Ref<GameMakeupUIControl> self(this);
    // Beard and moustache colours are left out because they belong in the colour panel, and so are
    // items that CheckItemIsGain turns down. A button's place in m_ButtonList can therefore differ
    // from its item's m_Index.
    for (const auto& item : *items) {
        if (!item || OneOf(item->Category, {Category::BoyBeardColor, Category::BoyMoustacheColor}) ||
            !MakeupItemButton::CupidControl().CheckItemIsGain(item->m_id))
            continue;
        MakeupItemButton* button = MakeupItemButton::Create(categoryData->m_ItemPrefabsPath, parent);
        if (!button)
            continue;
        // Subscribed before InitInfo, so that a notice raised while InitInfo runs is not missed.
        // Only hair colours need it: their icon depends on the hair style worn.
        if (OneOf(item->Category, {Category::GirlHairColor, Category::BoyHairColor}))
            button->OnIconSetFinished.Subscribe(
                [self](Engine::Image* image, std::shared_ptr<Quorvane::WeppMakeupItemData> data) {
                    if (self)
                        self->OnUIIconSetFinished(image, data);
                });
        button->InitInfo(item);
        button->GetSceneObject()->SetName(MakeupItemButton::LockId(*item));
        button->OnItemCLick = [self]() {
            if (self)
                self->OnItemClick();
        };
        m_ButtonList.emplace_back(button);
        // With a paint control the selection goes through it, so that it knows the selected
        // button; without one the button only marks itself.
        if (Contains(ChosenIndicesFor(*item, category, chosen), item->m_Index)) {
            if (control)
                control->SetSelectButton(button);
            else
                button->SetSelected();
            anySelected = true;
        } else {
            button->SetUnselected();
        }
    }
    const bool coloured = OneOf(category, {Category::Moustache, Category::Hair_Boy, Category::Beards});
    // A colour is marked only if an item of the category is marked too. With a beard colour
    // recorded but no beard on, all the swatches are unmarked.
    if (coloured) {
        const std::vector<int> colours = GetItemIndexs(ColourCategoryOf(category));
        for (const auto& ref : m_hairButtonList)
            if (MakeupItemButton* button = ref.Get()) {
                const auto& data = button->MakeupItemData();
                if (anySelected && data && Contains(colours, data->m_Index))
                    button->SetSelected();
                else
                    button->SetUnselected();
            }
    }
    // The boy's hair opens the colour panel even with nothing marked in the grid, while beards and
    // moustaches need a marked item. With no beard on, the panel slides to PanelHiddenX.
    if (category == Category::Hair_Boy || (coloured && anySelected)) {
        InitHairColorByCategory(category);
        MoveColorPanel(PanelShownX);
    } else {
        MoveColorPanel(PanelHiddenX);
    }
}

void GameMakeupUIControl::MoveColorPanel(float x)
{
    Engine::SceneObject* panel = m_hairColorParent.Get();
    if (!panel)
        return;
    // A slide still under way is cancelled first; two tweens on one panel would pull it to
    // different places when clicks come quickly.
    Platform::Tween::CancelAll(panel);
    Platform::Tween::MoveLocal(panel, Engine::Vector3{x, 0, 0}, PanelSlideSeconds)
        .SetEase(Platform::Tween::Ease::InOutSine);
}

// Fills the swatches with the colours that go with a category and marks the role's own. A category
// without colour data returns early and leaves the swatches as they were.
void GameMakeupUIControl::InitHairColorByCategory(Category category)
{
    const Category colour = ColourCategoryOf(category);
    const std::vector<int> chosen = GetItemIndexs(colour);
    const auto data = GameMakeupData::GetHairColorDataByGender(colour);
    const Quorvane::WeppMakeupItemList* items = data && MakeupData ? MakeupData->GetItemList(colour) : nullptr;
    if (!items)
        return;
    // Buttons are created only while the list is empty. The first colour category sets their
    // number and prefab, and later categories refill the same buttons with their own items.
    if (m_hairButtonList.empty()) {
        Engine::Transform* parent = ItemHairColor ? ItemHairColor.Get() : &GetTransform();
        const std::string path = data->m_ItemPrefabsPath.empty() ? HairColorTemplate : data->m_ItemPrefabsPath;
        for (size_t i = 0; i < items->size(); ++i)
            if (MakeupItemButton* button = MakeupItemButton::Create(path, parent))
                m_hairButtonList.emplace_back(button);
    }
    // Button i takes item i and the loop ends with the shorter list, so a button that could not be
    // created does not make it run past the end.
    for (size_t i = 0; i < m_hairButtonList.size() && i < items->size(); ++i) {
        MakeupItemButton* button = m_hairButtonList[i].Get();
        if (!button)
            continue;
        const auto& item = (*items)[i];
        button->InitInfo(item);
        button->GetSceneObject()->SetName(MakeupItemButton::LockId(*item));
        if (Contains(chosen, item->m_Index))
            button->SetSelected();
        else
            button->SetUnselected();
    }
}

void GameMakeupUIControl::OnItemClickSignal(MakeupItemButton* button)
{
    const auto* item = button ? button->MakeupItemData().get() : nullptr;
    // Each click on a moustache or beard refills the swatches with that item's colours, since both
    // kinds share one set of buttons.
    if (item && OneOf(item->Category, {Category::Moustache, Category::Beards}))
        InitHairColorByCategory(item->Category);
}

void GameMakeupUIControl::OnItemClick()
{
    if (!OneOf(m_curCategory, {Category::Beards, Category::Hair_Boy, Category::Moustache}))
        return;
    // Looks at the marks of the whole grid rather than at the clicked button, because a click may
    // also take a mark away; once none is left the panel slides out.
    const bool marked = std::any_of(m_ButtonList.begin(), m_ButtonList.end(),
                                    [](const auto& button) { return button && button->GetSelectState(); });
    MoveColorPanel(marked ? PanelShownX : PanelHiddenX);
}

std::optional<int> GameMakeupUIControl::IndexFromDressParts(Category category,
                                                            const std::vector<std::string>& parts) const
{
    // These ids carry a row and a column, both counted from 1, with four items to a row. Row 1,
    // column 1 gives 4 + 1 - 5 = 0, and row 2, column 3 gives 8 + 3 - 5 = 6.
    if (NumbersByRows(category)) {
        const auto row = Part(parts, 3);
        const auto column = Part(parts, 4);
        return row && column ? std::optional<int>(4 * *row + *column - 5) : std::nullopt;
    }
    const auto number = Part(parts, 3);
    if (!number)
        return std::nullopt;
    // For Hair the id's number is the index itself, for the others it counts from 1: a third part
    // of "003" gives 3 for Hair and 2 elsewhere.
    return category == Category::Hair ? *number : *number - 1;
}

std::vector<int> GameMakeupUIControl::GetItemIndexs(Category category)
{
    // A recorded index wins over the clothes, and -1 stands for nothing recorded; 0 is a real
    // index, the first item.
    const int recorded = MakeupRoleData::Instance().GetTextureIndex(category);
    if (recorded != -1)
        return {recorded};
    std::vector<int> indices;
    const std::string prefix = GameMakeupData::MakeupCategory2DressUpCategory(category);
    // An empty prefix would match the start of every id and make all the clothes count as this
    // category.
    if (prefix.empty())
        return indices;
    for (const std::string& id : RoleDressIds()) {
        // rfind from position 0 can only match at the very start, so this tests for a prefix
        // without searching the rest of the id.
        if (id.rfind(prefix, 0) != 0)
            continue;
        // Several worn ids can match, and each adds its index. An id without a readable number is
        // logged and skipped, and the rest still count.
        if (const auto index = IndexFromDressParts(category, Split(id, '_')))
            indices.push_back(*index);
        else
            Engine::Debug::LogError("GameMakeupUIControl->GetItemIndexs: the dress id [" + id +
                                    "] has no item number where [" + Quorvane::ToString(category) + "] reads it");
    }
    return indices;
}

// Gives a hair colour's icon the look of the style the role wears. The worn hair is read once per
// grid filling, on the first notice, and reused for the other buttons.
void GameMakeupUIControl::OnUIIconSetFinished(Engine::Image* image,
                                              const std::shared_ptr<Quorvane::WeppMakeupItemData>& item)
{
    if (!image || !item)
        return;
    if (!InitRoleHairColor) {
        InitRoleHairColor = true;
        // The first id containing "_hair_" decides. From "girl_hair_002_001" come the style "002",
        // the colour "001" and the sex "girl"; an id that does not start with "girl" counts as a
        // boy's.
        for (const std::string& id : RoleDressIds()) {
            if (id.find("_hair_") == std::string::npos)
                continue;
            const std::vector<std::string> parts = Split(id, '_');
            tHairIndex = parts.size() > 2 ? parts[2] : std::string();
            tHairColorIndex = parts.size() > 3 ? parts[3] : std::string();
            tSex = id.rfind("girl", 0) == 0 ? "girl" : "boy";
            break;
        }
    }
    // A style that is no number cannot form a path, so the image keeps the icon it has.
    const std::optional<int> hair = Number(tHairIndex);
    if (!hair) {
        Engine::Debug::LogError("GameMakeupUIControl->OnUIIconSetFinished: the worn hair's style number [" +
                                tHairIndex + "] is no number");
        return;
    }
    if (item->Category == Category::GirlHairColor) {
        // File names count colours from 1, m_Index from 0. Girl's style 2 with index 4 gives
        // sprite/girl_haircolor/girl_hair_002_mat_001_color_005.
        const std::string path = Format("sprite/%s_haircolor/%s_hair_%03d_mat_001_color_%03d", tSex.c_str(),
                                        tSex.c_str(), *hair, item->m_Index + 1);
        if (auto material = Quorvane::WeppLoad::LoadAsset<Engine::Material>(path))
            image->SetMaterial(std::move(material));
        else
            Engine::Debug::LogError("GameMakeupUIControl->OnUIIconSetFinished: no material [" + path + "]");
    } else if (item->Category == Category::BoyHairColor) {
        // A boy's colour replaces the sprite instead of the material: style 2 with index 4 gives
        // sprite/boy_haircolor/hair_color_002_005.
        Quorvane::WeppSprite::SetSprite(
            *image, Format("sprite/boy_haircolor/hair_color_%03d_%03d", *hair, item->m_Index + 1), true);
    }
}

MakeupItemButton* GameMakeupUIControl::GetItemButton(Category category, int index) const
{
    const MakeupCategoryButton* current = m_CurCategoryButton.Get();
    // The grid holds one category at a time, so a question about another than the current one is
    // answered with null.
    if (!current || !current->CategoryData() || current->CategoryData()->Category != category)
        return nullptr;
    for (const auto& ref : m_ButtonList)
        if (MakeupItemButton* button = ref.Get();
            button && button->MakeupItemData() && button->MakeupItemData()->m_Index == index)
            return button;
    return nullptr;
}

// Searches the swatches by item index, for the two hair colours only; beard and moustache colours
// get null although they use the same buttons.
MakeupItemButton* GameMakeupUIControl::GetHairColorButton(Category category, int index) const
{
    if (!OneOf(category, {Category::GirlHairColor, Category::BoyHairColor}))
        return nullptr;
    for (const auto& ref : m_hairButtonList)
        if (MakeupItemButton* button = ref.Get();
            button && button->MakeupItemData() && button->MakeupItemData()->m_Index == index)
            return button;
    return nullptr;
}

bool GameMakeupUIControl::NumbersByRows(Category category) const
{
    return category == Category::GirlHat || category == Category::BoyHat;
}

bool GameMakeupUIControl::HasAccessaryGrid(Category category) const
{
    return category == Category::Accessories || category == Category::Accessories_Boy;
}

void GameMakeupUIControl::SetAccessaryEnable(Category category)
{
    if (!HasAccessaryGrid(category))
        return;
    // Reads the role's accessories anew and sets or clears each mark in place, without rebuilding
    // the grid. Several can be marked together, as GetItemIndexs returns one index for each
    // matching dress id.
    const std::vector<int> chosen = GetItemIndexs(category);
    for (size_t i = 0; i < m_ButtonList.size(); ++i)
        if (MakeupItemButton* button = m_ButtonList[i].Get()) {
            if (Contains(chosen, static_cast<int>(i)))
                button->SetSelected();
            else
                button->SetUnselected();
        }
}

void GameMakeupUIControl::ReFreshRv() { Engine::Debug::LogError("ReFreshRv"); }

bool GameMakeupUIControl::MainRoleIsGirl() const
{
    MissionController& missions = MissionController::GetInstance();
    const std::optional<GameRoleDB> look = missions.HasCurMission() ? missions.GetMainEntity() : std::nullopt;
    // With no current mission, or none that yields a main character, the girl's layout and
    // categories are used.
    return !look || RoleUtils::IsGirl(look->roleID);
}

Quorvane::WeppRoleEntity* GameMakeupUIControl::CurrentRole() const
{
    // The injected control comes first; without one the root context is asked, and only if it has
    // a binding. The result is not stored, so the lookup is repeated on each call.
    Quorvane::WeppRoleControl* control = roleControl.Get();
    if (!control) {
        Vostrel::BaseContext* context = Quorvane::WeppRoot::Context();
        if (context && context->GetInjectionBinder().HasBinding<Quorvane::WeppRoleControl>())
            control = context->GetInjectionBinder().GetInstance<Quorvane::WeppRoleControl>().get();
    }
    return control ? control->CurRole.Get() : nullptr;
}

std::vector<std::string> GameMakeupUIControl::RoleDressIds() const
{
    Quorvane::WeppRoleEntity* role = CurrentRole();
    Quorvane::WeppRoleDress* dress = role ? role->Dress() : nullptr;
    // A missing role or dress gives an empty list, which callers treat as nothing worn.
    return dress ? dress->GetAllDressIds() : std::vector<std::string>{};
}

} // namespace Game
