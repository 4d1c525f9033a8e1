#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The ranking race controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::chongBang::controller {

class ChongBangCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(ChongBangCtrl, Shared, Instance, Account)
public:
    ChongBangCtrl();

    std::string className() const override { return "ChongBangCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<ChongBangCtrl>::endIfCurrent(this); }

    // Asks for the server's ranking race table.
    void getServerChongbangCfg();
};

}  // namespace Module::chongBang::controller
