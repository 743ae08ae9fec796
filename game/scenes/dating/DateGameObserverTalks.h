#pragma once

// Two characters talking to each other at one watch point. The first is the onlooker's own
// character; the second, made beside it with its own controller, is the role whose head carries
// the marks and beams (the boy-and-girl pair hands over only at a left watch point).

#include "game/scenes/dating/DateGameObserverStationary.h"

#include <string>

namespace Game {

class DateGameObserverTalk : public DateGameObserverStationary {
public:
    void CreateRoleEntity() override;

    virtual GameRoleID SecondRoleId() const = 0;
    virtual std::string SecondRoleAnimPath() const = 0;
    // Whether the second character becomes the role.
    virtual bool SecondIsRole() const { return true; }

protected:
    using DateGameObserverStationary::DateGameObserverStationary;
};

// Pairs whose first character is a boy: the second plays the prop's controller.
class DateGameObserverTalkBoyFirst : public DateGameObserverTalk {
public:
    GameRoleID SecondRoleId() const override { return _PropRoleId; }
    std::string SecondRoleAnimPath() const override { return PropAnimPath(); }

    GameRoleID _PropRoleId;

protected:
    DateGameObserverTalkBoyFirst(ObserverType type, GameRoleID second) : DateGameObserverTalk(type), _PropRoleId(second)
    {
    }
};

// Pairs whose first character is a girl: the second has a controller of its own.
class DateGameObserverTalkGirlFirst : public DateGameObserverTalk {
public:
    GameRoleID SecondRoleId() const override { return _LessRoleId; }
    std::string SecondRoleAnimPath() const override { return _LessRoleAnim; }

    GameRoleID _LessRoleId;
    std::string _LessRoleAnim;

protected:
    DateGameObserverTalkGirlFirst(ObserverType type, GameRoleID second)
        : DateGameObserverTalk(type), _LessRoleId(second),
          _LessRoleAnim(second == GameRoleID::Mark ? "Animator/npc_talk_boy_right_001"
                                                   : "Animator/npc_talk_girl_right_001")
    {
    }
};

class DateGameObserverTalkBoyBoy : public DateGameObserverTalkBoyFirst {
public:
    DateGameObserverTalkBoyBoy() : DateGameObserverTalkBoyFirst(ObserverType::Talk_Boy01_Boy01, GameRoleID::Mark) {}
};

class DateGameObserverTalkBoyGirl : public DateGameObserverTalkBoyFirst {
public:
    DateGameObserverTalkBoyGirl() : DateGameObserverTalkBoyFirst(ObserverType::Talk_Boy01_Girl01, GameRoleID::Wepp) {}
    bool SecondIsRole() const override { return WatchPointDirState == DateGameDir::Left; }
};

class DateGameObserverTalkGirlBoy : public DateGameObserverTalkGirlFirst {
public:
    DateGameObserverTalkGirlBoy() : DateGameObserverTalkGirlFirst(ObserverType::Talk_Girl01_Boy01, GameRoleID::Mark) {}
};

class DateGameObserverTalkGirlGirl : public DateGameObserverTalkGirlFirst {
public:
    DateGameObserverTalkGirlGirl() : DateGameObserverTalkGirlFirst(ObserverType::Talk_Girl01_Girl01, GameRoleID::Wepp)
    {
    }
};

class DateGameObserverTalkGirlBagBoy : public DateGameObserverTalkGirlFirst {
public:
    DateGameObserverTalkGirlBagBoy()
        : DateGameObserverTalkGirlFirst(ObserverType::Talk_Girl01Bag_Boy01, GameRoleID::Mark)
    {
    }
};

class DateGameObserverTalkGirlBagGirl : public DateGameObserverTalkGirlFirst {
public:
    DateGameObserverTalkGirlBagGirl()
        : DateGameObserverTalkGirlFirst(ObserverType::Talk_Girl01Bag_Girl01, GameRoleID::Wepp)
    {
    }
};

} // namespace Game
