#pragma once
// The in-game help pages' controller: opens each of the seven help pages on its
// "evt_show_ui_" event, taking it from the content-page pool or making it, and
// pools it again once its closing animation has ended. No server traffic.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace GameBase::Main::view {
class ContentView;
}
namespace Module::raiders::raidersView {
class RaidersMainView;
class RaidersMainView2;
}  // namespace Module::raiders::raidersView
namespace Module::raiders::raidersInfo {
class RaidersInfoView;
}
namespace Module::raiders::raidersMer {
class RaidersMerView;
}
namespace Module::raiders::raidersEquip {
class RaidersEquipView;
}
namespace Module::raiders::raidersBuffer {
class RaidersBuffView;
}
namespace Module::raiders::raidersBattle {
class RaidersBattleView;
}

namespace Module::raiders::Controler {

class RaidersCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(RaidersCtrl, Shared, getInstance, Account)
public:
    // The pages in the order they are listened for (and disposed).
    enum Page { MAIN, MAIN2, INFO, MER, EQUIP, BUFF, BATTLE, PAGES };
    static const std::array<int32_t, PAGES>& keys();

    RaidersCtrl();
    ~RaidersCtrl() override;

    std::string className() const override { return "RaidersCtrl"; }

    void addEventListeners();
    void showMainView() { show(MAIN); }
    void showMainView2() { show(MAIN2); }
    void showInfoView() { show(INFO); }
    void showMerView() { show(MER); }
    void showEquipView() { show(EQUIP); }
    void showBuffView() { show(BUFF); }
    void showBattleView() { show(BATTLE); }

    // The page in use, or null.
    std::shared_ptr<GameBase::Main::view::ContentView> view(Page page) const;

    void dispose() override;
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

private:
    template <class... Views>
    using Pooled = std::tuple<GameBase::Main::model::PooledPage<Views>...>;

    void show(Page page);

    // One per Page, in its order.
    Pooled<raidersView::RaidersMainView, raidersView::RaidersMainView2, raidersInfo::RaidersInfoView,
           raidersMer::RaidersMerView, raidersEquip::RaidersEquipView, raidersBuffer::RaidersBuffView,
           raidersBattle::RaidersBattleView>
        mPages;
    runtime::Subscriptions mBus;
};

}  // namespace Module::raiders::Controler
