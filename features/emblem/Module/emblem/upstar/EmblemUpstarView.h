#pragma once
// Partial: the star rows, the material and the rise come with the page's own work.
// The emblem rising-star page (window key 101): turning a worn emblem into its next star.
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace Module::emblem::upstar {

class EmblemUpstarView : public GameBase::Main::view::ContentView {
public:
    static constexpr const char* LAYOUT = "emblem/emblem_jinjie.ui";

    EmblemUpstarView();
    std::string className() const override { return "EmblemUpstarView"; }
};

}  // namespace Module::emblem::upstar
