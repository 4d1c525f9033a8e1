#pragma once
// One slot of the schedule: its hours ("09:05~10:30"), the titles of the
// activities running in it joined by "，", and whether it is to come, running
// or over on the server clock when the row was filled.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class Canvas;
}
namespace engine::text {
class TextField;
}
namespace Module::dailyActivity::model {
struct DailyItemVo;
}

namespace Module::dailyActivity::view {

class DailyActivityItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "dailyActivity/item_daily.ui";
    static constexpr const char* TITLE_SEPARATOR = "，";
    static constexpr const char* STYLE_IDLE = "Canvas79";
    static constexpr const char* STYLE_RUNNING = "Canvas109";
    static constexpr uint32_t COLOR_OPEN = 0xFFFFFF;
    static constexpr uint32_t COLOR_OVER = 0x999999;
    enum class State { ToCome, Running, Over };

    explicit DailyActivityItem(std::shared_ptr<model::DailyItemVo> vo);
    ~DailyActivityItem() override;
    std::string className() const override { return "DailyActivityItem"; }

    void update(std::shared_ptr<model::DailyItemVo> vo);
    void showTime();
    void showContent();
    void setStatus();
    // The state of a slot at server second `now`; a slot ending less than two seconds ahead is over.
    static State stateAt(const model::DailyItemVo& vo, int64_t now);
    // "hh:mm~hh:mm" of the slot in the device's time zone.
    static std::string timeText(const model::DailyItemVo& vo);
    const std::shared_ptr<model::DailyItemVo>& vo() const { return m_vo; }
    State state() const { return mState; }
    void dispose() override;

protected:
    void onInitView() override;

private:
    void setupEvents() {}
    void clearEvents() {}

    std::shared_ptr<model::DailyItemVo> m_vo;
    engine::text::TextField* m_time_txt = nullptr;
    engine::text::TextField* m_content_txt = nullptr;
    common::uiComponents::Canvas* m_bg_cav = nullptr;
    double m_bg_width = NAN;
    double m_bg_height = NAN;
    State mState = State::ToCome;
};

}  // namespace Module::dailyActivity::view
