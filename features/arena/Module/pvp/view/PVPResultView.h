#pragma once
// The plunder fight's result pop-up (key 1904): won or lost, the gold,
// experience and trophies gained, the extra award, up to three stars and two
// summary lines. Made once and kept; it re-applies the last result once its
// layout has loaded.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace Socket::pvpCmd {
class SCMD1903;
}
namespace common::uiComponents {
class BitmapEx;
}

namespace Module::pvp::view {

class PVPResultView : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr const char* LAYOUT = "rob/rob_result.ui";
    static constexpr const char* ATLAS = "minorFight";
    static constexpr const char* ATLAS_IMAGE = "minorFight/minorFight.png";
    static constexpr const char* ATLAS_XML = "minorFight/minorFight.xml";
    static constexpr const char* BACKGROUND = "Assets/singleTexture/contentbg/23.png";
    static constexpr const char* TITLE_WON = "fight_icon_wz_cg";
    static constexpr const char* TITLE_LOST = "fight_icon_wz_sb";
    static constexpr const char* CLOSE_BUTTON = "_N_btn_bg_1";
    static constexpr int32_t STYLE = 3;
    static constexpr uint32_t ALL_STARS_COLOR = 0xFFFF36;
    static constexpr uint32_t PLAIN_COLOR = 0xFFFFFF;
    static constexpr int32_t TEXT_CAPTION = 1426;
    static constexpr int32_t TEXT_CLOSE = 1410;
    static constexpr int32_t TEXT_LOST = 381;
    static constexpr int32_t TEXT_WINS = 382;
    static constexpr int32_t TEXT_GOLD = 383;
    static constexpr int32_t TEXT_CRYSTALS = 384;
    static constexpr int32_t TEXT_DIAMONDS = 385;
    static constexpr int32_t TEXT_ALL_STARS = 386;
    static constexpr int32_t TEXT_STARS = 387;

    // The award kinds of a slot.
    static constexpr int32_t AWARD_GOLD = 1;
    static constexpr int32_t AWARD_CRYSTAL = 2;
    static constexpr int32_t AWARD_DIAMOND = 3;
    static constexpr int32_t AWARD_EXP = 4;
    static constexpr int32_t AWARD_ITEM = 5;
    static constexpr int32_t AWARD_TROPHY = 6;
    static constexpr int32_t AWARD_HERO = 7;

    PVPResultView(int32_t, int32_t, int32_t);
    ~PVPResultView() override;
    std::string className() const override { return "PVPResultView"; }

    void setResult(std::shared_ptr<Socket::pvpCmd::SCMD1903> value);
    void setMcByAward(engine::display::DisplayObjectContainer* slot, int32_t type, int32_t num, int32_t numStyle);
    void updateView();
    void setLightNum(int32_t value);
    // A slot's number: plain in style 1, else "×" and the number.
    static std::string numberText(int32_t num, int32_t numStyle);
    // The extra award's words: an amount with its unit, or an item's name.
    static std::string extraAwardText(int32_t type, int32_t num);
    engine::display::DisplayObjectContainer* slot(int32_t i) const;

protected:
    void onInitView() override;

private:
    void loadTextureCompleted();

    common::uiComponents::BitmapEx* _bg = nullptr;
    std::shared_ptr<Socket::pvpCmd::SCMD1903> _result;
    runtime::Subscriptions mLoad;
};

}  // namespace Module::pvp::view
