#pragma once
// What the exchange controller asks of the exchange page while it is open.
namespace Module::yingLingExchange::controller {

class YLExchangeScreen {
public:
    virtual ~YLExchangeScreen() = default;
    // Redraws the offer: `exchanged` after a trade, `refreshed` after a refresh the player asked for.
    virtual void updateViewInfo(bool exchanged, bool refreshed) = 0;
};

}  // namespace Module::yingLingExchange::controller
