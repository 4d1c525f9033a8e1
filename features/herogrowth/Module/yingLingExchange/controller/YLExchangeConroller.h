#pragma once
// The hero exchange controller: the hero on offer, the refreshes of the offer
// (1549) and the trade of picked heroes for it (1550); opens the exchange page
// (window key 356) through the content view pool and pools it again once it
// has gone back. dispose() is the first-data reset.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "net/Socket/MercId.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Socket::ylexchange {
class SCMD1549;
class SCMD1550;
}  // namespace Socket::ylexchange

namespace Module::yingLingExchange::view {
class YLExchangeView;
}

namespace Module::yingLingExchange::controller {

class YLExchangeScreen;

class YLExchangeConroller : public MVCBase::MGController {
    VELMORA_SINGLETON(YLExchangeConroller, Shared, getInstance, Account)
public:
    static constexpr int32_t TYPE_QUERY = 1;
    static constexpr int32_t TYPE_REFRESH = 2;
    static constexpr int32_t ANSWER_OK = 1;
    // The hero picker's purpose of the heroes given.
    static constexpr int32_t PICK_GIVEN = 23;

    YLExchangeConroller();
    ~YLExchangeConroller() override;

    std::string className() const override { return "YLExchangeConroller"; }
    // Drops the singleton with its socket handlers, so a controller made again
    // never hears an answer twice.
    void disposeStatic() override;
    // Ending the singleton releases the page too.
    void endSingleton() {
        disposeViewResource();
        mShow.clear();
        dispose();
    }
    void showView();
    void OnViewClosed();
    void disposeViewResource() override;
    const std::shared_ptr<view::YLExchangeView>& view() const { return _view.page(); }
    // Forgets the offer, the last hero received and the free refreshes.
    void dispose() override;

    // Asks for the offer (1) or a new one (2).
    void toFresh(int32_t type);
    // Trades the heroes for the hero on offer.
    void toExchange(const std::vector<Socket::MercId>& merIds);

    void handle1549(const std::shared_ptr<Socket::ylexchange::SCMD1549>& message);
    void handle1550(const std::shared_ptr<Socket::ylexchange::SCMD1550>& message);

    // The exchange page, while open, hears the answers.
    void attachScreen(std::weak_ptr<YLExchangeScreen> screen) { _screen = std::move(screen); }
    void setOpen(bool open) { _isOpen = open; }

    // Hero table id on offer; 0 after a trade.
    int32_t _currentFreshId = 0;
    // Hero table id received by the last trade.
    int32_t _getMerId = 0;
    // A refresh waits for its answer.
    bool _isNowFresh = false;
    int32_t leftFreeTime = 0;
    bool _isOpen = false;

private:
    std::shared_ptr<YLExchangeScreen> openScreen() const;

    std::weak_ptr<YLExchangeScreen> _screen;
    GameBase::Main::model::PooledPage<view::YLExchangeView> _view{GameBase::WindowMgr::model::PopKey::YL_EXCHANGE};
    runtime::Subscriptions mSubs;
    runtime::Subscriptions mShow;
};

}  // namespace Module::yingLingExchange::controller
