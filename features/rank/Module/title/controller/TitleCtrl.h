#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The titles' controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::title::controller {

class TitleCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(TitleCtrl, Shared, getInstance, Account)
public:
    TitleCtrl();

    std::string className() const override { return "TitleCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<TitleCtrl>::endIfCurrent(this); }

    // Asks for the player's titles.
    void toGetUserTitle();

    // Asks for the title ranking.
    void toGetTitleRank();
};

}  // namespace Module::title::controller
