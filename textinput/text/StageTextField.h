#pragma once
// The native text field where the platform offers none: the same members and
// events, on an input text field placed on the native stage. It is the
// platform's own field class set up from loose options ("multiline").
#include "platform/runtime/lang/Value.h"
#include "platform/runtime/text/StageText.h"

namespace textinput::text {

class StageTextField final : public runtime::StageText {
public:
    // Multi-line only when `initOptions` has an own "multiline" that counts as true.
    explicit StageTextField(const runtime::Value& initOptions = runtime::Value());
    std::string className() const override { return "StageTextField"; }
};

}  // namespace textinput::text
