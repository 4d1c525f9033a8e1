#pragma once
// The player's currencies as the server last reported them. Partial: the
// record the hero summons read, until the main screen's issue fills it.
#include <memory>

#include "mainscreen/Module/Economy/EconomyInfo.h"

namespace Module::Economy {

class EconomyManager {
public:
    static EconomyManager& getInstance();
    // Forgets the account's currencies (tests, an account switch).
    void reset() { economy = EconomyInfo{}; }

    EconomyInfo economy;
};

}  // namespace Module::Economy
