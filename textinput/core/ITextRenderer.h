#pragma once
// A read-only text child (a text input's prompt).
#include <string>

#include "platform/runtime/geom/Point.h"
#include "textinput/core/InputControl.h"

namespace textinput::core {

class ITextRenderer : public InputControl {
public:
    virtual const std::string& text() const = 0;
    virtual void setText(const std::string& value) = 0;
    virtual double baseline() const = 0;
    virtual runtime::Point& measureText(runtime::Point& result) = 0;
};

}  // namespace textinput::core
