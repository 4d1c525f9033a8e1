/*
 * Reads the three channel values from the settings afresh on each call.
 */
#include "login/GameBase/platform/sdk/ChannelSettings.h"

#include "platform/runtime/system/Settings.h"

namespace GameBase::platform::sdk {

ChannelSettings ChannelSettings::read() {
    using runtime::Settings;
    // Filled by position, so the order must match the field declarations.
    return ChannelSettings{Settings::get(APP_ID_SETTING), Settings::get(APP_KEY_SETTING),
                           Settings::get(MERCHANT_ID_SETTING)};
}

}  // namespace GameBase::platform::sdk
