#pragma once
// The server's clock: the offset between the server's time and the local clock,
// fixed whenever the server time is set, so every countdown follows the server.
// A controller that never talks to the server itself: the login controller sets
// the time from the server's message.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace GameBase::TimeMgr {

class TimeMgr : public MVCBase::MGController {
    VELMORA_SINGLETON(TimeMgr, Shared, getInstance, Process)
public:
    // The server's clock outlives a logout: the next login sets it again.
    // resetInstance() only drops it.
    void endSingleton() {}
    static inline const std::string SINGLETON_ERROR = ::common::SingletonRegistry::secondInstanceText("TimeMgr");

    // Throws SINGLETON_ERROR while an instance exists.
    TimeMgr();

    std::string className() const override { return "TimeMgr"; }

    // Milliseconds of server time; NaN before the first set.
    double serverTime() const;
    void setServerTime(double ms);
    double serverTimeSec() const { return serverTime() * 0.001; }

private:
    double _offset;
};

}  // namespace GameBase::TimeMgr
