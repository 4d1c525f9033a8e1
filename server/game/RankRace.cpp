#include "server/game/RankRace.h"

#include <algorithm>
#include <climits>
#include <string_view>

#include "net/Socket/chongbangCmd/SCMD4600.h"
#include "net/Socket/chongbangCmd/SCMD4601.h"
#include "net/Socket/chongbangCmd/SCMD4602.h"
#include "server/game/AccountState.h"
#include "server/game/MessageData.h"

namespace server::game {

using namespace Socket::chongbangCmd;

RankRace::RankRace(const std::vector<std::shared_ptr<SCMD4600>>& seed) {
    // Own copies: claims are this role's.
    for (const auto& tab : seed) {
        if (!tab) continue;
        auto copy = std::make_shared<SCMD4600>();
        copy->a_biaoQianId = tab->a_biaoQianId;
        copy->b_list.clear();
        for (const auto& row : tab->b_list)
            if (row) copy->b_list.push_back(std::make_shared<SCMD4602>(*row));
        mTabs.push_back(std::move(copy));
    }
}

RankRace::~RankRace() = default;

RankRace::Frames RankRace::tab(int32_t biaoQianId) const {
    for (const auto& tab : mTabs)
        if (valueOf(tab->a_biaoQianId) == biaoQianId) return {frameOf(tab)};
    auto empty = std::make_shared<SCMD4600>();
    empty->a_biaoQianId = Socket::Int8(biaoQianId);
    empty->b_list.clear();
    return {frameOf(empty)};
}

int32_t RankRace::claimable() const {
    int32_t n = 0;
    for (const auto& tab : mTabs)
        for (const auto& row : tab->b_list)
            if (valueOf(row->b_prizeState) == CLAIMABLE) ++n;
    return n;
}

bool RankRace::isClaimable(int32_t rowId) const {
    for (const auto& tab : mTabs)
        for (const auto& row : tab->b_list)
            if (valueOf(row->a_id) == rowId) return valueOf(row->b_prizeState) == CLAIMABLE;
    return false;
}

std::vector<std::pair<std::string, int32_t>> RankRace::prizesOf(const std::string& line) {
    static constexpr std::string_view TIMES = "×";
    auto trim = [](std::string_view text) {
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
        return std::string(text);
    };
    std::vector<std::pair<std::string, int32_t>> goods;
    // Runs are "text#colour#"; the texts are the even pieces.
    std::vector<std::string_view> pieces;
    std::string_view rest(line);
    for (size_t n = 0;; ++n) {
        const size_t cut = rest.find('#');
        if (n % 2 == 0) pieces.push_back(rest.substr(0, cut));
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    for (std::string_view text : pieces) {
        // Goods of one run are parted by commas, full-width or not, or by enumeration commas.
        for (;;) {
            size_t cut = std::string_view::npos, width = 0;
            for (std::string_view mark : {std::string_view(","), std::string_view("，"), std::string_view("、")})
                if (const size_t at = text.find(mark); at < cut) {
                    cut = at;
                    width = mark.size();
                }
            std::string_view one = text.substr(0, cut);
            if (const size_t at = one.find(TIMES); at != std::string_view::npos) {
                const std::string name = trim(one.substr(0, at));
                int64_t count = 0;
                bool digits = false;
                for (char c : one.substr(at + TIMES.size())) {
                    if (c < '0' || c > '9') break;
                    count = std::min<int64_t>(count * 10 + (c - '0'), INT32_MAX);
                    digits = true;
                }
                if (!name.empty() && digits && count > 0) goods.emplace_back(name, int32_t(count));
            }
            if (cut == std::string_view::npos) break;
            text.remove_prefix(cut + width);
        }
    }
    return goods;
}

RankRace::Frames RankRace::count() const {
    auto answer = std::make_shared<SCMD4601>();
    answer->a_prizedNum = Socket::Int16(claimable());
    return {frameOf(answer)};
}

RankRace::Frames RankRace::claim(int32_t rowId, std::string& note) {
    for (const auto& tab : mTabs)
        for (const auto& row : tab->b_list) {
            if (valueOf(row->a_id) != rowId) continue;
            if (valueOf(row->b_prizeState) != CLAIMABLE) {
                note = "race row " + std::to_string(rowId) + " is not claimable";
                return {};
            }
            row->b_prizeState = Socket::Int8(CLAIMED);
            note = "race row " + std::to_string(rowId) + " claimed";
            Frames frames{frameOf(row)};
            for (auto& frame : count()) frames.push_back(std::move(frame));
            return frames;
        }
    note = "claim of an unknown race row " + std::to_string(rowId);
    return {};
}

void RankRace::save(StateWriter& out) const { out.messages(mTabs); }

void RankRace::load(StateReader& in) { mTabs = in.messageList<Socket::chongbangCmd::SCMD4600>(); }

}  // namespace server::game
