/*
 * Keeps a loan row's remaining time fresh by running a callback on the engine's juggler, and fills
 * the row's stars and career icon. tickTime hands its callback to LoanTick, which joins the
 * juggler when the row comes on the stage and leaves it when the row goes off. The callback ends
 * the ticking itself once the loan is over, and dispose ends it for a row that goes earlier.
 */
#include "features/guild/Module/Guild/view/LoanRows.h"

#include <algorithm>

#include "display/animation/IAnimatable.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/display/DisplayObject.h"
#include "display/events/Event.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "services/common/Consts/Global.h"
#include "ui/GameBase/WindowMgr/view/BaseView.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::Guild::view {

using YingLingNew::Start::model::YLStartManager;

class LoanTick::Step : public engine::animation::IAnimatable {
public:
    explicit Step(std::function<void()> step) : mStep(std::move(step)) {}
    void advanceTime(double) override {
        if (mStep) mStep();
    }

private:
    std::function<void()> mStep;
};

// Attaching again replaces the former step: its listeners and juggler entry go first, since join
// does nothing while an entry is active.
void LoanTick::attach(engine::display::DisplayObject& row, std::function<void()> step) {
    mStage.clear();
    mOnJuggler.cancel();
    mStopped = false;
    mStep = std::make_shared<Step>(std::move(step));
    mStage +=
        row.addEventListener(engine::events::Event::ADDED_TO_STAGE, engine::events::EventListener([this] { join(); }));
    mStage += row.addEventListener(engine::events::Event::REMOVED_FROM_STAGE,
                                   engine::events::EventListener([this] { mOnJuggler.cancel(); }));
    // A row already on the stage gets no added event for this, so it joins at once.
    if (row.stage()) join();
}

void LoanTick::join() {
    if (mStopped || mOnJuggler.active() || !mStep) return;
    if (auto* juggler = engine::core::Engine::juggler()) mOnJuggler = juggler->add(mStep);
}

// The step is kept here, because stop may be called from inside that very step while it runs.
void LoanTick::stop() {
    mStopped = true;
    mOnJuggler.cancel();
    mStage.clear();
}

LoanRow::LoanRow(model::GuildMercVo vo) : _guildMercVo(std::move(vo)) {}

std::shared_ptr<YingLingNew::Start::model::vo::MercInitCfgVo> LoanRow::config() const {
    return YLStartManager::getInstance()->getMercInitCfgVo(_guildMercVo.mercCfgId);
}

bool LoanRow::isProtagonist(const YingLingNew::Start::model::vo::MercInitCfgVo& cfg) {
    const auto& kinds = YLStartManager::getInstance()->getmainRoles();
    return std::find(kinds.begin(), kinds.end(), cfg.mainId) != kinds.end();
}

// With a count of 3, stars 1 to 3 show and 4 and 5 hide; 0 hides all five. Stars missing from the
// layout are skipped.
void LoanRow::lightNum(const std::string& prefix, int32_t count) {
    for (int32_t i = 1; i <= 5; ++i)
        if (auto* star = getChildDeeply(prefix + std::to_string(i))) star->setVisible(i <= count);
}

void LoanRow::careerIcon(const std::string& name, int32_t stage) {
    auto* icon = c(name);
    if (!icon) return;
    const auto& icons = ::common::Consts::Global::CAREER_ICON();
    // Index 0 is never used as a stage, and a stage past the table or without an entry hides the
    // icon.
    if (stage < 1 || static_cast<size_t>(stage) >= icons.size() || !icons[stage]) {
        icon->setVisible(false);
        return;
    }
    icon->setVisible(true);
    icon->setStyle(*icons[stage]);
}

void LoanRow::tickTime(const std::string& label) {
    mTick.attach(*this, [this, label] {
        // The label is written before the end check, so the last text stays on the row after the
        // tick stops.
        if (skin()) setText(label, _guildMercVo.timeStr());
        // A row without a running loan has nothing to count.
        if (_guildMercVo.time == 0 || _guildMercVo.timeEnd()) mTick.stop();
    });
}

void LoanRow::dispose() {
    mTick.stop();
    ModuleBaseView::dispose();
}

}  // namespace Module::Guild::view
