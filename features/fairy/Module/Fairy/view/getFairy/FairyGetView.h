#pragma once
// Partial: the wheel, the result strip, the costs and the draw buttons come with the draw screen's work.
// The fairy draw page (window key 107).
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace Module::Fairy::view::getFairy {

class FairyGetView : public GameBase::Main::view::ContentView {
public:
    static constexpr const char* LAYOUT = "fairy/fairy_get.ui";

    FairyGetView();
    std::string className() const override { return "FairyGetView"; }
};

}  // namespace Module::Fairy::view::getFairy
