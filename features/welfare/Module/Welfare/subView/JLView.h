#pragma once
// The reward page JL (key 44): the dynamic awards of the welfare model, each
// claimed from its row; refreshed on every showing and on each change.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::Welfare::subView {

class JLList;

class JLView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 44;
    static constexpr const char* LAYOUT = "welfare/welfare_jl.ui";
    static constexpr int32_t LIST_X = 35;
    static constexpr int32_t LIST_Y = 35;

    JLView();
    std::string className() const override { return "JLView"; }

    void updateView();
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;
    const std::shared_ptr<JLList>& list() const { return _cellList; }

protected:
    void onInitView() override;

private:
    void dataBuilder();

    std::shared_ptr<JLList> _cellList;
    runtime::Subscriptions mJL;
};

}  // namespace Module::Welfare::subView
