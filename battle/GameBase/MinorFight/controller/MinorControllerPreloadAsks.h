#pragma once
// Where the run controller loads a scene's files, when something other than
// the asset store's queue should (tests): the list, and the progress to
// report (1 when all are there). Only asked when provided.
#include <functional>
#include <string>
#include <vector>

#include "services/common/Seams/Seam.h"

namespace GameBase::MinorFight::controller {

struct MinorControllerPreloadAsks {
    static constexpr const char* NAME = "MinorControllerPreloadAsks";
    virtual ~MinorControllerPreloadAsks() = default;

    virtual void preload(const std::vector<std::string>& /*files*/, std::function<void(double)> /*progress*/) {
        ::common::Seams::unanswered(NAME, "preload");
    }
};

}  // namespace GameBase::MinorFight::controller
