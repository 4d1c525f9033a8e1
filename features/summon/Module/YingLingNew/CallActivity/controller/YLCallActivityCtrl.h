#pragma once
// The summon event's controller: opens and pools the event page (350) and the
// ranking page (351 to 353), asks for rankings (1306) and claims ranking
// rewards (1310). Answers of 1306 for the diamond rankings are not its own.
#include <cstdint>
#include <memory>
#include <string>

#include "features/summon/Module/YingLingNew/CallActivity/view/activity/YLCallActivityView.h"
#include "features/summon/Module/YingLingNew/CallActivity/view/rank/YLCallRankView.h"
#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::rankCmd {
class SCMD1306;
}

namespace Module::YingLingNew::CallActivity::controller {

class YLCallActivityCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(YLCallActivityCtrl, Shared, instance, Account)
public:
    // The summon event's content area: the event page and one ranking per running activity.
    static constexpr int32_t CONTENT_TYPE = 55;

    YLCallActivityCtrl();
    ~YLCallActivityCtrl() override;

    std::string className() const override { return "YLCallActivityCtrl"; }
    // Disposes the pages it holds.
    void disposeViewResource() override;
    // Drops the singleton with its listeners.
    void disposeStatic() override;

    void reqRank(int32_t type);
    void reqReward(int32_t type);
    void setupEvents();
    void clearEvens();
    void showView();
    void showRankView(int32_t key);
    void handler1306(const std::shared_ptr<Socket::rankCmd::SCMD1306>& message);
    // 350 to 353 from their show events; -1 for any other text.
    static int32_t getKeyByEvtType(const std::string& type);

    const std::shared_ptr<view::activity::YLCallActivityView>& activityView() const { return m_activityView.page(); }
    const std::shared_ptr<view::rank::YLCallRankView>& rankView() const { return m_rankView.page(); }

private:
    GameBase::Main::model::PooledPage<view::activity::YLCallActivityView> m_activityView{
        view::activity::YLCallActivityView::KEY};
    // Always asked of the pool as 351, whichever ranking it last showed.
    GameBase::Main::model::PooledPage<view::rank::YLCallRankView> m_rankView{view::rank::YLCallRankView::KEY};
    runtime::Subscriptions mSubs;
};

}  // namespace Module::YingLingNew::CallActivity::controller
