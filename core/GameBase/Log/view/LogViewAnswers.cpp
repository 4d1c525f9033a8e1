/*
 * Answers the log's request for a view with a LogView, so that Log itself need not include the
 * view's header.
 */
#include "core/GameBase/Log/view/LogViewAnswers.h"

#include "core/GameBase/Log/view/LogView.h"

namespace GameBase::Log::view {

std::shared_ptr<controller::Log::View> LogViewAnswers::makeView(engine::display::DisplayObjectContainer* container) {
    return LogView::make(container);
}

}  // namespace GameBase::Log::view
