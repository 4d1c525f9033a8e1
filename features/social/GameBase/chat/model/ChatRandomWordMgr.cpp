/*
 * Reads the table of ready-made chat phrases on first use and hands out one at random. The phrases
 * stay in memory afterwards, so later calls only draw an index.
 */
#include "features/social/GameBase/chat/model/ChatRandomWordMgr.h"

#include <pugixml.hpp>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Random.h"

namespace GameBase::chat::model {

using Log::controller::SLOG;

ChatRandomWordMgr::ChatRandomWordMgr() = default;

void ChatRandomWordMgr::initRandomWords() {
    if (_randomWords) return;
    // Set before the file is read, so a failed load leaves an empty list that is not tried again,
    // and getRandomSendWord() can always dereference it.
    _randomWords.emplace();
    SLOG::RE();
    try {
        auto doc = SoundMgr::XMLParser::loadTable(TABLE_FILE);
        for (const auto& row : doc->document_element().children("item"))
            _randomWords->push_back(row.attribute("content").value());
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("chat phrases ") + TABLE_FILE + " not read: " + e.message());
    }
    SLOG::PE(TABLE_FILE);
}

std::string ChatRandomWordMgr::getRandomSendWord() {
    initRandomWords();
    const auto& words = *_randomWords;
    if (words.empty()) return "";
    // The cast drops the fraction: with 4 phrases, a draw of 0.6 gives 2.4 and so index 2.
    auto at = static_cast<size_t>(runtime::Random::next() * static_cast<double>(words.size()));
    // A source that answers 1 (or more) still picks a phrase of the table.
    if (at >= words.size()) at = words.size() - 1;
    return words[at];
}

}  // namespace GameBase::chat::model
