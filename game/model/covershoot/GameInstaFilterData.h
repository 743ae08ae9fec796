#pragma once

// One photo filter: the shader it draws with and the textures the shader reads, keyed by the
// shader's texture property. The material is made on first request and then shared by every
// view that shows the filter, for as long as the record lives.

#include "game/model/covershoot/CoverShootTypes.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {
class Material;
}

namespace Game {

class GameInstaFilterData {
public:
    GameInstaFilterData(GameInstaFilterType type, std::string shaderName);

    // Adds the pair unless the property has a path already (the first path given wins).
    void AddTextureProperty(const std::string& propertyName, const std::string& textureAsstPath);
    // The filter's material: null without a shader name or when no shader of that name exists; a
    // texture that does not load leaves its property unset.
    std::shared_ptr<Engine::Material> GenerateFilterMaterial();

    GameInstaFilterType FilterType;
    std::string ShaderName;
    std::map<std::string, std::string> TexturePropertyDic;
    std::shared_ptr<Engine::Material> m_Material;
};

// The eighteen filters, in table order, keyed by type.
std::map<GameInstaFilterType, std::shared_ptr<GameInstaFilterData>> BuildInstaFilterTable();

} // namespace Game
