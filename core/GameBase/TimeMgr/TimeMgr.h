#pragma once
// The server's clock: the offset between the server's time and the local clock,
// fixed whenever the server time is set, so every countdown follows the server.
// A controller that never talks to the server itself: the login controller sets
// the time from the server's message.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace GameBase::TimeMgr {

class TimeMgr : public MVCBase::MGController {
public:
    static constexpr const char* SINGLETON_ERROR = "TimeMgr is a singleton!";

    static std::shared_ptr<TimeMgr> getInstance();
    // Drops the instance (tests, account switch).
    static void resetInstance();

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
