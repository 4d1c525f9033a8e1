#pragma once
// The facade over the channel operator's SDK. Partial: the edition adapter of
// this build answers as the login issue's facade will (no exit panel of its
// own, special calls without effect) and records the calls it gets.
#include <string>
#include <vector>

#include "platform/runtime/lang/Value.h"

namespace GameBase::platform {

class PlatformSDK {
public:
    static PlatformSDK& getInstance();

    void createSDK() { mCreated = true; }
    runtime::Value spicialCall(const std::string& name);
    bool showExitAlert() { return false; }
    void onAppActive() { mCalls.push_back("onAppActive"); }
    void onAppDeActive() { mCalls.push_back("onAppDeActive"); }

    const std::vector<std::string>& calls() const { return mCalls; }
    void clearCalls() { mCalls.clear(); }

private:
    bool mCreated = false;
    std::vector<std::string> mCalls;
};

}  // namespace GameBase::platform
