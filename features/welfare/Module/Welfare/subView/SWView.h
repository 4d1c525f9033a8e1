#pragma once
// The goal-reward page SW (key 42): the fixed award in a row at the top and
// the goal rows below, their states asked for whenever the layout is built.
// No button opens it.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::Welfare::subView {

class JLCellRender;
class SWList;

class SWView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 42;
    static constexpr const char* LAYOUT = "welfare/welfare_jl.ui";
    static constexpr int32_t LIST_X = 38;
    static constexpr int32_t LIST_Y = 154;
    static constexpr int32_t FIXED_X = 38;
    static constexpr int32_t FIXED_Y = 30;

    SWView();
    ~SWView() override;
    std::string className() const override { return "SWView"; }

    void updatejlInfo();
    void setInfo();
    void dispose() override;
    const std::shared_ptr<SWList>& list() const { return _scroll; }
    const std::shared_ptr<JLCellRender>& fixedCell() const { return _fixedCell; }

protected:
    void onInitView() override;

private:
    void dataBuilder();

    std::shared_ptr<SWList> _scroll;
    std::shared_ptr<JLCellRender> _fixedCell;
    runtime::Subscriptions mSubs, mLoad;
};

}  // namespace Module::Welfare::subView
