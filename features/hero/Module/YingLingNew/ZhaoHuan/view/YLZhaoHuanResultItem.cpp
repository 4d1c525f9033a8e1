/*
 * Fills one result card from a summon entry, as a hero or as an item. onInitView looks up the
 * layout's children once and keeps the pointers, and Refresh then writes the entry into them, both
 * at first showing and whenever update hands a reused card another entry. Since cards are reused,
 * Refresh sets or hides parts that the previous entry may have left on. Children missing from the
 * layout are skipped.
 */
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/YLZhaoHuanResultItem.h"

#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/model/SummonKinds.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/SummonCards.h"
#include "net/Socket/yinglingCmd/SCMD1514Info.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/Global.h"
#include "ui/Module/sysTips/tips/AwardRecords.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::YingLingNew::ZhaoHuan::view {

using ::common::Consts::Color;
using ::common::uiComponents::BitmapEx;
using ::common::uiComponents::Canvas;
using engine::text::TextField;

namespace result_card {
constexpr const char* ICON_IMAGE = "_N_BitmapEx_img_1";
constexpr const char* AWARD_BADGE = "_N_award";
constexpr const char* STAR_PREFIX = "_N_canvas_star_";
constexpr const char* NAME_LABEL = "_N_Label_ylmc_1";
constexpr const char* SKILL_ICON = "_N_canvas_skill";
constexpr const char* ICON_BG = "_N_canvas_imgbg_1";
constexpr const char* COST_SPRITE = "_call_item";
constexpr const char* COST_BG = "_N_canvas_cost_1";
constexpr const char* RANK_BADGE = "_N_jy";
constexpr const char* COST_LABEL = "_N_label_cost_3";
constexpr int32_t MAX_STARS = 5;
}  // namespace result_card
using namespace result_card;

YLZhaoHuanResultItem::YLZhaoHuanResultItem(Entry entry) : _Data(std::move(entry)) {
    _atlasName = SummonCards::MAIN_ATLAS;
    setUiRPath(LAYOUT);
}

void YLZhaoHuanResultItem::onInitView() {
    _Icon = find<BitmapEx>(ICON_IMAGE);
    _award = find<BitmapEx>(AWARD_BADGE);
    if (_award) _award->autoSearchTexture(AWARD_TEXTURE, SummonCards::MAIN_ATLAS);
    // The layout numbers its stars from 1, so index 0 holds "_N_canvas_star_1" and index 4
    // "_N_canvas_star_5".
    for (int32_t i = 0; i < MAX_STARS; ++i) _StarList[i] = find<Canvas>(STAR_PREFIX + std::to_string(i + 1));
    _Name = find<TextField>(NAME_LABEL);
    _SkillIcon = find<Canvas>(SKILL_ICON);
    _iconBg = find<Canvas>(ICON_BG);
    // The cost background is looked up inside the cost sprite only; without that sprite _costBg
    // stays null and setFrames passes over it.
    if (auto* sprite = dynamic_cast<engine::display::DisplayObjectContainer*>(getChildDeeply(COST_SPRITE)))
        _costBg = find<Canvas>(COST_BG, sprite);
    if (_Data) Refresh();
}

// Before the layout exists this only stores the entry, and onInitView draws it later. A null entry
// is stored too, but the card keeps showing what it had.
void YLZhaoHuanResultItem::update(Entry entry) {
    _Data = std::move(entry);
    Refresh();
}

void YLZhaoHuanResultItem::setFrames(const std::string& style) {
    if (_iconBg) _iconBg->setStyle(style);
    if (_costBg) _costBg->setStyle(style);
}

void YLZhaoHuanResultItem::Refresh() {
    if (!skin() || !_Data) return;
    auto* rank = find<Canvas>(RANK_BADGE);
    // Hidden first, because only a hero with a rank above 0 turns it on again further down;
    // otherwise a reused card would keep the last hero's badge.
    if (rank) rank->setVisible(false);
    auto* cost = find<TextField>(COST_LABEL);
    // Items have no cost, so their label stays "0"; the hero branch replaces it.
    std::string picture, label = "0";
    uint32_t colour = Color::COLOR_WHITE;
    std::string title;
    // Any type other than HERO is looked up as an item. An unknown item gives quality 0, an empty
    // name and no picture, and quality 0 lights all five stars.
    if (model::SummonKinds::bits(_Data->a_type) != HERO) {
        auto item = Module::sysTips::tips::AwardRecords::findItem(model::SummonKinds::bits(_Data->b_cfgId));
        const int32_t quality = item ? item->quality : 0;
        title = item ? item->name : std::string();
        colour = Color::StarColor(quality);
        picture = item ? item->iconPath : std::string();
        setFrames(Color::StarHeadTab(quality));
        setStarNum(quality);
        // Item rows carry no vocation of their own here.
        setCareer(0);
    } else {
        auto hero =
            Start::model::YLStartManager::getInstance()->getMercInitCfgVo(model::SummonKinds::bits(_Data->b_cfgId));
        const int32_t star = hero ? hero->star : 0;
        title = hero ? hero->name : std::string();
        colour = Color::StarColor(star);
        // A resId of 12 gives "Assets/ModelPic/Player/Head/12.png"; an unknown hero gives an empty
        // path, which leaves the icon blank.
        picture = hero ? HEAD_DIR + std::to_string(hero->resId) + ".png" : std::string();
        setFrames(Color::StarHeadTab(star));
        label = std::to_string(hero ? hero->cost : 0);
        setStarNum(star);
        setCareer(hero ? hero->zhuanzhi : 0);
        if (hero && hero->rank > 0 && rank) {
            rank->setVisible(true);
            rank->setStyle(Color::rankStytle(hero->rank));
        }
    }
    if (_Name) {
        _Name->setColor(colour);
        _Name->setText(title);
    }
    if (cost) cost->setText(label);
    // The load is skipped when the path is unchanged, so refreshing the same entry does not blank
    // and reload the icon. On a change the old texture goes first, and an empty path leaves it
    // cleared.
    if (_Icon && picture != mPicture) {
        mPicture = picture;
        _Icon->setTexture(nullptr);
        if (!picture.empty())
            loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_Icon->shared_from_this()),
                              picture);
    }
    if (_award) _award->setVisible(model::SummonKinds::bits(_Data->d_flag) != 0);
}

void YLZhaoHuanResultItem::setStarNum(int32_t value) {
    if (value < 0 || value > MAX_STARS) return;
    // A value of 3 lights stars 0 to 2 and darkens 3 and 4; a value of 0 becomes 5 and lights them
    // all.
    const int32_t lit = value == 0 ? MAX_STARS : value;
    for (int32_t i = 0; i < MAX_STARS; ++i)
        if (_StarList[i]) _StarList[i]->setStyle(i < lit ? Color::star() : Color::darkStar());
}

void YLZhaoHuanResultItem::setCareer(int32_t value) {
    if (!_SkillIcon) return;
    const auto& icons = ::common::Consts::Global::CAREER_ICON();
    // The range is tested before the list is indexed. Zero, negative and too large values, and a
    // vocation with no icon in the list, all hide the icon.
    if (value <= 0 || static_cast<size_t>(value) >= icons.size() || !icons[value]) {
        _SkillIcon->setVisible(false);
        return;
    }
    // Needed on reused cards, where an earlier entry without a vocation may have hidden the icon.
    _SkillIcon->setVisible(true);
    _SkillIcon->setStyle(*icons[value]);
}

std::string YLZhaoHuanResultItem::title() const { return _Name ? _Name->text() : std::string(); }

}  // namespace Module::YingLingNew::ZhaoHuan::view
