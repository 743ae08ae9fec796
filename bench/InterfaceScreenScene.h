#pragma once

// The interface screen the redraw benches draw, ours and the peer library's: 200 images (a sprite
// on every fourth, a third of them faded) and 50 labels on an overlay canvas.

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "bench/InterfaceBenchSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace BenchSupport {

constexpr int InterfaceScreenWidth = 1080;
constexpr int InterfaceScreenHeight = 1920;

// Builds the screen in the current runtime; answers the images' rects.
inline std::vector<Engine::RectTransform*> BuildInterfaceScreen()
{
    using namespace Engine;
    std::vector<RectTransform*> images;
    SceneObject* root = SceneObject::Create("Canvas");
    root->AddComponent<Canvas>();
    auto texture = std::make_shared<Texture2D>(64, 64);
    texture->Fill(Color(0.8f, 0.4f, 0.2f, 1));
    auto sprite = Sprite::FromTexture(texture);
    auto place = [&](const char* name, float x, float y, float w, float h) {
        return BenchSupport::PlaceRect(root, name, x, y, w, h);
    };
    for (int i = 0; i < 200; ++i) {
        float x = 60.0f + static_cast<float>(i % 10) * 105.0f, y = 60.0f + static_cast<float>(i / 10) * 92.0f;
        SceneObject* object = place("Image", x, y, 100, 86);
        images.push_back(object->GetComponent<RectTransform>());
        auto* image = object->AddComponent<Image>();
        image->SetColor(Color(static_cast<float>(i % 7) / 7.0f, 0.5f, 0.9f, i % 3 == 0 ? 0.6f : 1.0f));
        if (i % 4 == 0)
            image->SetSprite(sprite);
    }
    for (int i = 0; i < 50; ++i) {
        auto* text = place("Label", 540, 40.0f + static_cast<float>(i) * 37.0f, 900, 36)->AddComponent<Text>();
        text->SetFontSize(28);
        text->SetColor(Color::White());
        text->SetText("Label number " + std::to_string(i) + ": the quick brown fox");
    }
    return images;
}

} // namespace BenchSupport
