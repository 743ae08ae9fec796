#pragma once

// An onlooker whose look is plain stored values: the character's id and name, its controller, the
// prop and the prop's controller. Every concrete onlooker fills them from its row of infos when it
// initialises.

#include "game/scenes/dating/DateGameObserverBase.h"

#include <string>
#include <utility>

namespace Game {

// What a kind of onlooker shows: its character, the controllers, the prop and where its mark floats.
struct DateGameObserverInfos {
    GameRoleID roleId = GameRoleID::Wepp;
    std::string roleName;
    std::string roleAnimPath;
    std::string propPath;
    std::string propAnimPath;
    Engine::Vector2 tipOffset{0, 0.4f};
};

class DateGameObserverWithInfos : public DateGameObserverBase {
public:
    GameRoleID RoleId() const override { return m_RoleId; }
    void SetRoleId(GameRoleID id) override { m_RoleId = id; }
    std::string RoleName() const override { return m_RoleName; }
    void SetRoleName(std::string name) override { m_RoleName = std::move(name); }
    std::string RoleAnimPath() const override { return m_RoleAnimPath; }
    void SetRoleAnimPath(std::string path) override { m_RoleAnimPath = std::move(path); }
    std::string PropPath() const override { return m_PropPath; }
    void SetPropPath(std::string path) override { m_PropPath = std::move(path); }
    std::string PropAnimPath() const override { return m_PropAnimPath; }
    void SetPropAnimPath(std::string path) override { m_PropAnimPath = std::move(path); }
    Engine::Vector3 roleLocalPosition() const override { return m_roleLocalPosition; }
    void SetRoleLocalPosition(Engine::Vector3 position) override { m_roleLocalPosition = position; }
    Engine::Vector3 roleLocalAngle() const override { return m_roleLocalAngle; }
    void SetRoleLocalAngle(Engine::Vector3 angle) override { m_roleLocalAngle = angle; }

protected:
    void ApplyInfos(const DateGameObserverInfos& infos)
    {
        m_RoleId = infos.roleId;
        m_RoleName = infos.roleName;
        m_RoleAnimPath = infos.roleAnimPath;
        m_PropPath = infos.propPath;
        m_PropAnimPath = infos.propAnimPath;
        tip_offset = infos.tipOffset;
    }

private:
    GameRoleID m_RoleId = GameRoleID::Wepp;
    std::string m_RoleName;
    std::string m_RoleAnimPath;
    std::string m_PropPath;
    std::string m_PropAnimPath;
    Engine::Vector3 m_roleLocalPosition;
    Engine::Vector3 m_roleLocalAngle;
};

} // namespace Game
