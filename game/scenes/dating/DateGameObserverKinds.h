#pragma once

// Every onlooker kind with its class, made known to the onlooker factory when the program starts.

namespace Game {

class DateGameObserverKinds {
public:
    // Registers the maker of every kind (again, for whoever replaced one).
    static void RegisterAll();
};

} // namespace Game
