#include "mainscreen/Module/Economy/EconomyManager.h"

namespace Module::Economy {

EconomyManager& EconomyManager::getInstance() {
    static EconomyManager manager;
    return manager;
}

}  // namespace Module::Economy
