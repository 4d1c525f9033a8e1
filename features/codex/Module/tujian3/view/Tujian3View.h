#pragma once
// Partial: the bond list, the kind buttons and the layout come with the bond codex's own work.
// The bond codex page (key 357): every hero bond with the members owned.
#include <cstdint>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace Module::tujian3::view {

class Tujian3View : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 357;
    static constexpr const char* LAYOUT = "tujian/tujian_combo.ui";

    Tujian3View();
    std::string className() const override { return "Tujian3View"; }
};

}  // namespace Module::tujian3::view
