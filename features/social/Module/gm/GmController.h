#pragma once
// Sends the developer commands (2801: a command type and a value) and reads a
// panel button's label into its command: the first two characters name the
// command by one of the prefix texts, the rest carries a sign, a number or a key.
#include <cstdint>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::gm {

class GmController : public MVCBase::MGController {
    VELMORA_SINGLETON(GmController, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD = 2801;
    // The prefix of the label that opens the welfare window instead of sending.
    static constexpr int32_t TEXT_OPEN_WELFARE = 633;
    static constexpr int32_t WELFARE_KEY = 33;

    struct Command {
        enum class Kind { None, Send, OpenWelfare };
        Kind kind = Kind::None;
        int32_t type = 0;
        int32_t value = 0;
        bool operator==(const Command&) const = default;
    };

    GmController();

    std::string className() const override { return "GmController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<GmController>::endIfCurrent(this); }

    void add(int32_t type, int32_t value);
    // What a label asks for; a label whose prefix is none of the texts asks nothing.
    static Command commandOf(const std::string& label);
    // Logs the touch, then sends the label's command or opens the welfare window.
    void runLabel(const std::string& label);
};

}  // namespace Module::gm
