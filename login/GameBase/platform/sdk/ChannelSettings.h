#pragma once
// The channel build's set-up values for the operator SDK. They live in the
// settings file (velmora.ini), never in code, and are never written to a log.
#include <string>

namespace GameBase::platform::sdk {

struct ChannelSettings {
    static constexpr const char* APP_ID_SETTING = "channel.appId";
    static constexpr const char* APP_KEY_SETTING = "channel.appKey";
    static constexpr const char* MERCHANT_ID_SETTING = "channel.merchantId";

    std::string appId;
    std::string appKey;
    std::string merchantId;

    static ChannelSettings read();
};

}  // namespace GameBase::platform::sdk
