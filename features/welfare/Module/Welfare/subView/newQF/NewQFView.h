#pragma once
// Partial: the page and its draw come with their own work.
// The welfare hall's lucky draw page (window key 39).
#include <cstdint>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace Module::Welfare::subView::newQF {

class NewQFView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 39;

    NewQFView() { setKey(KEY); }
    std::string className() const override { return "NewQFView"; }
};

}  // namespace Module::Welfare::subView::newQF
