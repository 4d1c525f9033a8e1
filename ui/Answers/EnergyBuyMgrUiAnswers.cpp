/*
 * Turns a stamina offer's request into an Alert box, and the box's close event back into the
 * AlertClose its caller's handler takes.
 */
#include "ui/Answers/EnergyBuyMgrUiAnswers.h"

#include "ui/common/uiComponents/Alert.h"

namespace velmora::answers {

void EnergyBuyMgrUiAnswers::showAlert(const std::string& text, int32_t flags, CloseHandler onClose, bool modal,
                                      double width, double height, const runtime::Value& labels) {
    using common::uiComponents::Alert;
    Alert::CloseHandler closed;
    if (onClose) {
        closed = [onClose = std::move(onClose)](common::uiComponents::CloseEvent* event) {
            // The answer lives only for this call, so the handler must not keep the pointer. A
            // param that is not a map becomes an empty Value.
            AlertClose answer{event->detail, event->param.isMap() ? event->param : runtime::Value()};
            onClose(&answer);
        };
    }
    Alert::show(text, flags, std::move(closed), modal, static_cast<int32_t>(width), static_cast<int32_t>(height),
                labels.isMap() ? labels : runtime::Value::null());
}

}  // namespace velmora::answers
