#pragma once
// A summon event ranking page (keys 351 to 353, one class): the top ten of the
// key's ranking, the player's own rank and entry, and the countdown to the end
// of the key's activity. While it is the active page it redraws the countdown
// every frame and itself on each answer of its ranking.
#include <cstdint>
#include <memory>
#include <string>

#include "features/summon/Module/YingLingNew/CallActivity/view/CallCountdown.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/common/Time/TimerManage.h"

namespace common::Consts {
class ColorTxt;
}

namespace Module::YingLingNew::CallActivity::view::rank {

class YLCallRankItem;
class YLCallRankList;

class YLCallRankView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 351;
    static constexpr const char* LAYOUT = "yingling/zhaohuan/paihang.ui";
    static constexpr int32_t TEXT_MY_RANK = 1299;
    static constexpr int32_t TEXT_CAPTION = 1309;
    static constexpr const char* NO_RANK = "无";
    static constexpr double LIST_X = 28, LIST_Y = 112, MINE_X = 28, MINE_Y = 432;

    YLCallRankView();
    ~YLCallRankView() override;
    std::string className() const override { return "YLCallRankView"; }

    // The page's window key: its ranking, its activity's end and its caption.
    void setPageKey(int32_t key);
    void updateList();
    void showMyRank();
    void showTime();
    void onActive() override;
    void onDeactive() override;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    YLCallRankList* list() const { return m_rankList.get(); }
    YLCallRankItem* myRankItem() const { return m_myRankItem.get(); }
    const CallCountdown& countdown() const { return m_countdown; }
    std::string myRankText() const { return m_myRankShown; }

protected:
    void onInitView() override;

private:
    void setupEvents();
    void clearEvents();
    void dataBuilder();

    std::shared_ptr<YLCallRankList> m_rankList;
    std::shared_ptr<YLCallRankItem> m_myRankItem;
    std::shared_ptr<common::Consts::ColorTxt> m_myRankLabel_txt;
    std::shared_ptr<common::Consts::ColorTxt> m_myRank_txt;
    std::shared_ptr<common::Consts::ColorTxt> m_time_txt;
    std::string m_myRankShown;
    CallCountdown m_countdown;
    bool m_isActive = false;
    common::Time::TimerManage::Callback mTimer;
    runtime::Subscriptions mEvents;
};

}  // namespace Module::YingLingNew::CallActivity::view::rank
