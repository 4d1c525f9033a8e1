#pragma once
// Partial: the fairy to raise, the fairies to feed and the feed come with the level-up screen's work.
// The fairy level-up page (window key 110).
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace Module::Fairy::view::upLv {

class FairyUpView : public GameBase::Main::view::ContentView {
public:
    static constexpr const char* LAYOUT = "fairy/fairy_lvup.ui";

    FairyUpView();
    std::string className() const override { return "FairyUpView"; }
};

}  // namespace Module::Fairy::view::upLv
