#pragma once
// Partial: the floor cells, the labels, the lord seats and the layout come with the tower screen's own work.
// The emblem tower page (window key 76): the floors of the current big level,
// points, resets, lord seats, and the automatic run's panels, of which it
// shows at most one (begin, running or finished, by the run's state) over a
// dimming layer.
#include <cstdint>
#include <memory>
#include <string>

#include "features/tower/Module/common/SheetPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace engine::display {
class Image;
}
namespace Module::gemcopy::view {
class GemCopyAutoBegin;
class GemCopyAutoIn;
class GemCopyAutoOver;
}  // namespace Module::gemcopy::view

namespace Module::huizhangcopy::view {

class HZCopyView : public tower::SheetPage {
public:
    // The panels are shown by showType(SHOW_AUTO); any other type hides them.
    static constexpr int32_t HIDE_AUTO = 1;
    static constexpr int32_t SHOW_AUTO = 2;
    // The running and finished panels refresh every this many frames.
    static constexpr int32_t REFRESH_FRAMES = 10;
    static constexpr double PANEL_X = 120;
    static constexpr double PANEL_Y = 100;
    static constexpr uint32_t DIM_COLOR = 0x77000000;

    HZCopyView();
    ~HZCopyView() override;
    std::string className() const override { return "HZCopyView"; }
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    // The floor, the resets or the automatic run changed.
    void updateView(const runtime::Value& data = runtime::Value::null());
    // The automatic run button.
    void showAuto() { showType(SHOW_AUTO); }
    void closeAuto() { showType(HIDE_AUTO); }
    void showType(int32_t type);
    void updateTime();

    gemcopy::view::GemCopyAutoBegin& beginPanel() const { return *_beforeView; }
    gemcopy::view::GemCopyAutoIn& inPanel() const { return *_inView; }
    gemcopy::view::GemCopyAutoOver& overPanel() const { return *_overView; }

private:
    void addEvent();
    void removeEvent();

    std::shared_ptr<gemcopy::view::GemCopyAutoBegin> _beforeView;
    std::shared_ptr<gemcopy::view::GemCopyAutoIn> _inView;
    std::shared_ptr<gemcopy::view::GemCopyAutoOver> _overView;
    std::shared_ptr<engine::display::Image> _img;
    int32_t count = 0;
    runtime::Subscriptions mEvents;
};

}  // namespace Module::huizhangcopy::view
