#pragma once
// Partial: the page and its rows come with their own work.
// The welfare hall's stamina page (window key 62).
#include <cstdint>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace Module::Welfare::subView {

class TLView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 62;

    TLView() { setKey(KEY); }
    std::string className() const override { return "TLView"; }
};

}  // namespace Module::Welfare::subView
