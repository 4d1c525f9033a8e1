/*
 * Collects awards into one list, shows it on the tips layer, and fills each cell with the icon,
 * name, count and rank badge its award calls for. AwardTip3::showTip merges incoming awards into
 * its own rows and passes the whole set to AwardList, which builds an AwardItem per row or refills
 * an existing one. Both AwardTip3 and AwardItem may receive data before their layout exists, so
 * they store it first and onInitView replays it. A tap on a hero's icon asks for the hero window
 * through AwardTip3Asks, then closes the list. Closing empties the rows and their index together.
 */
#include "ui/Module/sysTips/tips/AwardTip3.h"

#include <algorithm>
#include <limits>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "display/display/Image.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "net/Socket/itemCmd/SCMD1299Info.h"
#include "services/common/Consts/Color.h"
#include "ui/Module/sysTips/tips/AwardList.h"
#include "ui/Module/sysTips/tips/AwardRecords.h"
#include "ui/Module/sysTips/tips/AwardTip3Asks.h"
#include "ui/Module/sysTips/tips/TipSupport.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::sysTips::tips {

using GameBase::LayerMgr::LayerMgr;

namespace {

// An unset field reads as 0, a kind that no branch of setInfo handles.
template <class Field>
int32_t awardField(const Field& field) {
    return field.isNull() ? 0 : field->value;
}

// Counts come from the server: their sum stops at the ends of the range
// instead of wrapping to a negative count.
int32_t mergedCount(int32_t a, int32_t b) {
    // Widening has to happen before the addition: 2147483647 + 1 is computed in 64 bits and then
    // clamped back to 2147483647.
    const int64_t sum = int64_t{a} + b;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Packs the kind into the upper 32 bits and the id into the lower: kind 2 with id 7 gives
// 0x0000000200000007. The cast to uint32_t keeps a negative id from spreading its sign bits over
// the kind.
template <class Row>
uint64_t awardKey(const Row& row) {
    return (uint64_t{static_cast<uint32_t>(awardField(row->a_type))} << 32) |
           static_cast<uint32_t>(awardField(row->b_cfg));
}

}  // namespace

// ---------------------------------------------------------------- AwardTip3

void AwardTip3::endSingleton() { close(); }

AwardTip3::AwardTip3() { setUiRPath(LAYOUT); }

AwardTip3::~AwardTip3() = default;

// The skin's place in the display tree is the open state; no separate flag has to be kept in step.
bool AwardTip3::isOpen() const { return _skin && LayerMgr::TipsLayer && _skin->parent() == LayerMgr::TipsLayer.get(); }

void AwardTip3::onInitView() {
    _txt1 = dynamic_cast<engine::text::TextField*>(getSkinChildDeeply("_txt1"));
    _list = common::uiComponents::SimpleScroller::create<AwardList>(nullptr);
    _list->setX(50);
    _list->setY(25);
    _list->setIsShowScrollBar(true);
    if (auto* tab = dynamic_cast<engine::display::DisplayObjectContainer*>(getSkinChildDeeply("_tab")))
        tab->addChild(_list);
    else
        tipError("AwardTip3: layout has no _tab");
    if (auto* button = getSkinChildDeeply("_btn")) {
        if (auto* scale9 = dynamic_cast<common::uiComponents::Scale9Button*>(button))
            scale9->setText(Config::LanguageConfig::textOrNumber(TEXT_CLOSE));
        mClose = engine::events::onTap(*button, [this](engine::events::TouchEvent& e) { onTouchHandler(&e, {}); });
    }
    drawBg();
    // Replays awards that came before the layout. The empty list adds nothing to the stored rows,
    // so their counts are not merged twice.
    if (!_arr.empty()) showTip({}, _des);
}

void AwardTip3::drawBg() {
    // The image is made once and sits at index 0, behind the rest of the skin.
    if (_img || !_skin) return;
    _img = dimmingImage(0xD9000000);
    if (_img) _skin->addChildAt(_img, 0);
}

void AwardTip3::showTip(const std::vector<Award>& list, const std::string& des) {
    // Only the call that finds no rows sets the heading. If "A" is showing and a call brings "B",
    // its awards join the list under "A".
    if (_arr.empty()) _des = des;
    std::vector<Award> added;
    for (const auto& award : list) {
        if (!award) continue;
        auto listed = _rowsByKey.find(awardKey(award));
        // The index is filled only after this loop, so two entries with the same key in one call
        // stay separate rows.
        if (listed != _rowsByKey.end()) {
            for (const auto& row : listed->second) row->c_num = mergedCount(row->c_num, award->c_num);
            continue;
        }
        // A copy: the rows' counts grow without touching the caller's message.
        added.push_back(std::make_shared<Socket::itemCmd::SCMD1299Info>(*award));
    }
    _arr.insert(_arr.end(), added.begin(), added.end());
    for (const auto& row : added) _rowsByKey[awardKey(row)].push_back(row);
    // Without a layout the merged rows simply wait here for onInitView.
    if (!_skin) return;
    showText(_txt1, _des);
    if (_list) {
        runtime::Array items;
        items.reserve(_arr.size());
        for (const auto& row : _arr) items.push_back(runtime::Value(std::static_pointer_cast<runtime::Object>(row)));
        _list->data()->update(runtime::Value::array(std::move(items)));
        _list->showScrollBar();
    }
    if (LayerMgr::TipsLayer) LayerMgr::TipsLayer->addChild(_skin);
}

void AwardTip3::onTouchHandler(engine::events::Event* event, const runtime::Value&) { close(); }

// Unlike close, this leaves awards still waiting for the layout untouched, because the tip is not
// open yet.
void AwardTip3::closeAwardTip3() {
    if (isOpen()) close();
}

void AwardTip3::close() {
    // isOpen has already checked that the layer exists. The heading is left in place, since the
    // next showTip finds no rows and replaces it.
    if (isOpen()) LayerMgr::TipsLayer->removeChild(_skin.get());
    _arr.clear();
    _rowsByKey.clear();
}

// ---------------------------------------------------------------- AwardList

AwardList::AwardList(engine::display::DisplayObject* container) : SimpleList(container) {
    barGap = 35;
    if (scrollHelp()) scrollHelp()->setIsTween(true);
}

void AwardList::initGirdArgs() {
    _col = 1;
    _row = 4;
    _colSide = 300;
    _rowSide = 96;
    _colGap = 10;
    _rowGap = 5;
    SimpleList::initGirdArgs();
}

// The new cell only holds its award; the texts and icon are filled once its layout is built.
AwardList::DisplayObjectPtr AwardList::fillCell(const runtime::Value& item) {
    return std::make_shared<AwardItem>(item.as<Socket::itemCmd::SCMD1299Info>());
}

void AwardList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    if (auto* award = dynamic_cast<AwardItem*>(cell.get())) award->setInfo(data.as<Socket::itemCmd::SCMD1299Info>());
}

// ---------------------------------------------------------------- AwardItem

namespace {

// Award kinds 3 to 16: icon, name (a text number, or the name itself) and colour.
struct FixedAward {
    const char* icon;
    int32_t text;
    const char* name;
    uint32_t color;
};
constexpr uint32_t LIST_WHITE = 0xFFFFFF;
constexpr uint32_t LIST_ORANGE = 0xEB6100;
// Indexed by kind minus FIRST_FIXED, so the order matters: kind 14 takes entry 11, icon "42". An
// entry inserted in the middle would shift every kind after it.
constexpr FixedAward FIXED_AWARDS[] = {
    {"45", 297, nullptr, LIST_WHITE},  // icons 45 and 44 pair with kinds 3 and 4 the other way round from the award tip
    {"44", 296, nullptr, LIST_WHITE},
    {"43", 298, nullptr, LIST_WHITE},
    {"52", 299, nullptr, LIST_WHITE},
    {"55", 0, "天赋", LIST_WHITE},
    {"55", 0, "精灵积分", LIST_WHITE},
    {"55", 0, "公会战积分", LIST_WHITE},
    {"55", 0, "徽章积分", LIST_WHITE},
    {"55", 0, "召唤积分", LIST_WHITE},
    {"241", 0, "团队经验", LIST_WHITE},
    {"243", 0, "上阵英灵经验", LIST_WHITE},
    {"42", 0, "木材", 0x00FF00},
    {"152", 0, "贡献度", LIST_ORANGE},
    {"70", 0, "跨服竞技积分", LIST_ORANGE},
};
constexpr int32_t FIRST_FIXED = 3;

}  // namespace

AwardItem::AwardItem(Award entry) : _cmd(std::move(entry)) { setUiRPath(LAYOUT); }

AwardItem::~AwardItem() = default;

void AwardItem::onInitView() {
    _txt2 = dynamic_cast<engine::text::TextField*>(getSkinChildDeeply("_txt2"));
    _num = dynamic_cast<engine::text::TextField*>(getSkinChildDeeply("_txt3"));
    _num2 = dynamic_cast<engine::text::TextField*>(getSkinChildDeeply("_txt4"));
    _itemPic = dynamic_cast<common::uiComponents::BitmapEx*>(getSkinChildDeeply("_itemPic"));
    _jy = dynamic_cast<common::uiComponents::Canvas*>(getSkinChildDeeply("_jy"));
    if (_itemPic) {
        _itemPic->setTouchable(true);
        mTouch = engine::events::onTap(*_itemPic, [this](engine::events::TouchEvent& e) { onTouchHandler(&e, {}); });
    }
    if (_cmd) setInfo(_cmd);
}

void AwardItem::setInfo(const Award& entry) {
    _cmd = entry;
    // The award is already stored, so a cell without a layout gets filled later by onInitView.
    if (!_skin || !_cmd) return;
    int32_t count = _cmd->c_num;
    auto styled = [](engine::text::TextField* field, const std::string& text, uint32_t color, double size) {
        if (!field) return;
        field->setText(text);
        field->setColor(color);
        field->setFontSize(size);
    };
    // A cell can be refilled with another kind of award, so the count's text, colour and size, the
    // second field and the badge go back to defaults before the kind is looked at.
    styled(_num, "x" + std::to_string(count), 0xFECE02, 28);
    if (_num2) {
        _num2->setText("");
        _num2->setFontSize(28);
    }
    if (_jy) _jy->setVisible(false);
    auto badge = [this](int32_t heroId) {
        auto hero = AwardRecords::findHero(heroId);
        // The badge stays hidden for an id without a hero record or a rank below 1.
        if (!hero || hero->rank < 1 || !_jy) return;
        _jy->setVisible(true);
        _jy->setStyle(common::Consts::Color::rankStytle(hero->rank));
    };
    auto icon = [this](const std::string& path) {
        if (_itemPic && !path.empty())
            loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_itemPic->shared_from_this()), path);
    };

    int32_t kind = awardField(_cmd->a_type);
    int32_t id = awardField(_cmd->b_cfg);
    if (kind == 1) {
        auto item = AwardRecords::findItem(id);
        if (!item) {
            tipError("AwardItem: no item " + std::to_string(id));
            return;
        }
        icon(item->iconPath);
        showText(_txt2, item->name, common::Consts::Color::StarColor(item->quality));
        // For items the description takes over the count's field and the count moves to the second
        // one: five of an item show the description in _num and "x5" in _num2.
        styled(_num, item->describe, LIST_WHITE, 24);
        if (_num2) _num2->setText("x" + std::to_string(count));
        badge(item->roleCfg);
    } else if (kind == 2) {
        auto hero = AwardRecords::findHero(id);
        if (!hero) {
            tipError("AwardItem: no hero " + std::to_string(id));
            return;
        }
        icon("Assets/ModelPic/Player/Head/" + std::to_string(hero->resId) + ".png");
        showText(_txt2, hero->name, common::Consts::Color::StarColor(hero->star));
        badge(id);
    } else if (kind >= FIRST_FIXED && kind < FIRST_FIXED + static_cast<int32_t>(std::size(FIXED_AWARDS))) {
        const auto& fixed = FIXED_AWARDS[kind - FIRST_FIXED];
        icon(std::string("Assets/GoodsIcon/") + fixed.icon + ".png");
        showText(_txt2, fixed.name ? std::string(fixed.name) : Config::LanguageConfig::textOrNumber(fixed.text),
                 fixed.color);
    }
}

void AwardItem::onTouchHandler(engine::events::Event* event, const runtime::Value&) {
    if (!_skin) return;
    // Only hero awards react; an item that stands for a hero shows the badge but opens nothing.
    if (!_cmd || awardField(_cmd->a_type) != 2) return;
    if (common::uiComponents::help::ScrollPanelHelp::onDrag(this)) return;
    // The hero window closes the list when it opens.
    common::Seams::Seam<AwardTip3Asks>::ask().openHeroInfo(awardField(_cmd->b_cfg));
    // Does nothing if the list has already left the layer.
    AwardTip3::getInstance().closeAwardTip3();
}

}  // namespace Module::sysTips::tips
