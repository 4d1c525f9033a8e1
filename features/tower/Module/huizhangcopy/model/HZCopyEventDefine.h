#pragma once
// The emblem tower's event names.

namespace Module::huizhangcopy::model {

struct HZCopyEventDefine {
    // On the model, when the current floor changes.
    static constexpr const char* HZTOWER_CHANGE = "HZTOWER_CHANGE";
    // On the model, when the tower points are set (also to the same value).
    static constexpr const char* HZTOWER_INTEGRAL_CHANGE = "HZTOWER_INTEGRAL_CHANGE";
    // On the global bus, no payload, when the lord seats change.
    static constexpr const char* HZLEIZHU_CHANGE = "HZLEIZHU_CHANGE";
};

}  // namespace Module::huizhangcopy::model
