#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The ranking race controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::chongBang::controller {

class ChongBangCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<ChongBangCtrl> Instance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "ChongBangCtrl is a singleton!" while the instance exists.
    ChongBangCtrl();

    std::string className() const override { return "ChongBangCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the server's ranking race table.
    void getServerChongbangCfg();
};

}  // namespace Module::chongBang::controller
