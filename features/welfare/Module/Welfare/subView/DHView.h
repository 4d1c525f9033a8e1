#pragma once
// Partial: the page and its requests come with their own work.
// The welfare hall's code exchange page (window key 41).
#include <cstdint>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace Module::Welfare::subView {

class DHView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 41;

    DHView() { setKey(KEY); }
    std::string className() const override { return "DHView"; }
};

}  // namespace Module::Welfare::subView
