#pragma once
// The information page of one dungeon (content page 2002; key mazes have their
// own page): name, recommended level, stamina, exploration rate and runs left,
// the drops, and seven buttons: start, sweep once, sweep five times (both only
// once the dungeon is fully explored) and four shortcuts to other screens.
#include <cstdint>
#include <memory>
#include <string>

#include "features/copy/Module/Copy/view/CopyDrops.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::events {
class TouchEvent;
}
namespace Module::Copy::Entry::model {
class CopyVo;
}

namespace Module::Copy::view {

class CopyInfoView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 2002;
    static constexpr const char* LAYOUT = "copy/copy_info.ui";
    static constexpr const char* BUTTONS = "_btn_maoxian";
    static constexpr const char* HOME = "_L_btn_maoxian_1";
    static constexpr const char* SUMMON = "_L_btn_maoxian_2";
    static constexpr const char* EQUIP = "_R_btn_maoxian_1";
    static constexpr const char* LEVEL_UP = "_R_btn_maoxian_2";
    static constexpr const char* SWEEP_ONE = "_L_btn_maoxian_3";
    static constexpr const char* SWEEP_FIVE = "_M_btn_maoxian_3";
    static constexpr const char* START = "_R_btn_maoxian_3";
    static constexpr int32_t TEXT_RATE = 944;
    static constexpr int32_t TEXT_LEVEL = 981;
    static constexpr int32_t TEXT_STAMINA = 1377;
    static constexpr int32_t TEXT_RUNS = 1255;
    static constexpr int32_t TEXT_HEROES_FULL = 1671;
    // The system value of the most heroes a player may own.
    static constexpr int32_t HERO_CAP_VALUE = 150;
    static constexpr int32_t LIMITED_RUNS_QUALITY = 2;

    CopyInfoView();
    ~CopyInfoView() override;
    std::string className() const override { return "CopyInfoView"; }

    const std::shared_ptr<::Module::Copy::Entry::model::CopyVo>& copyVo() const { return _copyVo; }
    // Stores the dungeon; the page redraws on its next activation.
    void copyVo(std::shared_ptr<::Module::Copy::Entry::model::CopyVo> value) { _copyVo = std::move(value); }

    void copyInfoChange();
    void showYL();
    void showCopyInfo();
    void showNew();
    void lock(bool locked);
    // The action of the button of that name.
    void onButton(const std::string& name);
    void _btn_maoxianTouchHandler(engine::events::TouchEvent* event);
    // True while there is room for one more hero (else the warning tip is shown).
    static bool roomForHeroes();

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onActive() override;
    void dispose() override;

    const CopyDrops& drops() const { return mDrops; }
    bool startLocked() const { return mLock.locked(); }

protected:
    void onInitView() override;
    const GameBase::WindowMgr::view::TouchHandlerTable* touchHandlers() const override;

private:
    CopyDrops mDrops;
    ButtonLock mLock;
    std::shared_ptr<::Module::Copy::Entry::model::CopyVo> _copyVo;
    runtime::Subscriptions mCatalogue;
};

}  // namespace Module::Copy::view
