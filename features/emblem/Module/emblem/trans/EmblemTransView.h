#pragma once
// Partial: the two cells and the texts come with the page's own work.
// The emblem transfer page (window key 94), which only a sender of its window event opens.
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace Module::emblem::trans {

class EmblemTransView : public GameBase::Main::view::ContentView {
public:
    static constexpr const char* LAYOUT = "emblem/emblem_deliver.ui";

    EmblemTransView();
    std::string className() const override { return "EmblemTransView"; }
};

}  // namespace Module::emblem::trans
