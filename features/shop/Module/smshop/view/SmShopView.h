#pragma once
// The mystery shop page (key 323): a line of the shopkeeper over the goods
// list. It follows the model's list while out of the pool and asks for a new
// list each time it becomes the active page; pooled, its rows stop counting.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::smshop::view {

class SmShopList;

class SmShopView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 323;
    static constexpr const char* LAYOUT = "smshop/smshop.ui";
    static constexpr int32_t TEXT_SPEAK = 1447;
    static constexpr double BANNER_WIDEN = 70;
    static constexpr int32_t LIST_X = 30, LIST_Y = 160;

    SmShopView();
    ~SmShopView() override;
    std::string className() const override { return "SmShopView"; }

    void updateList();
    void onActive() override;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    const std::shared_ptr<SmShopList>& list() const { return _scroll; }

protected:
    void onInitView() override;

private:
    void _initView();

    std::shared_ptr<SmShopList> _scroll;
    bool mPooled = false;
    runtime::Subscriptions mBus;
    // The row layout's load, which outlives the pool's comings and goings.
    runtime::Subscriptions mLoad;
};

}  // namespace Module::smshop::view
