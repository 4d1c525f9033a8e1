#pragma once
// The activity notice tab (key 45): the running activities' notices and a
// clock of the device's local time, refreshed every 500 ms while shown.
#include <cstdint>
#include <string>

#include "features/welfare/Module/Welfare/module/DeviceClock.h"
#include "features/welfare/Module/Welfare/subView/GGPageBase.h"

namespace Module::Welfare::subView {

class HDView : public GGPageBase {
public:
    static constexpr int32_t KEY = 45;
    static constexpr const char* LAYOUT = "welfare/welfare_gg.ui";
    static constexpr int32_t CLOCK_MS = 500;
    // The clock: 205 year 202 month 203 day 204 hh:mm:ss.
    static constexpr int32_t TEXT_CLOCK_HEAD = 205;
    static constexpr int32_t TEXT_YEAR = 202;
    static constexpr int32_t TEXT_MONTH = 203;
    static constexpr int32_t TEXT_DAY = 204;

    HDView();
    ~HDView() override;
    std::string className() const override { return "HDView"; }

    static std::string getFixNumStr(int32_t value);
    static std::string clockText(const module::DeviceClock::LocalTime& time);

    void displayTime();
    using GGPageBase::setVisible;
    void setVisible(bool value) override;
    void onDeactive() override;
    void dispose() override;
    bool clockRuns() const { return _showTime; }

protected:
    void onInitView() override;
    void dataBuild() override;
    Notices notices() const override;

private:
    void cancelClock();

    bool _showTime = true;
    uint32_t _timeID = 0;
};

}  // namespace Module::Welfare::subView
