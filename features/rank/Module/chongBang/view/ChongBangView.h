#pragma once
// The race page (content area 47): the rows of the tab opened last and the
// time left until its activity ends, counted down once a second while the page
// is active. A countdown asked for before the page is active (the controller
// restarts it right after showing the page, while the page still slides in)
// starts when it becomes active; a later reactivation alone does not restart it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::text {
class TextField;
}
namespace Socket::chongbangCmd {
class SCMD4602;
}
namespace Module::chongBang::model {
struct ChongBangVo;
}

namespace Module::chongBang::view {

class ChongBangList;

class ChongBangView : public GameBase::Main::view::ContentView {
public:
    using Rows = std::vector<std::shared_ptr<model::ChongBangVo>>;
    static constexpr const char* LAYOUT = "chongbang/cbhd.ui";
    static constexpr int32_t TEXT_TIME_LEFT = 1321;
    static constexpr int32_t TEXT_ENDED_MINUTES = 264;
    static constexpr int32_t TEXT_ENDED_SECONDS = 265;
    static constexpr double TICK_MS = 1000;

    ChongBangView();
    ~ChongBangView() override;
    std::string className() const override { return "ChongBangView"; }

    // A new tab's rows: common rows replaced in place, the rest removed or added.
    void updateListCfgData(const Rows& newArrData);
    // The server's states of rows on the page; other rows stay as they are.
    void updateListServerData(const std::vector<std::shared_ptr<Socket::chongbangCmd::SCMD4602>>& arrScmd);
    void resetTime();
    void updateTimeStr();
    void onActive() override;
    void onDeactive() override;
    void dispose() override;

    const Rows& rows() const { return _arrData; }
    ChongBangList* list() const { return _gridList.get(); }
    std::string timeText() const;
    bool countdownPending() const { return _timerId != 0; }

protected:
    void onInitView() override;

private:
    void init();
    void cancelTimer();

    Rows _arrData;
    std::shared_ptr<ChongBangList> _gridList;
    engine::text::TextField* _tfTime = nullptr;
    uint32_t _timerId = 0;
    bool _isActive = false;
    // A restart asked for while the page was not active yet.
    bool _countdownDue = false;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::chongBang::view
