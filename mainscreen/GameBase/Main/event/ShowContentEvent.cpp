/*
 * Recovers a content type from an event name: "evt_show_content_1103" loses its prefix and gives
 * 1103; a name without the prefix is converted whole.
 */
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"

#include "platform/runtime/lang/Convert.h"

namespace GameBase::Main::event {

int32_t ShowContentEvent::getType(const std::string& name) {
    std::string rest = name;
    auto at = rest.find(EVENT_SHOW_CONTENT);
    if (at != std::string::npos) rest.erase(at, std::char_traits<char>::length(EVENT_SHOW_CONTENT));
    return runtime::toInt32(runtime::stringToNumber(rest));
}

}  // namespace GameBase::Main::event
