/*
 * Holds the newest log lines in a deque and shows them as one block of text. AppendLog() trims the
 * deque, stamps and traces the line, then has PrintLogStrList() rebuild the whole text. The text
 * field exists from construction, so lines can arrive before the view is on a stage.
 */
#include "core/GameBase/Log/view/LogView.h"

#include <ctime>

#include "core/StageManager/StageProxy.h"
#include "display/display/Stage.h"
#include "display/text/TextField.h"
#include "platform/runtime/lang/Trace.h"

namespace GameBase::Log::view {

namespace {

constexpr double LOG_WIDTH = 960;

std::string timeOfDay() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

}  // namespace

std::shared_ptr<controller::Log::View> LogView::make(engine::display::DisplayObjectContainer* container) {
    auto view = std::make_shared<LogView>();
    if (container) container->addChild(view);
    // Has to follow addChild(), since Relayout() does nothing without a stage. A view not yet on
    // one keeps its first size of 600 by 200 until a later call, which Log::Add makes after each
    // line shown.
    view->Relayout();
    return view;
}

LogView::LogView() {
    setTouchable(false);
    _txtLog = std::make_shared<engine::text::TextField>(600, 200, FIRST_TEXT, "Verdana", 14, 0xFFFF00);
    _txtLog->setHAlign("left");
    _txtLog->setAutoScale(false);
    _txtLog->setTouchable(false);
    addChild(_txtLog);
}

void LogView::AppendLog(const std::string& text) {
    // Trimmed before the push, so the deque never exceeds MAX_LINES.
    if (_LogStrList.size() > MAX_LINES - 1) _LogStrList.pop_front();
    std::string line = timeOfDay() + "  " + text;
    _LogStrList.push_back(line + "\n");
    runtime::trace(line);
    PrintLogStrList();
}

// FIRST_TEXT is not in the deque, so the first appended line replaces it on screen.
void LogView::PrintLogStrList() {
    std::string all;
    for (const auto& line : _LogStrList) all += line;
    _txtLog->setText(all);
}

void LogView::Relayout() {
    if (!stage()) return;
    _txtLog->setWidth(LOG_WIDTH);
    if (auto* s = StageManager::StageProxy::GStage()) _txtLog->setHeight(s->stageHeight());
}

void LogView::dispose() { engine::display::Sprite::dispose(); }

}  // namespace GameBase::Log::view
