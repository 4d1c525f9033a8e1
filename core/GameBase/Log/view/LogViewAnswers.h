#pragma once
// The game log's on-screen view is the LogView.
#include "core/GameBase/Log/controller/LogViewAsks.h"

namespace GameBase::Log::view {

class LogViewAnswers : public controller::LogViewAsks {
public:
    std::shared_ptr<controller::Log::View> makeView(engine::display::DisplayObjectContainer* container) override;
};

}  // namespace GameBase::Log::view
