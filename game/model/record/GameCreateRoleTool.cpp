/*
 * Builds a dressed character from a saved role record and changes parts of one that already
 * exists. CreateRoleEntity gets an entity from the role control and hands the clothes over for
 * loading; the callback of that load then applies the make-up and, last, the appearance options.
 * Make-up takes one of three routes: a swapped main texture, the hair colour table, or painting
 * through two kits that are shared until ClearPaintKit. The outfit fix-ups find worn items by
 * words inside their ids, so they depend on how items are named. Random outfits are drawn from the
 * asset configuration, and a small component fits a UI rectangle to its canvas.
 */
#include "game/model/record/GameCreateRoleTool.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/CollectionExtensions.h"
#include "framework/kernel/BaseContext.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRoleStateModel.h"
#include "game/model/salons/HairColorData.h"
#include "studio/characters/WeppMakeupBrush.h"
#include "studio/characters/WeppMakeupData.h"
#include "studio/characters/WeppMakeupPaintKit.h"
#include "studio/characters/WeppRoleBody.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppRoot.h"
#include "studio/resources/WeppAssetConfigHolder.h"
#include "studio/resources/WeppAssetControl.h"
#include "studio/resources/WeppDressHolders.h"

#include <array>

namespace Game {
namespace {

const Engine::TypeRegistrar<GameCreateRoleTool, Engine::Component> s_type("GameCreateRoleTool");
const Engine::TypeRegistrar<GameSetUISize, Engine::Component> s_setUISize("GameSetUISize", [](auto& t) {
    t.Field("m_Width", &GameSetUISize::m_Width);
    t.Field("m_Height", &GameSetUISize::m_Height);
    t.Field("m_Canvas", &GameSetUISize::m_Canvas);
});
// Filled by Instance and emptied by OnDestroy, so the next use after the object is destroyed
// builds a new one.
Engine::Ref<GameCreateRoleTool> s_instance;

constexpr const char* LayerTex1 = "_LayerTex1";
constexpr const char* LayerTex2 = "_LayerTex2";

// The studio root's instance of T, or null while T is not bound (not every service is bound in
// every run: the role control and the make-up data come with their scenes).
template <class T> std::shared_ptr<T> Bound()
{
    // The binding is checked before the instance is requested, so an absent service comes back as
    // null and callers can treat it as an ordinary case.
    Vostrel::BaseContext* context = Quorvane::WeppRoot::Context();
    if (!context || !context->GetInjectionBinder().HasBinding<T>())
        return nullptr;
    return Quorvane::WeppRoot::GetInstance<T>();
}

// Checks the scene object as well as the pointer, because entities reach this code from callbacks
// that may run after a scene has changed.
bool Alive(Quorvane::WeppRoleEntity* entity) { return entity && entity->GetSceneObject(); }

// Gives an empty list for a null entity or one without a dress part. A non-empty id found in this
// list therefore proves that entity and entity->Dress() are both set, which later methods rely on
// when they use them unchecked.
std::vector<std::string> WornIds(Quorvane::WeppRoleEntity* entity)
{
    Quorvane::WeppRoleDress* dress = entity ? entity->Dress() : nullptr;
    return dress ? dress->GetAllDressIds() : std::vector<std::string>{};
}

// The first worn id containing the word, or "".
std::string FirstWorn(const std::vector<std::string>& ids, std::string_view word)
{
    // A plain, case-sensitive substring search in list order: "hair" is found in "girl_hair_001",
    // and also in any other id that happens to contain those letters.
    for (const auto& id : ids)
        if (id.find(word) != std::string::npos)
            return id;
    return {};
}

bool AnyWorn(const std::vector<std::string>& ids, std::string_view word) { return !FirstWorn(ids, word).empty(); }

// The first renderer of a worn item, or null.
Engine::Renderer* FirstRenderer(Quorvane::WeppRoleEntity* entity, const std::string& itemId)
{
    // An empty id gives null, so the result of FirstWorn can be passed in without a test.
    Quorvane::WeppRoleDress* dress = entity && !itemId.empty() ? entity->Dress() : nullptr;
    auto item = dress ? dress->GetDressItem(itemId) : nullptr;
    if (!item || item->ItemRenderers.empty())
        return nullptr;
    return item->ItemRenderers.front().Get();
}

void SetFirstBlendShape(Engine::Renderer* renderer, float weight)
{
    // The cast gives null for a null renderer and for one that is not skinned, and both are passed
    // over silently. Only shape 0 is changed.
    if (auto* skinned = dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer))
        skinned->SetBlendShapeWeight(0, weight);
}

Engine::SkinnedMeshRenderer* BodyRenderer(Quorvane::WeppRoleEntity* entity, WeppRoleRendererID id)
{
    Quorvane::WeppRoleBody* body = entity ? entity->Body() : nullptr;
    return body ? body->GetRenderer(id) : nullptr;
}

// The category's item of that number, the first such in its list, or null.
std::shared_ptr<Quorvane::WeppMakeupItemData> FindItem(Quorvane::IWeppMakeupData* service,
                                                       const GameCharacterMakeupData& data)
{
    // The number is compared with m_Index and is not used as a position, so the list may have gaps
    // or another order. A null service ends in the same null result as an unknown number.
    const Quorvane::WeppMakeupItemList* items = service ? service->GetItemList(data.m_CurMakeupCategory) : nullptr;
    if (items)
        for (const auto& item : *items)
            if (item && item->m_Index == data.m_Index)
                return item;
    return nullptr;
}

} // namespace

GameCreateRoleTool::~GameCreateRoleTool() = default;

GameCreateRoleTool* GameCreateRoleTool::Instance()
{
    if (!s_instance) {
        Engine::SceneObject* object = Engine::SceneObject::Create("GameCreateRoleTool");
        // The object outlives scene changes while some services come with a scene, which is why
        // the services are looked up again for fields that are still empty.
        Engine::Runtime::Current().DontDestroyOnLoad(object);
        s_instance = object->AddComponent<GameCreateRoleTool>();
    }
    return s_instance.Get();
}

void GameCreateRoleTool::Awake() { InitCommonModule(); }

void GameCreateRoleTool::OnDestroy()
{
    // Only the registered component clears the reference; destroying a second copy leaves the
    // shared one in place.
    if (s_instance.Get() == this)
        s_instance.Reset();
}

// Fills only the fields that are still empty. It can be called again once a scene has bound more
// services, and what was found earlier is kept.
void GameCreateRoleTool::InitCommonModule()
{
    if (!_roleControl)
        _roleControl = RootRoleControl();
    if (!_gameGlobalData)
        _gameGlobalData = Bound<GameGlobalData>();
    if (!_gameRoleState)
        _gameRoleState = Bound<GameRoleStateModel>();
    if (!_makeupData)
        _makeupData = Bound<Quorvane::IWeppMakeupData>();
}

Quorvane::WeppRoleControl* GameCreateRoleTool::RootRoleControl() { return Bound<Quorvane::WeppRoleControl>().get(); }

std::shared_ptr<Quorvane::IWeppMakeupData> GameCreateRoleTool::MakeupData() const
{
    // The fallback covers make-up data bound after the last InitCommonModule. The method is const
    // and does not store what it finds, so the lookup repeats until the field is filled.
    return _makeupData ? _makeupData : Bound<Quorvane::IWeppMakeupData>();
}

// ---- Building a role

Quorvane::WeppRoleEntity* GameCreateRoleTool::CreateRoleEntity(Engine::Transform* parent, const GameRoleDB& record,
                                                               bool recordDressItems)
{
    // Without a role control nothing can be built, so callers must be ready for null. They also
    // get null when CreateTempRole gives none.
    if (!_roleControl) {
        Engine::Debug::LogError("GameCreateRoleTool->CreateRoleEntity: role control NOT exists!");
        return nullptr;
    }
    const std::string roleId = ToString(record.roleID);
    Quorvane::WeppRoleEntity* entity = _roleControl->CreateTempRole(roleId, record.name, parent, recordDressItems);
    if (!entity)
        return nullptr;
    if (record.roleID != GameRoleID::Cupid)
        SetHairMorph(entity);
    // The entity is returned at once, while its make-up and appearance wait for the clothes
    // callback. A caller should not count on them being in place when this method returns.
    SetRoleEntity(entity, record);
    return entity;
}

void GameCreateRoleTool::SetRoleEntity(Quorvane::WeppRoleEntity* entity, const GameRoleDB& record)
{
    // The callback may run after this call has ended. The tool and the entity are held as
    // references that can be found empty by then, and the record is captured by value because the
    // caller's object may be gone.
    Engine::Ref<GameCreateRoleTool> self(this);
    Engine::Ref<Quorvane::WeppRoleEntity> target(entity);
    SetDressData(entity, record, [self, target, record] {
        if (!self)
            return;
        // Make-up must come before the appearance options. Both can set the main texture of the
        // eyeballs and eyebrows, so the later one is what shows; swapping the two lines would let
        // make-up cover the chosen eye or brow texture.
        self->SetMakeupDate(target.Get(), record);
        self->SetHomeData(target.Get(), record);
    });
}

void GameCreateRoleTool::SetDressData(Quorvane::WeppRoleEntity* entity, const GameRoleDB& record,
                                      std::function<void()> action)
{
    // When the entity is gone or has no dress part, the action is not run either, so make-up and
    // appearance are skipped along with the clothes.
    if (!Alive(entity) || !entity->Dress())
        return;
    entity->Dress()->AddDressItem(record.dressupData,
                                  [action = std::move(action)](const Quorvane::WeppDressItemModelSetList&) {
                                      if (action)
                                          action();
                                  });
}

void GameCreateRoleTool::SetMakeupDate(Quorvane::WeppRoleEntity* entity, const GameRoleDB& record)
{
    if (!Alive(entity))
        return;
    SetAllMakeupData(entity, record.makeupData);
}

void GameCreateRoleTool::SetAllMakeupData(Quorvane::WeppRoleEntity* entity,
                                          const std::vector<GameCharacterMakeupData>& makeupData)
{
    using Quorvane::WeppMakeupCategory;
    // Returning here also skips the asset unload in ClearPaintKit, which would be wasted work when
    // nothing was painted.
    if (makeupData.empty())
        return;
    for (const auto& entry : makeupData) {
        // Brows and eyes swap a texture on their own renderer, hair and beard colours go through
        // the colour table, and a category not named here is painted onto the head.
        switch (entry.m_CurMakeupCategory) {
        case WeppMakeupCategory::Eyebrow:
        case WeppMakeupCategory::boy_eyebrow:
            SetMakeupChangeTexture(entity, &entry, WeppRoleRendererID::EyeBrow);
            break;
        case WeppMakeupCategory::Eyecolor:
        case WeppMakeupCategory::Eyecolor_Boy:
            SetMakeupChangeTexture(entity, &entry, WeppRoleRendererID::EyeBall);
            break;
        case WeppMakeupCategory::GirlHairColor:
        case WeppMakeupCategory::BoyHairColor:
            ChangeHairColor(entity, entry.m_Index);
            break;
        case WeppMakeupCategory::BoySkinColor:
        case WeppMakeupCategory::GirlSkinColor:
            break; // the skin colour comes from the appearance options
        case WeppMakeupCategory::BoyBeardColor:
            ChangeBeardColor(entity, entry.m_Index);
            break;
        case WeppMakeupCategory::BoyMoustacheColor:
            ChangeMoustache(entity, entry.m_Index);
            break;
        default:
            MakeupPaintTextures(entity, &entry);
            break;
        }
    }
    // Cleared once after the loop and not per entry, so that entries for the same head layer
    // collect in one kit. It also keeps the kits from being carried over to the next role.
    ClearPaintKit();
}

void GameCreateRoleTool::SetHomeData(Quorvane::WeppRoleEntity* entity, const GameRoleDB& record)
{
    if (!Alive(entity))
        return;
    SetAllHomeData(entity, record.homeData);
}

void GameCreateRoleTool::SetAllHomeData(Quorvane::WeppRoleEntity* entity,
                                        const std::vector<GameCharacterHomeData>& homeData)
{
    // Entries are applied in list order, so of two entries with the same category the later one
    // decides the result.
    for (const auto& data : homeData)
        SetHomeData(entity, data);
}

void GameCreateRoleTool::SetHomeData(Quorvane::WeppRoleEntity* entity, const GameCharacterHomeData& homeData)
{
    SetHomeData(entity, homeData.category, homeData.index);
}

// The overloads above end here. Changes take effect on the entity's renderers only; the saved
// record is not touched.
void GameCreateRoleTool::SetHomeData(Quorvane::WeppRoleEntity* entity, HomeCategory category, int index)
{
    if (!Alive(entity))
        return;
    auto renderer = [entity](WeppRoleRendererID id) { return BodyRenderer(entity, id); };
    switch (category) {
    case HomeCategory::EyeSize:
        // Eye size changes the head and three separate meshes. They get the same index so that
        // eyeballs, brows and lashes follow the eye shape of the face, with 0 as the start index
        // for the three.
        HomeCategoryExtend::SetBlendShape(category, renderer(WeppRoleRendererID::Head), index);
        for (WeppRoleRendererID id :
             {WeppRoleRendererID::EyeBall, WeppRoleRendererID::EyeBrow, WeppRoleRendererID::Eyelash})
            HomeCategoryExtend::SetBlendShapeWithStartIndex(category, renderer(id), index, 0);
        break;
    case HomeCategory::FaceSize:
    case HomeCategory::NoseSize:
    case HomeCategory::MouthSize:
        HomeCategoryExtend::SetBlendShape(category, renderer(WeppRoleRendererID::Head), index);
        break;
    case HomeCategory::Girl_SkinColor:
    case HomeCategory::Boy_SkinColor:
        // Head and body are separate renderers, so both get the same index; colouring only one
        // would leave a visible difference between face and body.
        HomeCategoryExtend::SetRenderColor(category, renderer(WeppRoleRendererID::Head), index);
        HomeCategoryExtend::SetRenderColor(category, renderer(WeppRoleRendererID::Body), index);
        break;
    case HomeCategory::Boy_EyeTexture:
    case HomeCategory::Girl_EyeTexture:
        SetHomeChangeTexture(renderer(WeppRoleRendererID::EyeBall), category, index);
        break;
    case HomeCategory::Boy_BrowTexture:
    case HomeCategory::Girl_BrowTexture:
        SetHomeChangeTexture(renderer(WeppRoleRendererID::EyeBrow), category, index);
        break;
    default:
        break;
    }
}

void GameCreateRoleTool::SetHomeChangeTexture(Engine::SkinnedMeshRenderer* renderer, HomeCategory category, int index)
{
    const std::string path = HomeCategoryExtend::GetTexturePath(category, index);
    // An empty path means there is no texture for this choice, and the current one stays.
    if (!renderer || path.empty())
        return;
    if (auto material = renderer->GetMaterial())
        material->SetMainTexture(Quorvane::WeppLoad::LoadAsset<Engine::Texture2D>(path));
}

// ---- Make-up pieces

void GameCreateRoleTool::SetMakeupChangeTexture(Quorvane::WeppRoleEntity* entity, const GameCharacterMakeupData* data,
                                                WeppRoleRendererID rendererId)
{
    if (!data)
        return;
    auto service = MakeupData();
    auto item = FindItem(service.get(), *data);
    Engine::SkinnedMeshRenderer* renderer = BodyRenderer(entity, rendererId);
    // A missing service, an unknown item number and a missing renderer all end here with a
    // warning, and the texture in use is left as it was.
    if (!item || !renderer) {
        Engine::Debug::LogWarning("GameCreateRoleTool->SetMakeupChangeTexture: item [" + data->ID() +
                                  "] or its renderer NOT exists!");
        return;
    }
    if (auto material = renderer->GetMaterial())
        material->SetMainTexture(Quorvane::WeppLoad::LoadAsset<Engine::Texture2D>(item->m_TexturePath));
}

// Creates a kit on first request and returns the same one until ClearPaintKit. The head is used
// only at creation: once a kit exists it stays tied to the material of the first head, so the kits
// must be cleared before another role is painted.
Quorvane::WeppMakeupPaintKit* GameCreateRoleTool::KitFor(Engine::SkinnedMeshRenderer* head, bool secondLayer)
{
    std::unique_ptr<Quorvane::WeppMakeupPaintKit>& kit = secondLayer ? mPaintKit_002 : mPaintKit_001;
    // The canvas starts as white with alpha 0, so parts that no make-up reaches stay fully
    // transparent.
    if (!kit)
        kit = std::make_unique<Quorvane::WeppMakeupPaintKit>(head->GetMaterial(), secondLayer ? LayerTex2 : LayerTex1,
                                                             PaintSide, PaintSide, Engine::Color(1, 1, 1, 0));
    return kit.get();
}

// Paints one make-up item onto a head layer as a single stamp limited by the category's mask.
// Calling it directly leaves the kit alive; SetAllMakeupData clears the kits after its loop, and
// another caller has to do so itself.
void GameCreateRoleTool::MakeupPaintTextures(Quorvane::WeppRoleEntity* entity, const GameCharacterMakeupData* data)
{
    if (!data)
        return;
    auto service = MakeupData();
    auto category = service ? service->GetCategoryData(data->m_CurMakeupCategory) : nullptr;
    if (!category) {
        Engine::Debug::LogError("GameCreateRoleTool->MakeupPaintTextures: category data of [" +
                                Quorvane::ToString(data->m_CurMakeupCategory) + "] NOT exists!");
        return;
    }
    Engine::SkinnedMeshRenderer* head = BodyRenderer(entity, WeppRoleRendererID::Head);
    if (!head) {
        Engine::Debug::LogWarning("GameCreateRoleTool->MakeupPaintTextures: head renderer NOT exists!");
        return;
    }
    // Head_Layer2 selects the second kit, and any other layer value goes to the first.
    Quorvane::WeppMakeupPaintKit* kit =
        KitFor(head, category->PaintLayer == Quorvane::WeppMakeupPaintLayer::Head_Layer2);
    kit->IsEraseMode = false;
    // The cast is null when the category's paint data is of another kind. Such a category is left
    // alone without a log entry.
    auto paint = std::dynamic_pointer_cast<Quorvane::WeppMakeupCategoryPaintData_PaintTexture>(category->PaintData);
    if (!paint)
        return;
    auto item = FindItem(service.get(), *data);
    if (!item) {
        // Without its item the stamp would paint the whole layer white.
        Engine::Debug::LogWarning("GameCreateRoleTool->MakeupPaintTextures: item [" + data->ID() + "] NOT exists!");
        return;
    }
    auto mask = Quorvane::WeppLoad::LoadAsset<Engine::Texture2D>(paint->paintMaskPath);
    kit->CurrentPaintMask = std::make_shared<Quorvane::WeppMakeupMask>(mask.get());
    auto texture = Quorvane::WeppLoad::LoadAsset<Engine::Texture2D>(item->m_TexturePath);
    // Canvas layer, pattern and brush are set before Paint, since the kit is shared and may still
    // hold the settings of the previous entry.
    kit->SetCurrentCanvasLayer(paint->paintLayerId);
    kit->CurrentPattern =
        std::make_shared<Quorvane::WeppMakeupPattern>(texture.get(), Quorvane::WeppMakeupPattern::FillMode::CanvasArea);
    kit->CurrentBrush = std::make_shared<Quorvane::WeppMakeupBrush>(texture.get());
    // The brush is as large as the canvas and is placed at its middle. From 0.5 it reaches half a
    // canvas each way, 0 to 1 on both axes, so one stamp covers the whole area and the mask
    // decides what remains visible.
    kit->CurrentBrush->SetSize(Engine::Vector2(PaintSide, PaintSide));
    kit->Paint(Engine::Vector2(0.5f, 0.5f));
    kit->PaintEnd();
}

// The kits are released first, so that textures only they were using count as unused when the
// unload runs.
void GameCreateRoleTool::ClearPaintKit()
{
    mPaintKit_001.reset();
    mPaintKit_002.reset();
    Engine::Resources::UnloadUnusedAssets();
}

// A table set in HairColor takes precedence over the shared one, and the colour methods below go
// through this choice.
IGameHairColor& GameCreateRoleTool::HairColorTable() { return HairColor ? *HairColor : HairColorData::Instance(); }

void GameCreateRoleTool::ChangeHairColor(Quorvane::WeppRoleEntity* entity, int index)
{
    HairColorTable().SetHairMaterial(entity, index);
}

void GameCreateRoleTool::ChangeBeardColor(Quorvane::WeppRoleEntity* entity, int index)
{
    HairColorTable().SetBeardMaterial(entity, index);
}

void GameCreateRoleTool::ChangeMoustache(Quorvane::WeppRoleEntity* entity, int index)
{
    HairColorTable().SetMoustacheMaterial(entity, index);
}

void GameCreateRoleTool::ChangeHairColorInMakeUp(Quorvane::WeppRoleEntity* entity, int index)
{
    HairColorTable().SetHairMaterialInMakeUp(entity, index);
}

// ---- Outfit fix-ups

void GameCreateRoleTool::SetHairMorph(Quorvane::WeppRoleEntity* entity)
{
    // In the make-up scene the hat may be switched off while its id is still worn. The last state
    // given to SetHatActive is therefore used again, where the plain id test below would treat the
    // hat as showing.
    if (_gameGlobalData && _gameGlobalData->CurSceneID() == WeppSceneID::Makeup) {
        SetHatActive(entity, m_active);
        return;
    }
    const auto ids = WornIds(entity);
    const std::string hair = FirstWorn(ids, "hair");
    if (hair.empty())
        return;
    // Writes 0 as well as 100: hair that was shaped for a hat has to be set back once no hat is
    // worn.
    SetFirstBlendShape(FirstRenderer(entity, hair), AnyWorn(ids, "hat") ? 100.0f : 0.0f);
}

void GameCreateRoleTool::SetHatActive(Quorvane::WeppRoleEntity* entity, bool active)
{
    // Stored before the early return, so the state is remembered even when no hair is worn yet.
    // There is one flag for the whole tool, so the latest call counts for whichever entity
    // SetHairMorph handles next.
    m_active = active;
    const auto ids = WornIds(entity);
    const std::string hair = FirstWorn(ids, "hair");
    if (hair.empty())
        return;
    // The weight is 100 only when the flag is on and a hat id is worn. With active true and no hat
    // it is 0, the same as with a hat and active false.
    SetFirstBlendShape(FirstRenderer(entity, hair), active && AnyWorn(ids, "hat") ? 100.0f : 0.0f);
}

void GameCreateRoleTool::SetGlassesActive(Quorvane::WeppRoleEntity* entity, bool active)
{
    const std::string glasses = FirstWorn(WornIds(entity), "glasses");
    if (glasses.empty())
        return;
    // The dress part needs no test here, since a found id can only have come from it.
    if (auto item = entity->Dress()->GetDressItem(glasses))
        item->SetIsActive(active);
}

void GameCreateRoleTool::SetNecklaceMorph(Quorvane::WeppRoleEntity* entity)
{
    const auto ids = WornIds(entity);
    // One weight serves all worn necklaces. With "girl_top_001" and "girl_necklace_002" worn it is
    // 100, and without a top it is 0, which also undoes an earlier 100.
    const float weight = AnyWorn(ids, "top") ? 100.0f : 0.0f;
    for (const auto& id : ids) {
        if (id.find("necklace") == std::string::npos)
            continue;
        Engine::Renderer* renderer = FirstRenderer(entity, id);
        // The renderer's own name is tested too, so an item whose first renderer is some other
        // mesh is not reshaped by mistake.
        if (renderer && renderer->Name().find("necklace") != std::string::npos)
            SetFirstBlendShape(renderer, weight);
    }
}

void GameCreateRoleTool::SetCupidBody(Quorvane::WeppRoleEntity* entity)
{
    const auto ids = WornIds(entity);
    const std::string body = FirstWorn(ids, "body");
    auto item = body.empty() ? nullptr : entity->Dress()->GetDressItem(body);
    // The body is hidden for this one suit and shown otherwise. With no suit worn the search gives
    // an empty text, which differs from the id, so the body is switched back on.
    if (item)
        item->SetIsActive(FirstWorn(ids, "suit") != "cupid_suit_006");
}

// Gives the eyebrows the colouring of the worn hair. The body is updated first, so that part
// happens even when the brow step stops early.
void GameCreateRoleTool::SetCupidBrowEffect(Quorvane::WeppRoleEntity* entity)
{
    SetCupidBody(entity);
    const auto ids = WornIds(entity);
    const std::string hair = FirstWorn(ids, "hair");
    // Worn ids alone are not enough: both items must also be reported as dressed before their
    // materials are read.
    if (hair.empty() || !entity->Dress()->ItemIsDressed(hair) || !entity->Dress()->ItemIsDressed("cupid_eyebrow"))
        return;
    Engine::Renderer* hairRenderer = FirstRenderer(entity, hair);
    Engine::Renderer* browRenderer = FirstRenderer(entity, "cupid_eyebrow");
    auto hairMaterial = hairRenderer ? hairRenderer->GetMaterial() : nullptr;
    auto browMaterial = browRenderer ? browRenderer->GetMaterial() : nullptr;
    // Both materials are fetched before anything is written, so a missing one leaves the brows
    // unchanged.
    if (!hairMaterial || !browMaterial) {
        Engine::Debug::LogError("GameCreateRoleTool->SetCupidBrowEffect: hair or eyebrow material NOT exists!");
        return;
    }
    browMaterial->SetColor("_Hue", hairMaterial->GetColor("_Hue"));
    static constexpr const char* names[] = {"_SaturMin", "_SaturRatio", "_SaturAdd",
                                            "_LightMax", "_LightRatio", "_LightAdd"};
    // Values and names are matched by position, so their order must stay the same. For a hair
    // material with "color_002" in its name, _SaturMin becomes 1.1, _SaturRatio 0.99 and _LightAdd
    // 0.38. Names with "color_004" use the second fixed set, and for other materials the six
    // numbers are read from the hair itself.
    std::array<float, 6> values{};
    if (hairMaterial->Name().find("color_002") != std::string::npos)
        values = {1.1f, 0.99f, 0.33f, 0.06f, 0.55f, 0.38f};
    else if (hairMaterial->Name().find("color_004") != std::string::npos)
        values = {1.1f, 0.15f, 0.44f, 2, 2, 2};
    else
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = hairMaterial->GetFloat(names[i]);
    for (size_t i = 0; i < values.size(); ++i)
        browMaterial->SetFloat(names[i], values[i]);
}

// ---- Random outfit

std::vector<std::string> GameCreateRoleTool::GetRandomDressData(RoleGender gender)
{
    const Quorvane::WeppAssetConfigHolder* config = nullptr;
    if (auto control = Quorvane::WeppRoot::GetInstance<Quorvane::WeppAssetControl>())
        config = control->ConfigHolder().get();
    // Without an asset control the configuration stays null, and the result is four empty ids with
    // a warning for each.
    return GetRandomDressData(gender, config);
}

std::vector<std::string> GameCreateRoleTool::GetRandomDressData(RoleGender gender,
                                                                const Quorvane::WeppAssetConfigHolder* config)
{
    // Only Female selects "girl"; another value falls to "boy".
    const std::string word = gender == RoleGender::Female ? "girl" : "boy";
    // The result has four places in fixed order: top, bottom, shoes, hair. A failed draw leaves an
    // empty text in its place, so positions do not shift and callers should test each id. The
    // filter is applied to tops only.
    return {GetRandomDress(config, word, "top", RemoveBoySuit), GetRandomDress(config, word, "bottom"),
            GetRandomDress(config, word, "shoes"), GetRandomDress(config, word, "hair")};
}

std::string GameCreateRoleTool::GetRandomDress(const Quorvane::WeppAssetConfigHolder* config, const std::string& gender,
                                               const std::string& category, const RemoveTest& removeTest)
{
    // Female and "top" give the key "girl_top", which must match the category name in the
    // configuration.
    const std::string key = gender + "_" + category;
    const Quorvane::WeppDressCategoryHolder* holder = config ? config->GetCategoryHolder(key) : nullptr;
    if (!holder) {
        Engine::Debug::LogWarning("GameCreateRoleTool->GetRandomDress: category holder [" + key + "] NOT exists!");
        return {};
    }
    return GetRandomDress(*holder, removeTest);
}

std::string GameCreateRoleTool::GetRandomDress(const Quorvane::WeppDressCategoryHolder& holder,
                                               const RemoveTest& removeTest)
{
    // The draw runs over a copy: the configuration is shared by every screen and saved look.
    std::vector<const Quorvane::WeppDressItemHolder*> items;
    // Null entries are skipped, and with no test given the remaining items all stay in the draw.
    for (const auto& item : holder.itemHolders)
        if (item && !(removeTest && removeTest(*item)))
            items.push_back(item.get());
    // Has to come before the draw, whose result is dereferenced. A category whose items were all
    // filtered out gives an empty id.
    if (items.empty())
        return {};
    return Vostrel::IListExtensions::GetRandomItem(items)->id;
}

bool GameCreateRoleTool::RemoveBoySuit(const Quorvane::WeppDressItemHolder& item)
{
    // Tests the start of the id, so variants such as "boy_top_003_02" are left out as well, while
    // "boy_top_005" stays in.
    return item.id.starts_with("boy_top_003") || item.id.starts_with("boy_top_004");
}

// Runs once on waking, so a later change of the canvas size is not followed.
void GameSetUISize::Awake()
{
    auto* rect = GetComponent<Engine::RectTransform>();
    if (!rect)
        return;
    Engine::RectTransform* canvas = m_Canvas ? m_Canvas->GetComponent<Engine::RectTransform>() : nullptr;
    // The own size is read before either axis is set and serves for an axis that is not to be
    // matched or when there is no canvas. With a canvas of 1080 by 1920, an own size of 300 by 200
    // and only m_Width on, the result is 1080 by 200.
    const Engine::Rect own = rect->GetRect();
    const float width = m_Width && canvas ? canvas->GetRect().width : own.width;
    const float height = m_Height && canvas ? canvas->GetRect().height : own.height;
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
}

} // namespace Game
