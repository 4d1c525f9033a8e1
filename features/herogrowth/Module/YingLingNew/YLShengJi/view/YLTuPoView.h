#pragma once
// Partial: the page itself comes with its own work.
// The breakthrough page (window key 15), a content page reused through the content
// view pool. So far it is what the level-up controller opens and pools.
#include <cstdint>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace Module::YingLingNew::YLShengJi::view {

class YLTuPoView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 15;

    YLTuPoView();

    std::string className() const override { return "YLTuPoView"; }
};

}  // namespace Module::YingLingNew::YLShengJi::view
