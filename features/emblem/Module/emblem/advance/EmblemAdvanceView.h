#pragma once
// Partial: the grade, rate, materials and the advance come with the page's own work.
// The emblem advance page (window key 93): raising a worn emblem's grade.
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace Module::emblem::advance {

class EmblemAdvanceView : public GameBase::Main::view::ContentView {
public:
    static constexpr const char* LAYOUT = "emblem/emblem_mohua.ui";

    EmblemAdvanceView();
    std::string className() const override { return "EmblemAdvanceView"; }
};

}  // namespace Module::emblem::advance
