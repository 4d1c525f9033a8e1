#pragma once
// The summoning controller: opens and pools the summon page (9), the free
// summon page (319), the result page (opened by 303, pooled as 305) and the
// points-exchange page (307), and hands the summoning messages to the summon
// state. The summon requests themselves go through the hero controller.
#include <cstdint>
#include <memory>
#include <string>

#include "features/hero/Module/YingLingNew/ZhaoHuan/view/ZhaoHuanFreeView.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/ZhaoHuanResultView.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/ZhaoHuanView.h"
#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::yinglingCmd {
class SCMD1514;
class SCMD1526;
class SCMD1527;
class SCMD1528;
}  // namespace Socket::yinglingCmd

namespace Module::YingLingNew::ZhaoHuan::controller {

class YLZhaoHuanController : public MVCBase::MGController {
    VELMORA_SINGLETON(YLZhaoHuanController, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_RESULT = 1514;
    static constexpr int32_t CMD_SUMMON_WAITS = 1526;
    static constexpr int32_t CMD_SUMMON_LUCK = 1527;
    static constexpr int32_t CMD_FREE_LIST = 1528;
    // The exchange type of the summon points and the exchange page's key.
    static constexpr int32_t CHANGE_TYPE = 4;
    static constexpr int32_t CHANGE_KEY = 307;
    static constexpr const char* LOG_RESULT = "召唤成功";

    YLZhaoHuanController();
    ~YLZhaoHuanController() override;

    std::string className() const override { return "YLZhaoHuanController"; }
    // Disposes the summon, result and exchange pages it holds.
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;
    // resetInstance(): the listeners and pages, then dispose().
    void endSingleton();

    // Asks for the summon kinds' free moments and the luck meter.
    void InitServerData();

    void showView();
    void showViewFree();
    void OpenZHResultView();
    void OpenChangeView();
    void OnChangeViewClosed();

    void handler1514(const std::shared_ptr<Socket::yinglingCmd::SCMD1514>& message);
    void handler1526(const std::shared_ptr<Socket::yinglingCmd::SCMD1526>& message);
    void handler1527(const std::shared_ptr<Socket::yinglingCmd::SCMD1527>& message);
    void handler1528(const std::shared_ptr<Socket::yinglingCmd::SCMD1528>& message);

    // True while the result page is out of the pool (the page sets it).
    bool isShowResult = false;

    const std::shared_ptr<view::ZhaoHuanView>& zhaoHuanView() const { return _ZhaoHuanView.page(); }
    const std::shared_ptr<view::ZhaoHuanFreeView>& zhaoHuanFreeView() const { return _ZhaoHuanFreeView.page(); }
    const std::shared_ptr<view::ZhaoHuanResultView>& resultView() const { return _ZHResultView.page(); }
    const std::shared_ptr<GameBase::Main::view::ContentView>& changeView() const { return _ZhChangeView; }

private:
    GameBase::Main::model::PooledPage<view::ZhaoHuanView> _ZhaoHuanView{view::ZhaoHuanView::KEY};
    GameBase::Main::model::PooledPage<view::ZhaoHuanFreeView> _ZhaoHuanFreeView{view::ZhaoHuanFreeView::KEY};
    GameBase::Main::model::PooledPage<view::ZhaoHuanResultView> _ZHResultView{view::ZhaoHuanResultView::KEY};
    std::shared_ptr<GameBase::Main::view::ContentView> _ZhChangeView;
    runtime::Subscription mChangeClosed;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::YingLingNew::ZhaoHuan::controller
