// The chat side of the fuzz entry chat_line (tests/fuzz/ReaderEntries.cpp, which
// may name no feature): the lines typed into chat, one by one.
#include <algorithm>
#include <cstddef>
#include <string>

#include "features/social/GameBase/chat/ClientGM.h"
#include "platform/runtime/system/EventLoop.h"

namespace fuzz::features {

size_t typeIntoChat(const std::string& text);
bool developerPanelAlive();

size_t typeIntoChat(const std::string& text) {
    size_t commands = 0;
    for (size_t from = 0; from <= text.size();) {
        const size_t end = std::min(text.find('\n', from), text.size());
        std::string line = text.substr(from, end - from);
        from = end + 1;
        // A full map check loads a thousand maps: a few stand for them.
        if (line.rfind("c:2", 0) == 0) line = "c:2 3";
        if (!GameBase::chat::ClientGM::filter(line)) ++commands;
        runtime::EventLoop::instance().runPending();
    }
    return commands;
}

bool developerPanelAlive() { return GameBase::chat::ClientGM::gmView() != nullptr; }

}  // namespace fuzz::features
