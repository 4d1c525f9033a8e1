#pragma once
// The ranking race controller: keeps the server's reward table (4603), tells
// which of the eight tabs' activities run, opens the race page for a tab
// (pooled under the tab's key), asks the row states (4600) and the claimable
// count (4601), claims rows (4602), and drives the race button with its badge
// on the ranking pages.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace engine::display {
class DisplayObject;
}
namespace GameBase::WindowMgr::view {
class BaseView;
}
namespace engine::text {
class TextField;
}
namespace Socket::chongbangCmd {
class SCMD4600;
class SCMD4601;
class SCMD4602;
class SCMD4603;
}  // namespace Socket::chongbangCmd
namespace Module::chongBang::model {
struct ChongBangVo;
}
namespace Module::chongBang::view {
class ChongBangView;
}

namespace Module::chongBang::controller {

class ChongBangCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(ChongBangCtrl, Shared, Instance, Account)
public:
    using Rows = std::vector<std::shared_ptr<model::ChongBangVo>>;
    static constexpr uint32_t ACT_ID = 43;
    // Widest row id the claim's 16-bit field carries.
    static constexpr int32_t MAX_CLAIM_ID = 32767;

    ChongBangCtrl();
    ~ChongBangCtrl() override;

    std::string className() const override { return "ChongBangCtrl"; }
    // Drops the singleton with its listeners (the controllers' static teardown).
    void disposeStatic() override;
    void dispose() override;

    // Asks for the server's ranking race table.
    void getServerChongbangCfg();
    void handler4603(const std::shared_ptr<Socket::chongbangCmd::SCMD4603>& msg);
    void request4601();
    void handle4601(const std::shared_ptr<Socket::chongbangCmd::SCMD4601>& msg);
    void requestDataByBiaoQianId(int32_t biaoQianId);
    void handle4600(const std::shared_ptr<Socket::chongbangCmd::SCMD4600>& msg);
    // A row id the claim cannot carry is not sent (logged).
    void request4602(int32_t id);
    void handle4602(const std::shared_ptr<Socket::chongbangCmd::SCMD4602>& msg);

    // Fresh rows of the tab from the held table, in table order.
    Rows getCfgDataByBiaoQianId(int32_t biaoQianId) const;
    void openChongBangView(int32_t biaoQianId);

    // Open while the activity's notice ends after the server clock.
    static bool isActivityOpenById(int32_t activityId);
    static bool isActivityOpen() { return isActivityOpenById(static_cast<int32_t>(ACT_ID)); }
    static bool isHasChongBangActivity();
    // End of the activity's notice in seconds, 0 without one.
    static double getEndTimestampById(int32_t activityId);
    static double getEndTimestamp() { return getEndTimestampById(static_cast<int32_t>(ACT_ID)); }
    // Key of the first open tab in tab order, 0 when none is open.
    static int32_t getDefaultPopKey();
    // The tab's window key and activity; 0 outside 1 to 8.
    static int32_t popKeyOf(int32_t biaoQianId);
    static int32_t activityOf(int32_t biaoQianId);

    // The race button and badge of a ranking page.
    void btnChongBangHandler(engine::display::DisplayObject* btnChongBang,
                             engine::display::DisplayObject* bgChongBangPrizedNum,
                             engine::text::TextField* textChongBangPrizedNum);
    static void setBtnChongBangEnable(engine::display::DisplayObject* btnChongBang, bool enable);
    static void setChongBangPrizeNumVisible(engine::display::DisplayObject* bgChongBangPrizedNum,
                                            engine::display::DisplayObject* textChongBangPrizedNum, bool value);
    void handlePrizedNumChange(engine::display::DisplayObject* bgChongBangPrizedNum,
                               engine::text::TextField* textChongBangPrizedNum) const;
    // Hides the race controls another feature's page shares in its layout.
    static void hideChongBangBtn(GameBase::WindowMgr::view::BaseView& skin);

    // Forgets the account: listeners, page, count and the singleton itself.
    void disposeWhenLogout();

    int32_t PrizedNum() const { return _prizedNum; }
    int32_t currentSelecteActivityId = 0;
    std::shared_ptr<view::ChongBangView> chongBangView() const;
    const std::shared_ptr<Socket::chongbangCmd::SCMD4603>& table() const { return _scmd4603; }

private:
    void addListeners();

    std::shared_ptr<Socket::chongbangCmd::SCMD4603> _scmd4603;
    int32_t _prizedNum = 0;
    // Made again for the opened tab's key whenever no page is held, so the pool
    // gives back a closed page only under the key it was last shown with.
    std::unique_ptr<GameBase::Main::model::PooledPage<view::ChongBangView>> _chongBangView;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::chongBang::controller
