#pragma once
// One dungeon flag on an area page: name, exploration rate (or "NEW!!"), an
// icon for the exploration state of the dungeon and its hidden dungeon, a badge
// by quality, at the dungeon's own place; tapping opens its information page.
// A newly opened dungeon's flag plays an opening effect.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/BaseView.h"

namespace common::Display {
class EffectMovie;
}
namespace Module::Copy::Entry::model {
class CopyVo;
}

namespace Module::Copy::view {

class CopyFlagItem : public GameBase::WindowMgr::view::BaseView {
public:
    static constexpr const char* LAYOUT = "copy/copy_flagitem.ui";
    static constexpr const char* SKIN_NAME = "copy_flagitem";
    static constexpr const char* ATLAS = "main";
    static constexpr const char* NEW_TEXT = "NEW!!";
    static constexpr uint32_t NEW_COLOR = 0x00FF00;
    static constexpr uint32_t RATE_COLOR = 0xFFFFFF;
    // The flag's picture (its state icon).
    static constexpr const char* ICON = "_N_bitmapex_copy_flagitemicon";
    static constexpr const char* ICON_PREFIX = "copy_icon_";
    static constexpr const char* HIDE_OPEN = "qizi";  // hidden dungeon open, not done
    static constexpr const char* DONE = "qizi2";      // done (and its hidden dungeon, when open)
    static constexpr const char* NOT_DONE = "qizi3";  // no hidden dungeon, not done
    static constexpr const char* BADGE_1 = "copy_icon_yhg";
    static constexpr const char* BADGE_2 = "copy_icon_jhg";
    static constexpr const char* TOWER_ICON = "ysmg_icon_ta01";
    static constexpr const char* NORMAL_OPEN_EFFECT = "Assets/Ui/minorFight/effect/newNormalCopyOpen.atf";
    static constexpr const char* HIDE_OPEN_EFFECT = "Assets/Ui/minorFight/effect/newHideCopyOpen.png";
    static constexpr double SHOW_AFTER_EFFECT_MS = 500;

    CopyFlagItem();
    ~CopyFlagItem() override;
    std::string className() const override { return "CopyFlagItem"; }

    const std::shared_ptr<::Module::Copy::Entry::model::CopyVo>& copyVo() const { return _copyVo; }
    void copyVo(std::shared_ptr<::Module::Copy::Entry::model::CopyVo> value) { _copyVo = std::move(value); }
    void setInfo(std::shared_ptr<::Module::Copy::Entry::model::CopyVo> copy);
    void copy_flagitemTouchHandler();
    // Plays the opening effect: kind 1 a dungeon, any other a hidden dungeon.
    void effect(int32_t kind);
    void onPlayEnd();
    // Ends the effect and the wait after it (the page went to the pool).
    void cancelTimers();

    const std::shared_ptr<::common::Display::EffectMovie>& playing() const { return _effect; }
    const std::string& effectPath() const { return mEffectPath; }

protected:
    void onInitView() override;
    const GameBase::WindowMgr::view::TouchHandlerTable* touchHandlers() const override;

private:
    std::shared_ptr<::Module::Copy::Entry::model::CopyVo> _copyVo;
    std::shared_ptr<::common::Display::EffectMovie> _effect;
    std::string mEffectPath;
    runtime::Subscription mEffectEnd;
    runtime::Subscriptions mTimers;
};

}  // namespace Module::Copy::view
