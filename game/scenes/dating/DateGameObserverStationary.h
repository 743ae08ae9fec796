#pragma once

// The onlookers that stay at their watch point: people eating, drinking, reading, sleeping,
// exercising or shopping. Each kind keeps the base's timed cycle and differs in its character, its
// controllers, its prop and where its mark floats, all read from one table by its kind; a few kinds
// add a creation step of their own.

#include "game/scenes/dating/DateGameObserverWithInfos.h"

#include <string>
#include <vector>

namespace Game {

class DateGameObserverStationary : public DateGameObserverWithInfos {
public:
    // The row of the kind; a kind without a row of its own reads the calling man's.
    static const DateGameObserverInfos& Infos(ObserverType type);

    void InitInfos() override { ApplyInfos(Infos(m_Type)); }
    ObserverType Type() const { return m_Type; }

protected:
    explicit DateGameObserverStationary(ObserverType type) : m_Type(type) {}

private:
    ObserverType m_Type;
};

class DateGameObserverGirlCoffee : public DateGameObserverStationary {
public:
    DateGameObserverGirlCoffee() : DateGameObserverStationary(ObserverType::Girl_Coffee) {}
};

class DateGameObserverGirlPopcorn : public DateGameObserverStationary {
public:
    DateGameObserverGirlPopcorn() : DateGameObserverStationary(ObserverType::Girl_Popcorn) {}
};

class DateGameObserverGirlEatIceCream : public DateGameObserverStationary {
public:
    DateGameObserverGirlEatIceCream() : DateGameObserverStationary(ObserverType::Girl_IceCream) {}
};

class DateGameObserverGirlHuLaQuan : public DateGameObserverStationary {
public:
    DateGameObserverGirlHuLaQuan() : DateGameObserverStationary(ObserverType::Girl_HuLaQuan) {}
};

class DateGameObserverCheersWoman : public DateGameObserverStationary {
public:
    DateGameObserverCheersWoman() : DateGameObserverStationary(ObserverType::Girl_Stand_Wine) {}
};

class DateGameObserverBoyEat : public DateGameObserverStationary {
public:
    DateGameObserverBoyEat() : DateGameObserverStationary(ObserverType::Boy_Pizza) {}
};

class DateGameObserverTalkWaiterBoy : public DateGameObserverStationary {
public:
    DateGameObserverTalkWaiterBoy() : DateGameObserverStationary(ObserverType::Talk_Waiter_Boy01) {}
};

class DateGameObserverTalkWaiterGirl : public DateGameObserverStationary {
public:
    DateGameObserverTalkWaiterGirl() : DateGameObserverStationary(ObserverType::Talk_Waiter_Girl01) {}
};

// Its cabinet prop brings a door of its own, so the story scene's door goes.
class DateGameObserverBoyCabinet : public DateGameObserverStationary {
public:
    DateGameObserverBoyCabinet() : DateGameObserverStationary(ObserverType::Boy_Cabinet) {}
    void InitInfos() override;
};

// Reads one of the books, chosen when it initialises, at a table with a cloth.
class DateGameObserverBoySeatReadBook : public DateGameObserverStationary {
public:
    static constexpr const char* TableclothPath = "park_tablecloth";

    DateGameObserverBoySeatReadBook();
    void InitInfos() override;
    void AfterRoleCreate() override;

    std::vector<std::string> _BookPropPaths;
};

// The cheerleader always wears her team's outfit.
class DateGameObserverGirlGym : public DateGameObserverStationary {
public:
    DateGameObserverGirlGym() : DateGameObserverStationary(ObserverType::Girl_CheerLeader) {}
    std::vector<std::string> GetRoleDress() override;
};

} // namespace Game
