/*
 * Implements the career lookups, the load progress rounding, the quote stripping and the two flags
 * of Global. Each flag setter stores its value first and then announces both flags combined, so
 * listeners get the new state.
 */
#include "services/common/Consts/Global.h"

#include <cmath>

#include "services/common/Events/GameDispatcher.h"

namespace common::Consts {

const std::array<std::optional<std::string>, 12>& Global::CAREER_ICON() {
    static const std::array<std::optional<std::string>, 12> icons{std::nullopt, "Canvas41", "Canvas44", "Canvas42",
                                                                  "Canvas77",   "Canvas76", "Canvas45", "Canvas75",
                                                                  "Canvas74",   "Canvas43", "Canvas78", "Canvas19"};
    return icons;
}

// Only career 2 has a type3, so readers must allow for its absence elsewhere.
runtime::Value Global::career2type(int32_t career) {
    using runtime::Value;
    switch (career) {
        case 1: return Value::object({{"type1", 9}, {"type2", 10}});
        case 2: return Value::object({{"type1", 1}, {"type2", 2}, {"type3", 11}});
        case 3: return Value::object({{"type1", 3}, {"type2", 4}});
        case 4: return Value::object({{"type1", 7}, {"type2", 8}});
        case 5: return Value::object({{"type1", 5}, {"type2", 6}});
        default: return Value::null();
    }
}

double Global::getLoadProgress(double p) {
    // For p = 0.456 the floor of 46.1 gives 46, hence 0.46.
    double v = std::floor(p * 100 + 0.5) * 0.01;
    // The negated test also sends NaN to 0.
    if (!(v > 0)) return 0;
    return v > 1 ? 1 : v;
}

std::string Global::delQuotationMarks(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    // Going byte by byte keeps UTF-8 text whole, since no byte of a multibyte character equals a
    // quotation mark.
    for (char c : s)
        if (c != '"') out += c;
    return out;
}

namespace {
void announceTips() {
    // Sent on every set, changed or not; clearing one flag still announces true while the other is
    // set.
    common::Events::GameDispatcher::sendNotify(
        Global::NEW_TIP_STATUS_CHANGE,
        runtime::Value::object({{"show", Global::IsShowMenuTip_SYS || Global::IsShowMenuTip_ZH}}));
}
}  // namespace

void Global::setShowMenuTipSys(bool value) {
    IsShowMenuTip_SYS = value;
    announceTips();
}

void Global::setShowMenuTipZh(bool value) {
    IsShowMenuTip_ZH = value;
    announceTips();
}

double& Global::date() {
    // Callers share this one variable through the reference, so a write by one replaces what
    // another stored.
    static double scratch = 0;
    return scratch;
}

}  // namespace common::Consts
