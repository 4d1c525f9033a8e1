#pragma once
// What the three summoning pages share: the kinds' coloured texts and
// pictures, the roster check before a summon and the road of a paid summon.
#include <cstdint>
#include <memory>
#include <string>

namespace engine::text {
class TextField;
}
namespace Module::YingLingNew::Start::model::vo {
class MercZhaoHuanCfgVo;
}

namespace Module::YingLingNew::ZhaoHuan::view {

struct SummonCards {
    static constexpr const char* PICTURE_DIR = "Assets/Ui/yingling/zhaohuan/";
    static constexpr const char* MAIN_ATLAS = "main";
    static constexpr const char* CARD_BG = "YLcall_icon_bg_tw";
    static constexpr const char* FOUR_STAR_BADGE = "YLcall_icon_wz_4xys";
    // Layout children both kind cards have.
    static constexpr const char* PICTURE = "_N_bitmapex_pic";
    static constexpr const char* BACKGROUND = "_N_bitmapex_callbg_2";
    static constexpr const char* BADGE = "_N_bitmapex_callbg_3";
    static constexpr const char* TEXT = "_N_label_text";
    static constexpr const char* GOODBUY = "_N_label_goodbuy";
    // The most heroes a player may own.
    static constexpr int32_t SYS_MAX_HEROES = 37;

    // "#<size>x<RRGGBB>#<text>": the field takes the size and colour and shows
    // the text; a text without the two marks shows as it is.
    static void showColored(engine::text::TextField* field, const std::string& text);
    // The picture of a summon kind.
    static std::string picturePath(int32_t type) { return PICTURE_DIR + std::to_string(type) + ".png"; }
    // The roster holds as many heroes as it may.
    static bool rosterFull();
    // The warning tip with a text of the table.
    static void warn(int32_t text);
    // A paid summon of the kind: when its price is not covered nothing goes out
    // and the shortage alert offers the recharge page; otherwise the hero
    // controller checks and confirms (without the tip for gold when `direct`).
    static void paid(const std::shared_ptr<Start::model::vo::MercZhaoHuanCfgVo>& kind, bool direct);
};

}  // namespace Module::YingLingNew::ZhaoHuan::view
