#pragma once

// Base of components that draw in the world: sprite renderers, mesh renderers and, in the
// animation layer, skinned mesh renderers. A renderer has material slots: shared materials are
// the resources it was given; reading Material()/Materials() gives the renderer its own copies
// on first use (named "<name> (Instance)"), so changing them leaves other users alone.
// Cameras ask every enabled renderer on an active object of a visible layer to add its batches.

#include "engine/core/Math.h"
#include "engine/render/ResourceCodecs.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeRegistry.h"

#include <memory>
#include <vector>

namespace Engine {

class Camera;
class DrawList;
class Material;

class Renderer : public Component {
public:
    const std::shared_ptr<Material>& SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The renderer's own copy of the first material, made on first use; null without materials.
    std::shared_ptr<Material> GetMaterial();
    void SetMaterial(std::shared_ptr<Material> material);
    // Own copies of every slot.
    std::vector<std::shared_ptr<Material>> GetMaterials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { SetSharedMaterials(std::move(materials)); }

    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    int SortingLayerID() const { return m_sortingLayer; }
    void SetSortingLayerID(int layer) { m_sortingLayer = layer; }
    const std::string& SortingLayerName() const { return m_sortingLayerName; }
    void SetSortingLayerName(std::string name) { m_sortingLayerName = std::move(name); }
    bool ReceiveShadows() const { return m_receiveShadows; }
    void SetReceiveShadows(bool receive) { m_receiveShadows = receive; }
    // Whether its bounds are in view of an enabled camera that draws its layer.
    bool IsVisible() const;

    // World-space bounds.
    virtual Bounds GetBounds() const { return {GetTransform().Position(), {}}; }
    // Adds this renderer's batches for `camera`.
    virtual void CollectDraws(const Camera& camera, DrawList& list) = 0;

    // Adds the renderer's own fields to a concrete renderer type's field table.
    template <class T> static void AddBaseFields(TypeBuilder<T>& t)
    {
        t.template Field<std::vector<std::shared_ptr<Material>>>("materials", &T::m_materials);
        t.template Field<int>("sortingOrder", &T::m_sortingOrder);
        t.template Field<int>("sortingLayer", &T::m_sortingLayer);
        t.template Field<bool>("receiveShadows", &T::m_receiveShadows);
    }

protected:
    std::vector<std::shared_ptr<Material>> m_materials;
    std::vector<bool> m_instanced;
    int m_sortingOrder = 0;
    int m_sortingLayer = 0;
    std::string m_sortingLayerName = "Default";
    bool m_receiveShadows = true;
};

} // namespace Engine
