#pragma once
// A network monitor whose findings the test decides: report(true/false) raises
// its "status" as the platform's monitor would after a probe.
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/net/SocketMonitor.h"

namespace testsupport {

class ScriptedSocketMonitor : public runtime::SocketMonitor {
public:
    using SocketMonitor::SocketMonitor;
    void reportStatus(bool isAvailable) { report(isAvailable); }
    bool started = false;

protected:
    void beginProbe() override { started = true; }
    void endProbe() override {}
};

// Makes the monitors and keeps them, newest last.
struct ScriptedMonitors {
    std::vector<std::shared_ptr<ScriptedSocketMonitor>> made;
    std::shared_ptr<runtime::SocketMonitor> make(const std::string& host, int32_t port) {
        made.push_back(std::make_shared<ScriptedSocketMonitor>(host, port));
        return made.back();
    }
    ScriptedSocketMonitor& last() { return *made.back(); }
};

}  // namespace testsupport
