#pragma once
// The handling of server error and notice messages. Partial: created once; the
// window framework's issue registers its handlers.
namespace Module::sysTips {

class SysController {
public:
    static SysController& getInstance() {
        static SysController controller;
        return controller;
    }
};

}  // namespace Module::sysTips
