#pragma once
// The on-screen log view, made when Init is given a container (the program
// provides the view; tests provide their own).
#include <memory>

#include "core/GameBase/Log/controller/Log.h"
#include "services/common/Seams/Seam.h"

namespace GameBase::Log::controller {

struct LogViewAsks {
    static constexpr const char* NAME = "LogViewAsks";
    virtual ~LogViewAsks() = default;

    // Null: no view.
    virtual std::shared_ptr<Log::View> makeView(engine::display::DisplayObjectContainer* container) {
        (void)container;
        common::Seams::unanswered(NAME, "makeView");
        return nullptr;
    }
};

}  // namespace GameBase::Log::controller
