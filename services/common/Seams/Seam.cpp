#include "services/common/Seams/Seam.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/lang/Trace.h"

namespace common::Seams {

namespace {

std::set<std::pair<std::string, std::string>, std::less<>>& reported() {
    static std::set<std::pair<std::string, std::string>, std::less<>> pairs;
    return pairs;
}

std::vector<void (*)()>& withdraws() {
    static std::vector<void (*)()> all;
    return all;
}

}  // namespace

void registerWithdraw(void (*withdraw)()) { withdraws().push_back(withdraw); }

void withdrawAll() {
    for (auto withdraw : withdraws()) withdraw();
}

void unanswered(std::string_view seam, std::string_view question) {
    if (!reported().emplace(std::string(seam), std::string(question)).second) return;
    runtime::trace(std::string(seam) + "." + std::string(question) + ": nothing provides an answer");
}

void resetUnanswered() { reported().clear(); }

}  // namespace common::Seams
