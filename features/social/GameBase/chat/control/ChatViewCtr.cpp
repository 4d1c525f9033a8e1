#include "features/social/GameBase/chat/control/ChatViewCtr.h"

#include "core/Config/LanguageConfig.h"
#include "features/social/GameBase/chat/control/ChatViewCtrGuildAsks.h"
#include "ui/common/uiComponents/Alert.h"

namespace GameBase::chat::control {

using ::common::uiComponents::Alert;
using ::common::uiComponents::CloseEvent;

ChatViewCtr::ChatViewCtr() = default;

void ChatViewCtr::dispose() {
    mAlerts.clear();
    MGController::dispose();
}

bool ChatViewCtr::checkGuildExist(bool showTip) {
    if (::common::Seams::Seam<ChatViewCtrGuildAsks>::ask().hasGuild()) return true;
    if (showTip)
        Alert::show(Config::LanguageConfig::Get(TEXT_NO_GUILD), Alert::OK | Alert::CANCEL,
                    Alert::CloseHandler(mAlerts.bind([](CloseEvent* e) {
                        if (e && e->detail == Alert::OK)
                            ::common::Seams::Seam<ChatViewCtrGuildAsks>::ask().openJoinGuild();
                    })),
                    true, ALERT_WIDTH, ALERT_HEIGHT);
    return false;
}

}  // namespace GameBase::chat::control
