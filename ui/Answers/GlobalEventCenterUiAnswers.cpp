/*
 * Puts plain notices and the exit question into Alert boxes of one size, and reduces the close
 * event to its detail code for the caller.
 */
#include "ui/Answers/GlobalEventCenterUiAnswers.h"

#include "ui/common/uiComponents/Alert.h"

namespace velmora::answers {

namespace {
constexpr int32_t ALERT_WIDTH = 370;
constexpr int32_t ALERT_HEIGHT = 200;
}  // namespace

void GlobalEventCenterUiAnswers::showAlert(const std::string& text) {
    using common::uiComponents::Alert;
    Alert::show(text, Alert::OK, nullptr, false, ALERT_WIDTH, ALERT_HEIGHT);
}

void GlobalEventCenterUiAnswers::askExit(const std::string& text, std::function<void(int32_t)> answer) {
    using common::uiComponents::Alert;
    // Stays empty when no answer function is given: the question still appears, but the choice
    // goes nowhere.
    Alert::CloseHandler closed;
    if (answer)
        closed = [answer = std::move(answer)](common::uiComponents::CloseEvent* event) { answer(event->detail); };
    Alert::show(text, Alert::YES + Alert::NO, std::move(closed), true, ALERT_WIDTH, ALERT_HEIGHT);
}

}  // namespace velmora::answers
