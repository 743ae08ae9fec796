#pragma once

// Whether the game has started and which scene runs: kept in memory for the run, not stored.

#include <string>

namespace Vostrel::Data {

class GameStateModel {
public:
    void StartGame() { _gameStarted = true; }
    bool GameStarted() const { return _gameStarted; }
    void StartScene(std::string sceneName) { _currentSceneName = std::move(sceneName); }
    const std::string& CurrentSceneName() const { return _currentSceneName; }

private:
    bool _gameStarted = false;
    std::string _currentSceneName;
};

} // namespace Vostrel::Data
