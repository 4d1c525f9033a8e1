#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The titles' controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::title::controller {

class TitleCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<TitleCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "TitleCtrl is a singleton!" while the instance exists.
    TitleCtrl();

    std::string className() const override { return "TitleCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the player's titles.
    void toGetUserTitle();

    // Asks for the title ranking.
    void toGetTitleRank();
};

}  // namespace Module::title::controller
