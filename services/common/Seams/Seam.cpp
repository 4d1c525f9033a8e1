#include "services/common/Seams/Seam.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime/lang/Trace.h"

namespace common::Seams {

namespace {

// Questions already logged, by interface. Looked up without building a string,
// so a question asked every frame costs nothing after its first line.
std::map<std::string, std::set<std::string, std::less<>>, std::less<>>& reported() {
    static std::map<std::string, std::set<std::string, std::less<>>, std::less<>> questions;
    return questions;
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
    auto known = reported().find(seam);
    if (known == reported().end()) known = reported().try_emplace(std::string(seam)).first;
    if (known->second.find(question) != known->second.end()) return;
    known->second.emplace(question);
    runtime::trace(std::string(seam) + "." + std::string(question) + ": nothing provides an answer");
}

void resetUnanswered() { reported().clear(); }

}  // namespace common::Seams
