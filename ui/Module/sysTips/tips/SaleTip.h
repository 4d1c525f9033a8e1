#pragma once
// The purchase confirmation: its content is {type: 1 gold, 2 crystals or
// 3 diamonds, money: the price, callBack: a boxed CallBack}, called with the
// name of the button that closed it. Partial: the names, until the window
// framework's issue draws it.
#include <functional>
#include <string>

namespace Module::sysTips::tips {

class SaleTip {
public:
    static constexpr const char* NAME = "SaleTip";
    static constexpr const char* OK_BUTTON = "okBtn";
    static constexpr const char* CANCEL_BUTTON = "cancelBtn";
    static constexpr int32_t GOLD = 1;
    static constexpr int32_t CRYSTAL = 2;
    static constexpr int32_t DIAMOND = 3;
    using CallBack = std::function<void(const std::string& button)>;
};

}  // namespace Module::sysTips::tips
