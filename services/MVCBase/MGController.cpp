#include "services/MVCBase/MGController.h"

#include <algorithm>
#include <string>

#include "platform/runtime/lang/Trace.h"

namespace MVCBase {

namespace {
// Never destroyed: a singleton's controller leaves the list as the process ends,
// and the list is often made after that singleton's slot, so it would be gone first.
std::vector<MGController*>& list() {
    static auto* l = new std::vector<MGController*>;
    return *l;
}

// Each controller is a feature of its own: a failure is reported and the sweep
// goes on to the next one.
template <class Op>
void sweep(const char* what, Op op) {
    // A controller destroyed by an earlier one's operation is skipped, never reached.
    std::vector<MGController*> snapshot = list();
    for (MGController* c : snapshot) {
        if (std::find(list().begin(), list().end(), c) == list().end()) continue;
        runtime::guard([c, what] { return std::string(what) + " of " + c->className(); }, [&] { op(*c); });
    }
}
}  // namespace

MGController::MGController() : _Socket(ISocket::shared()) {
    auto& l = list();
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

MGController::MGController(WithoutSocket) {
    auto& l = list();
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

MGController::~MGController() { std::erase(list(), this); }

void MGController::openView(const runtime::Value&) {}
void MGController::dispose() {}
void MGController::disposeViewResource() {}
void MGController::disposeStatic() {}

void MGController::disposeMgViewRes() {
    sweep("disposeViewResource", [](MGController& c) { c.disposeViewResource(); });
}

void MGController::disposeMgStatics() {
    sweep("disposeStatic", [](MGController& c) { c.disposeStatic(); });
}

const std::vector<MGController*>& MGController::mgCtrls() { return list(); }

}  // namespace MVCBase
