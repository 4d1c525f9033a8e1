#pragma once
// The emblem tower and hero hall controller: sends both modes' requests, puts
// their server messages into HZCopyMgr and YingLingDianMgr, opens and pools
// their four pages on their window events, and starts tower battles (a
// floor's scene, or the scene of a lord-seat or hall fight the server names).
#include <cstdint>
#include <memory>
#include <string>

#include "features/fairy/Module/Fairy/view/change/FairyChangeView.h"
#include "features/tower/Module/huizhangcopy/view/HZCopyView.h"
#include "features/tower/Module/huizhangcopy/view/YingLingDianCopyView.h"
#include "features/tower/Module/huizhangcopy/view/YingLingDianEnemyView.h"
#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::hzcopyCmd {
class SCMD2800;
class SCMD2801;
class SCMD2804;
class SCMD2806;
}  // namespace Socket::hzcopyCmd
namespace Socket::ylhouse {
class SCMD4900;
class SCMD4901;
class SCMD4902;
}  // namespace Socket::ylhouse
namespace Socket::sysCmd {
class SCMD9002;
}

namespace Module::huizhangcopy::controller {

class HZCopyCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(HZCopyCtrl, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_CURRENT = 2800;
    static constexpr int32_t CMD_RESET = 2803;
    static constexpr int32_t TEXT_EXCHANGED = 513;
    static constexpr int32_t TEXT_FREE_RESET = 514;
    static constexpr int32_t TEXT_FIRST_FLOOR = 515;
    static constexpr int32_t TEXT_NO_FLOOR = 516;
    // The points exchange page's exchange type.
    static constexpr int32_t EXCHANGE_TYPE = 1;

    HZCopyCtrl();
    ~HZCopyCtrl() override;

    std::string className() const override { return "HZCopyCtrl"; }
    void dispose() override;
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<HZCopyCtrl>::endIfCurrent(this); }

    void requestCurrentHZCopy();
    // The points come with the tower's own messages; nothing is asked.
    void requestHZCopyIntegral() {}
    // Remembers the exchange until the server answers it, then sends 2802.
    void requestExchangeGoods(int32_t exchangeId, int32_t num);
    // Free reset at once, else the spend tip; none at the first floor.
    void requestReset();
    void resetCallback(const std::string& button);
    void requestFight();
    void toFightWithLeiZhu();
    void toGetLeiZhuArr();
    // Asks for the tower's times and waits.
    void toGetTimeAndCD();
    // Asks for the hero hall.
    void toGetYingLingDianInfo();
    void toRefreshEnemy(int32_t type);
    void toEnterYingLingCopy(int32_t type);

    int32_t SceneID() const { return _scene_id; }
    // Starts the lord-seat or hall fight the server named.
    void setSceneID(int32_t id);

    void showHZCopyView();
    void showHZJifenView();
    void showYingLingDianCopyView();
    void showYingLingDianEnemyCopyView();

    const std::shared_ptr<view::HZCopyView>& hzCopyView() const { return _hzCopyView.page(); }
    const std::shared_ptr<Fairy::view::change::FairyChangeView>& hzJifenView() const { return _hzJifenView.page(); }
    const std::shared_ptr<view::YingLingDianCopyView>& yingLingDianCopyView() const {
        return _yingLingDianCopyView.page();
    }
    const std::shared_ptr<view::YingLingDianEnemyView>& yingLingDianEnemyView() const {
        return _yingLingDianEnemyView.page();
    }

private:
    void hzTowerIdChange(const std::shared_ptr<Socket::hzcopyCmd::SCMD2800>& msg);
    void hzIntegralChange(const std::shared_ptr<Socket::hzcopyCmd::SCMD2801>& msg);
    void handler2804(const std::shared_ptr<Socket::hzcopyCmd::SCMD2804>& msg);
    void handler2806(const std::shared_ptr<Socket::hzcopyCmd::SCMD2806>& msg);
    void handle4900(const std::shared_ptr<Socket::ylhouse::SCMD4900>& msg);
    void handle4901(const std::shared_ptr<Socket::ylhouse::SCMD4901>& msg);
    void handle4902(const std::shared_ptr<Socket::ylhouse::SCMD4902>& msg);
    // A refusal forgets the exchange waiting for its answer.
    void handle9002(const std::shared_ptr<Socket::sysCmd::SCMD9002>& msg);

    int32_t _scene_id = 0;
    // The exchange waiting for the server's answer: item and count (0: none).
    int32_t _exchangeGoodsId = 0;
    int32_t _exchangeNum = 0;
    GameBase::Main::model::PooledPage<view::HZCopyView> _hzCopyView;
    GameBase::Main::model::PooledPage<Fairy::view::change::FairyChangeView> _hzJifenView;
    GameBase::Main::model::PooledPage<view::YingLingDianCopyView> _yingLingDianCopyView;
    GameBase::Main::model::PooledPage<view::YingLingDianEnemyView> _yingLingDianEnemyView;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::huizhangcopy::controller
