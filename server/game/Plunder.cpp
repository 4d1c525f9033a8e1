#include "server/game/Plunder.h"

#include "net/Socket/pvpCmd/SCMD1904Node.h"
#include "server/game/AccountState.h"

namespace server::game {

Plunder::Revenge Plunder::revenge(const std::string& account, int32_t reportId,
                                  const std::vector<const Socket::pvpCmd::SCMD1904Node*>& reports) {
    for (const auto* report : reports) {
        if (!report || report->a_reportId != reportId) continue;
        if (!report->b_type || report->b_type->value != 2) return Revenge::NotDefence;
        if (report->g_result && report->g_result->value != 0) return Revenge::Held;
        // Only reports of the data are kept, so the set stays as small as the data.
        return mAvenged[account].insert(reportId).second ? Revenge::Granted : Revenge::AvengedBefore;
    }
    return Revenge::Unknown;
}

const char* Plunder::refusal(Revenge answer) {
    switch (answer) {
        case Revenge::Granted: return "";
        case Revenge::NotDefence: return "只能向攻击过你的玩家复仇。";
        case Revenge::Held: return "你守住了这次进攻，无需复仇。";
        case Revenge::AvengedBefore: return "这次进攻已经复仇过了。";
        case Revenge::Unknown: break;
    }
    return "没有这份战报。";
}

void Plunder::save(const std::string& account, StateWriter& out) const {
    auto it = mAvenged.find(account);
    out.numbers(it == mAvenged.end() ? std::set<int32_t>() : it->second);
}

void Plunder::load(const std::string& account, StateReader& in) { mAvenged[account] = in.numbers(); }

}  // namespace server::game
