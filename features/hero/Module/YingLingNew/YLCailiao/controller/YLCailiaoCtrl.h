#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The hero materials and hero bag controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::YingLingNew::YLCailiao::controller {

class YLCailiaoCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(YLCailiaoCtrl, Shared, getInstance, Account)
public:
    YLCailiaoCtrl();

    std::string className() const override { return "YLCailiaoCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<YLCailiaoCtrl>::endIfCurrent(this); }
};

}  // namespace Module::YingLingNew::YLCailiao::controller
