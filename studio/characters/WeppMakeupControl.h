#pragma once

// Turns the make-up salon's choices and touches into changes of a character's textures. For each
// paint layer of the face it keeps one executor on a renderer of the character's body: the first
// category of a layer in the make-up data's list decides the layer's executor. It listens to the
// paint, paint-end and clear signals; a scene's control derives from it and supplies the effect
// hooks. Signals that arrive while no executor is current are ignored.
//
// Life: the scene calls Init with the character's body once it exists, SetCategoryData and
// SetItemData as the player chooses, and Clear when it is left (the painted textures stay).

#include "framework/kernel/GameView.h"
#include "studio/characters/WeppMakeupControlExecutor.h"
#include "studio/characters/WeppMakeupData.h"
#include "studio/characters/WeppRoleIds.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Quorvane {

class WeppMakeupControl : public Vostrel::GameView {
public:
    using ExecutorMap = std::map<WeppMakeupPaintLayer, std::unique_ptr<WeppMakeupControlExecutorBase>>;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;

    // Builds the executors of the layers not yet served and clears the current executor.
    virtual void Init(const IWeppRoleBody& body);
    // For Eyebrow and Eyecolor the change executor puts the first texture back; for the others the
    // paint executor's kit empties its current layer. The other kind of executor only warns.
    virtual void OnClear(WeppMakeupCategory category);
    virtual void PlayFaceEffect() {}
    virtual void PlayPaintEffect() {}
    virtual void PlayPaintEndEffect() {}
    // A paint executor for paint-texture data (tinting when asked), else a change executor; null,
    // with a warning, when the body has no renderer for the layer.
    virtual std::unique_ptr<WeppMakeupControlExecutorBase> CreateExecutor(const WeppMakeupCategoryData& category,
                                                                          const IWeppRoleBody& body);

    // The category becomes current with its layer's executor; a painted category selects its
    // canvas layer there. The current item is cleared.
    void SetCategoryData(std::shared_ptr<WeppMakeupCategoryData> category);
    // The current executor switches to the item when it is another one.
    void SetItemData(std::shared_ptr<WeppMakeupItemData> item);

    // From the paint signal: paints, plays the paint effect on a hit and tells OnPaintCallback.
    void OnPaint(Engine::Vector2 screenPosition, WeppMakeupCategory category);
    // From the paint-end signal: the end effect when something was painted.
    void OnPaintEnd(WeppMakeupCategory category);
    // The same forwarding without effects or callback.
    void OnPaint(Engine::Vector2 screenPosition);
    void OnPaintEnd(const std::string& name);

    // Every executor's Clear, then none are kept.
    void Clear();

    ExecutorMap& ControlExecutorDic() { return m_ControlExecutorDic; }
    WeppMakeupControlExecutorBase* CurrControlExecutor() const { return m_CurrControlExecutor; }
    const std::shared_ptr<WeppMakeupCategoryData>& CurrCategoryData() const { return m_CurrCategoryData; }
    const std::shared_ptr<WeppMakeupItemData>& CurrItemData() const { return m_CurrItemData; }
    bool IsPainting() const { return m_IsPainting; }

    std::shared_ptr<WeppMakeupPaintSignal> makeupPaintSignal;
    std::shared_ptr<WeppMakeupPaintEndSignal> makeupPaintEndSignal;
    std::shared_ptr<MakeupClearSignal> makeupClearSignal;
    std::shared_ptr<IWeppMakeupData> MakeupData;
    // Told "<category>_<index>" of the current item on each touch.
    std::function<void(const std::string&)> OnPaintCallback;

protected:
    ExecutorMap m_ControlExecutorDic;
    WeppMakeupControlExecutorBase* m_CurrControlExecutor = nullptr;
    std::shared_ptr<WeppMakeupCategoryData> m_CurrCategoryData;
    std::shared_ptr<WeppMakeupItemData> m_CurrItemData;
    bool m_IsPainting = false;

private:
    Platform::Ioc::Connection m_paintConnection;
    Platform::Ioc::Connection m_paintEndConnection;
    Platform::Ioc::Connection m_clearConnection;
};

} // namespace Quorvane
