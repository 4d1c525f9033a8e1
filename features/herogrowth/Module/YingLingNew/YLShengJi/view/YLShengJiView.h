#pragma once
// The level-up page (window key 10): the hero being levelled on a large card,
// its fodder in a card list, the experience figures, the level preview and the
// level-up button with its request and result effects.
#include <cstdint>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace Module::YingLingNew::YLShengJi::view {

class YLShengJiView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 10;

    YLShengJiView();

    std::string className() const override { return "YLShengJiView"; }
};

}  // namespace Module::YingLingNew::YLShengJi::view
