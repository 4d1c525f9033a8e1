#pragma once
// What the two loan rows share: a frame tick on the engine's juggler that runs
// while the row is on the stage (a row the list sets aside or disposes stops
// ticking) and until its loan has ended, the hero's configuration, and the
// five stars.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "features/guild/Module/Guild/model/GuildMercVo.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::display {
class DisplayObject;
}
namespace Module::YingLingNew::Start::model::vo {
class MercInitCfgVo;
}

namespace Module::Guild::view {

class LoanTick {
public:
    LoanTick() = default;
    LoanTick(const LoanTick&) = delete;
    LoanTick& operator=(const LoanTick&) = delete;
    ~LoanTick() { stop(); }
    // Ticks `row` with `step` every frame while it is on the stage.
    void attach(engine::display::DisplayObject& row, std::function<void()> step);
    // Leaves the juggler for good (the loan ended, or the row goes).
    void stop();
    bool running() const { return mOnJuggler.active(); }

private:
    class Step;
    void join();

    std::shared_ptr<Step> mStep;
    bool mStopped = false;
    runtime::Subscription mOnJuggler;
    runtime::Subscriptions mStage;
};

// A row of one loan: the hero, its tick and the look both rows share.
class LoanRow : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* HEAD_PATH = "Assets/ModelPic/Player/Head/";

    const model::GuildMercVo& vo() const { return _guildMercVo; }
    bool ticking() const { return mTick.running(); }
    void dispose() override;

protected:
    explicit LoanRow(model::GuildMercVo vo);
    // The hero configuration of the loan (null when missing).
    std::shared_ptr<YingLingNew::Start::model::vo::MercInitCfgVo> config() const;
    static bool isProtagonist(const YingLingNew::Start::model::vo::MercInitCfgVo& cfg);
    // Shows star i (1 to 5) of `prefix` + i when i is not above `count`.
    void lightNum(const std::string& prefix, int32_t count);
    // The career icon style of a job-change stage; hidden for none.
    void careerIcon(const std::string& name, int32_t stage);
    // Each frame on the stage: `label` shows the time left; the tick stops once the loan ended.
    void tickTime(const std::string& label);

    model::GuildMercVo _guildMercVo;
    LoanTick mTick;
};

}  // namespace Module::Guild::view
