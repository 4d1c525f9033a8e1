#include "services/MVCBase/MGController.h"

#include <algorithm>

namespace MVCBase {

namespace {
std::vector<MGController*>& list() {
    static std::vector<MGController*> l;
    return l;
}

template <class Op>
void sweep(Op op) {
    // A controller destroyed by an earlier one's operation is skipped, never reached.
    std::vector<MGController*> snapshot = list();
    for (MGController* c : snapshot) {
        if (std::find(list().begin(), list().end(), c) == list().end()) continue;
        op(*c);
    }
}
}  // namespace

MGController::MGController() : _Socket(ISocket::shared()) {
    auto& l = list();
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

MGController::~MGController() { std::erase(list(), this); }

void MGController::openView(const runtime::Value&) {}
void MGController::dispose() {}
void MGController::disposeViewResource() {}
void MGController::disposeStatic() {}

void MGController::disposeMgViewRes() {
    sweep([](MGController& c) { c.disposeViewResource(); });
}

void MGController::disposeMgStatics() {
    sweep([](MGController& c) { c.disposeStatic(); });
}

const std::vector<MGController*>& MGController::mgCtrls() { return list(); }

}  // namespace MVCBase
