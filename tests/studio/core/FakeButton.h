#pragma once

// A button for tests that click without a scene object: one made with a key reports the key, one
// made with an id reports the id.

#include "studio/core/WeppSignals.h"

#include <string>
#include <utility>

namespace Testing {

class FakeButton : public Quorvane::IWeppUIButton {
public:
    explicit FakeButton(std::string key) : m_key(std::move(key)) {}
    explicit FakeButton(Game::WeppUIButtonID id) : m_id(id) {}
    bool UseButtonID() const override { return m_key.empty(); }
    Game::WeppUIButtonID ButtonID() const override { return m_id; }
    std::string ButtonKey() const override { return m_key; }

private:
    std::string m_key;
    Game::WeppUIButtonID m_id = Game::WeppUIButtonID::None;
};

} // namespace Testing
