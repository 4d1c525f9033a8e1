#pragma once
// Moves focus between controls. This client has none; the controls run their
// paths without a manager, and the interface stays for controls that get one.
namespace textinput::core {

class InputControl;

class IFocusManager {
public:
    virtual ~IFocusManager() = default;
    virtual bool isEnabled() const = 0;
    virtual void setIsEnabled(bool value) = 0;
    // The focused control, or nullptr.
    virtual InputControl* focus() const = 0;
    virtual void setFocus(InputControl* value) = 0;
};

}  // namespace textinput::core
