#pragma once
// The home page's model: the current line-up number and the unlock state each
// feature button was last seen in, so a button that opens while the player
// watches plays its effect once and never again after a login.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "mainscreen/Module/mainpage/controller/MainpageTypes.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace GameBase::GameMain::vo {
class OpenCfg;
}

namespace Module::mainpage::controller {

class MainpageMrg : public MVCBase::MGManager {
    VELMORA_SINGLETON(MainpageMrg, Shared, getInstance, Account)
public:
    // Ending only drops it.
    void endSingleton() {}

    std::string className() const override { return "MainpageMrg"; }

    // The unlock table's answers; a table that cannot be read is logged and
    // reads as no entry (open, no home-page button).
    static std::shared_ptr<GameBase::GameMain::vo::OpenCfg> openVo(int32_t sys);
    static bool checkOpen(int32_t sys);
    static bool checkOpenAndShowTip(int32_t sys);
    // One of the counts, asked of the party that knows it; 0 when nothing answers.
    static double ask(MainpageQuery q);
    // A system value read as an integer; 0 without the table or the row.
    static int32_t sysValue(int32_t id);

    // Forgets every button's unlock state; the line-up number stays.
    void dispose() override;

    int32_t currentZhengrong = 1;
    // Button id -> true seen unlocked, false seen locked; no key: never seen.
    std::map<int32_t, bool> _openDic;
};

}  // namespace Module::mainpage::controller
