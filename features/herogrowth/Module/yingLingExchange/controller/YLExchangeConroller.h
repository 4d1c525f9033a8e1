#pragma once
// Partial: page 356 is not opened until its page exists (it attaches itself as the screen).
// The hero exchange controller: the hero on offer, the refreshes of the offer
// (1549) and the trade of picked heroes for it (1550). dispose() is the
// first-data reset.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Socket/MercId.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::ylexchange {
class SCMD1549;
class SCMD1550;
}  // namespace Socket::ylexchange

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
    runtime::Subscriptions mSubs;
};

}  // namespace Module::yingLingExchange::controller
