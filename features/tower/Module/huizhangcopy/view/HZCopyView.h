#pragma once
// Partial: the floor cells, the labels, the lord seats and the layout come with the tower screen's own work.
// The emblem tower page (window key 76): the floors of the current big level,
// points, resets, lord seats, and the automatic run's panels.
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Value.h"

namespace Module::huizhangcopy::view {

class HZCopyView : public GameBase::Main::view::ContentView {
public:
    HZCopyView();
    std::string className() const override { return "HZCopyView"; }
    // The floor or the resets changed (2800).
    void updateView(const runtime::Value& /*data*/) {}
};

}  // namespace Module::huizhangcopy::view
