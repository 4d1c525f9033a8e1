#pragma once
// The pop-up that reports a successful level-up.
#include <string>

#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace Module::YingLingNew::YLShengJi::view {

class YLSJTips : public GameBase::WindowMgr::view::PopContainer {
public:
    YLSJTips();

    std::string className() const override { return "YLSJTips"; }
};

}  // namespace Module::YingLingNew::YLShengJi::view
