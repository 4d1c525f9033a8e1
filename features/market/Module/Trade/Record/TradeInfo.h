#pragma once
// One trading-house listing, as the controller builds it from a 2600 element.
#include <cstdint>

namespace Module::Trade::Record {

class TradeInfo {
public:
    int32_t trade_id = 0;
    int32_t account_id = 0;
    // The listed item's instance id (the seller's).
    int32_t world_id = 0;
    int32_t cfg_id = 0;
    int32_t num = 0;
    int32_t price = 0;
    // Seconds since 1970-01-01 UTC.
    int32_t end_time = 0;
};

}  // namespace Module::Trade::Record
