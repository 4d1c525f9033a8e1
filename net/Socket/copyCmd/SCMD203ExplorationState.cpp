/*
 * Turns the state bytes of a list into the text that SCMD203::searchState() returns.
 */
#include "net/Socket/copyCmd/SCMD203ExplorationState.h"

namespace Socket::copyCmd {

std::string SCMD203ExplorationState::flagsText(const std::vector<std::shared_ptr<SCMD203ExplorationState>>& states) {
    std::string text;
    text.reserve(states.size() * 8);
    for (const auto& s : states) {
        if (!s || s->a_state.isNull()) continue;
        auto bits = static_cast<uint32_t>(s->a_state->value);
        // Just the low eight bits are read, so the sign extension of a negative state does no
        // harm: -127 gives 10000001.
        for (int bit = 7; bit >= 0; --bit) text.push_back((bits >> bit) & 1u ? '1' : '0');
    }
    return text;
}

}  // namespace Socket::copyCmd
