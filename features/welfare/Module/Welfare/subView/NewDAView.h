#pragma once
// The sign-in tab (key 43): the 30 days of the login award cycle in a grid,
// the three goods of the selected day, the signed-day count and the claim
// button, which is touchable only for a day that can be claimed. The first
// refresh selects the last day reached; later ones keep the selection.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::uiComponents {
class Scale9Button;
}

namespace Module::Welfare::subView {

class DAItem;
class DAList;

class NewDAView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 43;
    static constexpr const char* LAYOUT = "qd/qd.ui";
    static constexpr int32_t TEXT_TITLE = 1421;
    static constexpr int32_t TEXT_DI = 312;
    static constexpr int32_t TEXT_TIAN = 873;
    static constexpr int32_t TEXT_TAKE = 253;
    static constexpr uint32_t CLAIM_COLOR = 0xFFFFFF;
    static constexpr uint32_t WAIT_COLOR = 0xAAAAAA;
    // Reached days beyond one page scroll the grid.
    static constexpr int32_t PAGE_DAYS = 16;

    NewDAView();
    std::string className() const override { return "NewDAView"; }

    void updateList();
    void setCurrent(int32_t day);
    void getDaySucess(int32_t day);
    void getAward();
    void touchItem(const runtime::Value& day);

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    int32_t current() const { return _current; }
    const std::shared_ptr<DAList>& list() const { return _daList; }
    const std::shared_ptr<DAItem>& detail(int32_t i) const { return _itemArr2.at(static_cast<size_t>(i)); }
    // The claim button, once the layout is built.
    ::common::uiComponents::Scale9Button* claimButton();

protected:
    void onInitView() override;

private:
    void dataBuild();

    std::shared_ptr<DAList> _daList;
    std::array<std::shared_ptr<DAItem>, 4> _itemArr2;
    int32_t _current = 1;
    bool _firstIn = true;
    runtime::Subscriptions mChange, mLoad, mList;
};

}  // namespace Module::Welfare::subView
