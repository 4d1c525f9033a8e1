/*
 * Keeps the posted chat lines of all accounts in one list, oldest first, and builds the history
 * from it. Posting checks the text, appends the line and trims the list; loading puts an account's
 * stored lines back among the others. Both end in trim(), so the list stays within MAX_LINES.
 */
#include "server/game/WorldChat.h"

#include <algorithm>

#include "net/Socket/chatCmd/SCMD4400.h"
#include "net/Socket/chatCmd/SCMD4401.h"
#include "server/game/AccountState.h"

namespace server::game {

namespace {

bool wellFormedUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many bytes follow: C3 A9 is one character with more = 1. A stray
        // continuation byte, C0, C1 or anything from F5 up gives -1 and fails the text.
        const int more = c < 0x80 ? 0 : c >= 0xC2 && c < 0xE0 ? 1 : c >= 0xE0 && c < 0xF0 ? 2 : c >= 0xF0 && c < 0xF5 ? 3 : -1;
        if (more < 0 || s.size() - i - 1 < size_t(more)) return false;
        for (int k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += size_t(more) + 1;
    }
    return true;
}

}  // namespace

std::shared_ptr<Socket::chatCmd::SCMD4401> WorldChat::post(const std::string& account, const Sender& sender,
                                                           const std::string& text, uint32_t now,
                                                           std::string& refused) {
    if (text.size() > MAX_LINE_BYTES) {
        refused = "a line of " + std::to_string(text.size()) + " bytes, more than " + std::to_string(MAX_LINE_BYTES);
        return nullptr;
    }
    if (!wellFormedUtf8(text)) {
        refused = "a line that is not UTF-8";
        return nullptr;
    }
    auto line = std::make_shared<Socket::chatCmd::SCMD4401>();
    line->a_id = sender.accountId;
    line->b_name = sender.name;
    line->c_content = text;
    line->d_time = now;
    line->e_icon = Socket::Int16(static_cast<int16_t>(sender.head));
    line->f_lv = Socket::Int16(static_cast<int16_t>(sender.level));
    line->g_vip = Socket::Int8(static_cast<int8_t>(sender.vip));
    line->h_type = Socket::Int8(0);
    line->i_familyId = Socket::Int16(0);
    // The list and the caller share this one line object, so a later change to it would show in
    // the history too.
    mLines.push_back({account, line});
    trim();
    return line;
}

// The data's lines do not count towards MAX_LINES, and a null `seed` gives the posted lines alone.
std::shared_ptr<Socket::chatCmd::SCMD4400> WorldChat::history(const Socket::chatCmd::SCMD4400* seed) const {
    auto out = std::make_shared<Socket::chatCmd::SCMD4400>();
    out->a_list.clear();
    if (seed)
        for (const auto& line : seed->a_list)
            if (line) out->a_list.push_back(line);
    for (const auto& posted : mLines) out->a_list.push_back(posted.line);
    return out;
}

void WorldChat::trim() {
    // With 53 lines the first 3 go, whichever accounts posted them.
    if (mLines.size() > MAX_LINES) mLines.erase(mLines.begin(), mLines.end() - MAX_LINES);
}

void WorldChat::save(const std::string& account, StateWriter& out) const {
    std::vector<std::shared_ptr<Socket::chatCmd::SCMD4401>> own;
    for (const auto& posted : mLines)
        if (posted.account == account) own.push_back(posted.line);
    out.messages(own);
}

void WorldChat::load(const std::string& account, StateReader& in) {
    // Drops what the account has in the list first, so loading twice does not double its lines.
    forget(account);
    for (auto& line : in.messageList<Socket::chatCmd::SCMD4401>())
        if (line) mLines.push_back({account, std::move(line)});
    // Stored lines were appended at the end, yet trim() cuts from the front, so order by time must
    // be restored first. Being stable, the sort keeps lines of the same second in the order they
    // had.
    std::stable_sort(mLines.begin(), mLines.end(),
                     [](const Line& a, const Line& b) { return a.line->d_time < b.line->d_time; });
    trim();
}

void WorldChat::forget(const std::string& account) {
    std::erase_if(mLines, [&](const Line& posted) { return posted.account == account; });
}

}  // namespace server::game
