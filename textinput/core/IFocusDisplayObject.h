#pragma once
// Controls that can hold focus say so by deriving from this; the control base
// accepts its focus properties only on them.
namespace textinput::core {

class IFocusDisplayObject {
public:
    virtual ~IFocusDisplayObject() = default;
    virtual void showFocus() = 0;
    virtual void hideFocus() = 0;
};

}  // namespace textinput::core
