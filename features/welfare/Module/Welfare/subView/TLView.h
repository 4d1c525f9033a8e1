#pragma once
// The welfare hall's stamina page (window key 62): one row per VIP level of
// "tili_take.xml", the player's own level first with the claim button, and
// whether the free stamina can be taken now.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::Welfare::vo {
struct TLCfg;
}

namespace Module::Welfare::subView {

class TLList;

class TLView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 62;
    static constexpr const char* LAYOUT = "welfare/welfare_tl.ui";
    static constexpr int32_t LIST_X = 30, LIST_Y = 140;
    static constexpr int32_t TEXT_OPEN = 231, TEXT_NOON = 232, TEXT_CLOSED = 233;
    // The local hours (inclusive) whose award comes today.
    static constexpr int32_t FIRST_HOUR = 12, LAST_HOUR = 17;
    static constexpr int32_t VIP_KEY = 70;

    using Rows = std::vector<std::shared_ptr<vo::TLCfg>>;

    TLView();
    ~TLView() override;
    std::string className() const override { return "TLView"; }

    // The time line's text number at this local hour.
    static int32_t timeText(bool open, bool taken, int32_t hour);
    // The rows with the level `vip` first, then by level; equal levels keep their order.
    static void sortRows(Rows& rows, int32_t vip);

    void updateList();
    void showVip();
    void addEvent();
    void removeEvent();
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onDeactive() override;
    void dispose() override;
    const std::shared_ptr<TLList>& list() const { return _scroll; }

protected:
    void onInitView() override;

private:
    void dataBuilder();
    void initList();

    std::shared_ptr<TLList> _scroll;
    bool mShown = false;
    runtime::Subscriptions mSubs, mLoad;
};

}  // namespace Module::Welfare::subView
