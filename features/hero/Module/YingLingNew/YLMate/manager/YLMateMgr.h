#pragma once
// What the line-up windows share: the bond on display (the bond buttons mark
// it) and the main screen's blinking small-mate tip after a slot has opened.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::YingLingNew::Start::model::vo {
class MercComboVo;
}

namespace Module::YingLingNew::YLMate::manager {

class YLMateMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(YLMateMgr, Shared, getInstance, Account)
public:
    // Ending only drops it: its data goes with it.
    void endSingleton() {}
    YLMateMgr();

    std::string className() const override { return "YLMateMgr"; }

    bool _mainpageBlick = false;
    std::shared_ptr<Start::model::vo::MercComboVo> _curCombo;
};

}  // namespace Module::YingLingNew::YLMate::manager
