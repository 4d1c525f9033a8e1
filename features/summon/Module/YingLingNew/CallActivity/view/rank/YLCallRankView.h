#pragma once
// A summon event ranking page (keys 351 to 353, one class): the top ten of the
// key's ranking, the player's own rank and entry, and the countdown to the end
// of the key's activity. While it is the active page it redraws the countdown
// every frame and itself on each answer of its ranking.
#include <cstdint>
#include <memory>
#include <string>

#include "features/summon/Module/YingLingNew/CallActivity/view/CallPage.h"

namespace Module::YingLingNew::CallActivity::view::rank {

class YLCallRankItem;
class YLCallRankList;

class YLCallRankView : public CallPage {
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
    void updateList() override;
    void showMyRank();

    YLCallRankList* list() const { return m_rankList.get(); }
    YLCallRankItem* myRankItem() const { return m_myRankItem.get(); }
    std::string myRankText() const { return m_myRankShown; }

protected:
    void onInitView() override;
    common::uiComponents::LMList::LMList* pageList() const override;
    void listenModel(runtime::Subscriptions& events) override;

private:
    std::shared_ptr<YLCallRankList> m_rankList;
    std::shared_ptr<YLCallRankItem> m_myRankItem;
    std::shared_ptr<common::Consts::ColorTxt> m_myRankLabel_txt;
    std::shared_ptr<common::Consts::ColorTxt> m_myRank_txt;
    std::string m_myRankShown;
};

}  // namespace Module::YingLingNew::CallActivity::view::rank
