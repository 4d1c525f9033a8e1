#pragma once
// What the recharge page and its channel edition share: the tier list, the two
// columns of running recharge activities with their time left (every 500 ms
// while shown), and the listeners of the pool hooks.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::Welfare::module {
class WelfareNoticeVo;
}

namespace Module::Welfare::subView {

class CZList;

class CZViewBase : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 46;
    static constexpr const char* CELL_LAYOUT = "welfare/welfare_cz_list.ui";
    static constexpr int32_t LIST_Y = 22;
    static constexpr int32_t TEXT_SEPARATOR = 1298;
    static constexpr int32_t TIMER_MS = 500;
    static constexpr int32_t TIME_STYLE = 2;

    // The two activity columns: notices at even list indexes go left, odd ones right, ended ones leave a gap.
    static std::pair<std::string, std::string> activityColumns(
        const std::vector<std::shared_ptr<module::WelfareNoticeVo>>& notices, int64_t now,
        const std::string& separator);

    void updateList();
    void showTxt();
    void onTimer() { showTxt(); }

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onActive() override;
    void onDeactive() override;
    void dispose() override;

    const std::shared_ptr<CZList>& list() const { return _scroll; }

protected:
    // The page's own constructor sets the layout: a layout the loader holds is
    // built at once, and built from here it would miss the page's own _initView.
    explicit CZViewBase(int32_t listX);
    void onInitView() override;
    virtual void _initView();
    virtual void dataBuilder() = 0;
    void addEvent();
    void removeEvent();

    std::shared_ptr<CZList> _scroll;

private:
    int32_t mListX;
    runtime::Subscriptions mEvents;
    runtime::Subscriptions mLoad;
};

}  // namespace Module::Welfare::subView
