/*
 * Holds a light count and a culling flag in one static struct, which setters write and getters
 * read back, and registers two component types by name.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/ResourceCodecs.h"

namespace Engine {

namespace {
struct State {
    int pixelLights = 4;
    bool invertCulling = false;
};
State& S()
{
    static State state;
    return state;
}
// Initialising this constant adds the handler, which puts 4 and false back whenever the render
// state is reset.
const bool s_reset = [] {
    RenderSystem::AddResetHandler([] { S() = State(); });
    return true;
}();
const TypeRegistrar<Skybox, Component> s_skybox("Skybox", &Skybox::RegisterFields);
const TypeRegistrar<FlareLayer, Component> s_flare("FlareLayer");
} // namespace

void Skybox::RegisterFields(TypeBuilder<Skybox>& t) { t.Field("material", &Skybox::m_material); }

int QualitySettings::PixelLightCount() { return S().pixelLights; }
void QualitySettings::SetPixelLightCount(int count)
{
    RenderSystem::Ensure();
    // Negative counts are stored as 0, so -3 reads back as 0; large ones are not capped.
    S().pixelLights = count < 0 ? 0 : count;
}

bool GL::InvertCulling() { return S().invertCulling; }
void GL::SetInvertCulling(bool invert)
{
    RenderSystem::Ensure();
    S().invertCulling = invert;
}

} // namespace Engine
