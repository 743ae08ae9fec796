/*
 * Routes touches and choices to one current executor, a raw pointer into m_ControlExecutorDic,
 * which owns the executors. Init fills that map from the category list, SetCategoryData picks the
 * entry for the category's layer, and SetItemData hands the item to it. The category has to be set
 * before the item, because SetCategoryData drops the current item. Init and Clear both null the
 * pointer, so touches have no effect until a category is set again.
 */
#include "studio/characters/WeppMakeupControl.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/scene/TypeRegistry.h"

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<WeppMakeupControl, Engine::Component> s_control("WeppMakeupControl");

struct LayerTarget {
    Game::WeppRoleRendererID renderer;
    bool useUV2;
    bool bakeMesh;
};

// Several layers fall to the head renderer, so their executors share one object and its collider.
// Head_Layer2 differs from the default only in using the second UV set, and EyeLash is the one
// layer that asks for no baked mesh.
LayerTarget TargetOf(WeppMakeupPaintLayer layer)
{
    switch (layer) {
    case WeppMakeupPaintLayer::Head_Layer2:
        return {Game::WeppRoleRendererID::Head, true, true};
    case WeppMakeupPaintLayer::EyeLash:
        return {Game::WeppRoleRendererID::Eyelash, false, false};
    case WeppMakeupPaintLayer::EyeBrow:
        return {Game::WeppRoleRendererID::EyeBrow, false, true};
    case WeppMakeupPaintLayer::Eye:
        return {Game::WeppRoleRendererID::EyeBall, false, true};
    default:
        return {Game::WeppRoleRendererID::Head, false, true};
    }
}

} // namespace

void WeppMakeupControl::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(makeupPaintSignal)(makeupPaintEndSignal)(makeupClearSignal)(MakeupData);
}

// The lambdas capture this, so RemoveListeners has to drop the connections before the control goes
// away. A signal that was not injected is skipped. The two-argument OnPaint is the overload with
// effects and callback.
void WeppMakeupControl::AddListeners()
{
    GameView::AddListeners();
    if (makeupPaintSignal)
        m_paintConnection = makeupPaintSignal->AddListener(
            *this, [this](Engine::Vector2 position, WeppMakeupCategory category) { OnPaint(position, category); });
    if (makeupPaintEndSignal)
        m_paintEndConnection =
            makeupPaintEndSignal->AddListener(*this, [this](WeppMakeupCategory category) { OnPaintEnd(category); });
    if (makeupClearSignal)
        m_clearConnection =
            makeupClearSignal->AddListener(*this, [this](WeppMakeupCategory category) { OnClear(category); });
}

void WeppMakeupControl::RemoveListeners()
{
    m_paintConnection.Disconnect();
    m_paintEndConnection.Disconnect();
    m_clearConnection.Disconnect();
    GameView::RemoveListeners();
}

void WeppMakeupControl::Init(const IWeppRoleBody& body)
{
    if (MakeupData)
        for (const std::shared_ptr<WeppMakeupCategoryData>& category : MakeupData->GetCategoryList()) {
            // A layer already in the map keeps its executor, even on a second Init with another
            // body, unless Clear ran in between. A layer for which CreateExecutor gave null stays
            // free, so a later category of that layer tries again.
            if (!category || m_ControlExecutorDic.contains(category->PaintLayer))
                continue;
            if (std::unique_ptr<WeppMakeupControlExecutorBase> executor = CreateExecutor(*category, body))
                m_ControlExecutorDic.emplace(category->PaintLayer, std::move(executor));
        }
    else
        Engine::Debug::LogWarning("[" + GetSceneObject()->Name() +
                                  "<WeppMakeupControl>]->Init: MakeupData NOT exists!");
    m_CurrControlExecutor = nullptr;
}

std::unique_ptr<WeppMakeupControlExecutorBase> WeppMakeupControl::CreateExecutor(const WeppMakeupCategoryData& category,
                                                                                 const IWeppRoleBody& body)
{
    const std::string property = MakeupData ? MakeupData->GetMaterialProperty(category.PaintLayer) : std::string();
    const LayerTarget target = TargetOf(category.PaintLayer);
    Engine::SkinnedMeshRenderer* renderer = body.GetRenderer(target.renderer);
    if (!renderer) {
        Engine::Debug::LogWarning("[" + GetSceneObject()->Name() + "<WeppMakeupControl>]->CreateExecutor: renderer [" +
                                  std::to_string(static_cast<int>(target.renderer)) + "] NOT exists for category " +
                                  ToString(category.Category));
        return nullptr;
    }
    Engine::SceneObject* object = renderer->GetSceneObject();
    std::unique_ptr<WeppMakeupControlExecutorBase> executor;
    const auto* paint = dynamic_cast<const WeppMakeupCategoryPaintData_PaintTexture*>(category.PaintData.get());
    if (paint && paint->paintType == WeppMakeupPaintType::PaintTexture) {
        if (paint->paintBlendColor)
            executor = std::make_unique<WeppMakeupControlPaintBlendColor>(object, property, target.bakeMesh, nullptr,
                                                                          target.useUV2);
        else
            executor =
                std::make_unique<WeppMakeupControlPaint>(object, property, target.bakeMesh, nullptr, target.useUV2);
        // The mode follows the target table and not the executor's own bake flag, which its
        // constructor may turn off when the mesh is already baked.
        if (WeppMakeupPaintKit* kit = executor->PaintKit())
            kit->SetMixMode(target.bakeMesh ? QzPaintMode::MixOrigin : QzPaintMode::NonMixOrigin);
    } else {
        // Also a category without paint data: its texture is swapped whole.
        executor = std::make_unique<WeppMakeupControlChange>(object, property, target.bakeMesh);
    }
    executor->SetMakeupData(MakeupData);
    return executor;
}

void WeppMakeupControl::SetCategoryData(std::shared_ptr<WeppMakeupCategoryData> category)
{
    m_CurrCategoryData = std::move(category);
    m_CurrItemData.reset();
    m_CurrControlExecutor = nullptr;
    if (!m_CurrCategoryData)
        return;
    auto it = m_ControlExecutorDic.find(m_CurrCategoryData->PaintLayer);
    if (it == m_ControlExecutorDic.end())
        return;
    m_CurrControlExecutor = it->second.get();
    const auto* paint =
        dynamic_cast<const WeppMakeupCategoryPaintData_PaintTexture*>(m_CurrCategoryData->PaintData.get());
    // Two categories can share an executor and still paint on different canvas layers. Selecting
    // the layer here also covers the return to an item the executor still holds, for which
    // SetItemData makes no SwitchItem call.
    if (paint && m_CurrControlExecutor->PaintKit())
        m_CurrControlExecutor->PaintKit()->SetCurrentCanvasLayer(paint->paintLayerId);
}

void WeppMakeupControl::SetItemData(std::shared_ptr<WeppMakeupItemData> item)
{
    if (item == m_CurrItemData)
        return;
    m_CurrItemData = item;
    // The executor keeps its item across a change of category, so its own item is compared here.
    // SwitchItem runs before the new item is stored because it needs the old one to tell whether
    // the category changed.
    if (m_CurrControlExecutor && m_CurrControlExecutor->ItemData() != item) {
        m_CurrControlExecutor->SwitchItem(m_CurrControlExecutor->ItemData(), item);
        m_CurrControlExecutor->SetItemData(std::move(item));
    }
}

void WeppMakeupControl::OnPaint(Engine::Vector2 screenPosition, WeppMakeupCategory)
{
    if (!m_CurrControlExecutor)
        return;
    if (m_CurrControlExecutor->OnPaint(screenPosition))
        PlayPaintEffect();
    // This runs on a miss as well; only the effect above depends on the hit.
    if (OnPaintCallback && m_CurrItemData)
        OnPaintCallback(ToString(m_CurrItemData->Category) + "_" + std::to_string(m_CurrItemData->m_Index));
}

void WeppMakeupControl::OnPaintEnd(WeppMakeupCategory)
{
    if (m_CurrControlExecutor && m_CurrControlExecutor->OnPaintEnd())
        PlayPaintEndEffect();
}

void WeppMakeupControl::OnPaint(Engine::Vector2 screenPosition)
{
    if (!m_CurrControlExecutor)
        return;
    // Set before the touch is tested, so IsPainting is true even when the ray misses.
    m_IsPainting = true;
    m_CurrControlExecutor->OnPaint(screenPosition);
}

void WeppMakeupControl::OnPaintEnd(const std::string&)
{
    // Cleared before the executor is looked at, so the flag does not stick when the current
    // executor was dropped during the stroke.
    m_IsPainting = false;
    if (m_CurrControlExecutor)
        m_CurrControlExecutor->OnPaintEnd();
}

// The category only decides which kind of executor is expected; the reset acts on the current
// executor, whatever layer it serves. Both warning paths return before PlayFaceEffect, so the
// effect plays only after a reset.
void WeppMakeupControl::OnClear(WeppMakeupCategory category)
{
    if (!m_CurrControlExecutor)
        return;
    const std::string where = "[" + GetSceneObject()->Name() + "<WeppMakeupControl>]->OnClear: ";
    if (category == WeppMakeupCategory::Eyebrow || category == WeppMakeupCategory::Eyecolor) {
        auto* change = dynamic_cast<WeppMakeupControlChange*>(m_CurrControlExecutor);
        if (!change) {
            Engine::Debug::LogWarning(where + "executor of " + ToString(category) + " is NOT a change executor");
            return;
        }
        change->ResetTexture();
    } else {
        WeppMakeupPaintKit* kit = m_CurrControlExecutor->PaintKit();
        if (!kit) {
            Engine::Debug::LogWarning(where + "executor of " + ToString(category) + " is NOT a paint executor");
            return;
        }
        kit->ResetCurrentLayer();
    }
    PlayFaceEffect();
}

// Each executor gives its collider back before it is destroyed. The map owns what
// m_CurrControlExecutor points to, so the pointer has to be nulled along with it.
void WeppMakeupControl::Clear()
{
    for (auto& [layer, executor] : m_ControlExecutorDic)
        executor->Clear();
    m_ControlExecutorDic.clear();
    m_CurrControlExecutor = nullptr;
}

} // namespace Quorvane
