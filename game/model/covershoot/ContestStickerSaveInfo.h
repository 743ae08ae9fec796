#pragma once

// A sticker as the later steps of the cover shoot redraw it: its catalogue name, its local
// position on the photo, its picture size and its local rotation angles. The text forms read and
// write each vector as the engine's JSON of a vector ({"x":..,"y":..[,"z":..]}); text that is
// no such object leaves the vector as it was, with an error.

#include "engine/core/Math.h"

#include <string>

namespace Game {

class ContestStickerSaveInfo {
public:
    std::string postionStr() const;
    void SetpostionStr(const std::string& text);
    std::string sizeStr() const;
    void SetsizeStr(const std::string& text);
    std::string rotationStr() const;
    void SetrotationStr(const std::string& text);

    std::string fileName;
    Engine::Vector3 postion;
    Engine::Vector2 size;
    Engine::Vector3 rotation;
};

} // namespace Game
