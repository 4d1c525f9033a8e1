#pragma once
// The warning tip: shows the text it is given. Partial: only its name so far.
namespace Module::sysTips::tips {

class WarnTip {
public:
    static constexpr const char* NAME = "WarnTip";
};

}  // namespace Module::sysTips::tips
