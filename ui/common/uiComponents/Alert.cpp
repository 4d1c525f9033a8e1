#include "ui/common/uiComponents/Alert.h"

#include "platform/runtime/lang/Trace.h"

namespace common::uiComponents {

void Alert::show(const std::string& text, int32_t flags, CloseHandler, bool, double, double) {
    sLastText = text;
    runtime::trace("[Alert] " + text);
}

}  // namespace common::uiComponents
