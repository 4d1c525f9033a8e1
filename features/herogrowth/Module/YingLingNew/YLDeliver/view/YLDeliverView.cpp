/*
 * Lets the player pick a taker and a giver from two hero strips, tick what should move and confirm
 * it. The picks are kept in YLSelectManager, one per mode; a pick, a tick or a change of the
 * heroes runs updateInfo, which builds _plan anew and draws it. The button works from that last
 * plan, asks up to two questions and sends through YLDeliverCtrl. mRequestOut then blocks a second
 * sending until the heroes change or the page is left.
 */
#include "features/herogrowth/Module/YingLingNew/YLDeliver/view/YLDeliverView.h"

#include <algorithm>
#include <deque>
#include <tuple>

#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "battle/GameBase/SkillMgr/Model/vo/BaseSkillMainVo.h"
#include "battle/GameBase/SkillMgr/Model/vo/LeaderSkillVo.h"
#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/emblem/Module/emblem/wear/EmblemMer.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLFilterHelper.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSortHelper.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/YLChuzhanManager.h"
#include "features/herogrowth/Module/YingLingNew/YLDeliver/controller/YLDeliverCtrl.h"
#include "features/herogrowth/Module/YingLingNew/YLDeliver/manager/YLDeliverMgr.h"
#include "features/herogrowth/Module/YingLingNew/YLDeliver/view/YLDeliverList.h"
#include "features/herogrowth/Module/YingLingNew/YLDeliver/view/YLDeliverStoreTables.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/PageParts.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/lang/CompareSort.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/ButtonEx.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::YingLingNew::YLDeliver::view {

using ::common::Consts::ColorTxt;
using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using ::common::uiComponents::CloseEvent;
using Config::LanguageConfig;
using GameBase::GameMain::Model::EntryMgr;
using GameBase::Log::controller::SLOG;
using SelectHelper::model::YLSelectManager;
using Start::model::YLStartManager;
using YLShengJi::view::putText;
using YLShengJi::view::warn;

namespace {

// Options by their place on the page.
enum : int32_t { AOYI = 1, LEAD = 2, TALENT = 3, ADVANCE = 4, VOCATION = 5, NORMAL = 6 };

// One coloured run of a line, in the object form that showPreview hands to setTxtArr.
runtime::Value piece(const std::string& text, uint32_t color) {
    return runtime::Value::object({{"text", runtime::Value(text)}, {"color", runtime::Value(static_cast<double>(color))}});
}

uint32_t starColor(int32_t grade) { return ::common::Consts::Color::StarColor(grade); }

// The offered heroes: line-up, main-role and locked heroes too, stars 3 to 20,
// no breakthrough materials, any rank; in the usual order.
std::vector<YLDeliverView::Merc> offeredHeroes(int32_t purpose) {
    auto list = SelectHelper::model::YLFilterHelper::getMercs(purpose, true, true, false, false, 3, true, false);
    runtime::sortByComparator(list, &SelectHelper::model::YLSortHelper::NormalSort);
    return list;
}

std::shared_ptr<runtime::Array> arrayOf(const std::vector<YLDeliverView::Merc>& heroes) {
    auto items = std::make_shared<runtime::Array>();
    for (const auto& merc : heroes) items->push_back(runtime::Value(merc));
    return items;
}

// The element of that name nearest the layout's top.
template <class T>
T* shallowest(engine::display::DisplayObject* root, const std::string& name) {
    // Searches level by level rather than branch by branch. The auto-buy mark shares its name with
    // the marks inside the options, so a deeper one must not be found first. An element of the
    // right name but another type does not end the search.
    std::deque<engine::display::DisplayObject*> queue{root};
    while (!queue.empty()) {
        auto* object = queue.front();
        queue.pop_front();
        if (!object) continue;
        if (object != root && object->name() == name)
            if (auto* found = dynamic_cast<T*>(object)) return found;
        if (auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(object))
            for (int32_t i = 0; i < container->numChildren(); ++i) queue.push_back(container->getChildAt(i));
    }
    return nullptr;
}

}  // namespace

// The page is built in two steps: onInitView creates lists whose cells need their own layout, so
// the page's layout is set only from the callback of the first load.
YLDeliverView::YLDeliverView() {
    setKey(KEY);
    hasReturnBtn = true;
    isShowContentBg = true;
    _atlasName = ATLAS;
    // The list cells' layout first, then the page's own.
    loadClass({CELL_LAYOUT}, runtime::Delegate<>(mTouches.bind([this] { init(); })));
}

// Only the timers: the listeners go with their members.
YLDeliverView::~YLDeliverView() { mSteps.clear(); }

void YLDeliverView::init() { setUiRPath(LAYOUT); }

// Collects the layout's elements and wires the touches. Elements may be absent, so the pointers
// are tested here and wherever they are used later.
void YLDeliverView::onInitView() {
    for (auto [name, text] : {std::pair{"_L_label_title", TEXT_TITLE}, {"_N_label_good_2", TEXT_GOOD},
                              {"_N_label_cost_1", TEXT_COST_1}, {"_N_label_cost_2", TEXT_COST_2}})
        putText(find<engine::text::TextField>(name), LanguageConfig::Get(text));
    _btnSure = find<engine::display::DisplayObject>("_N_btn_sure");
    if (auto* button = dynamic_cast<::common::uiComponents::Scale9Button*>(_btnSure))
        button->setText(LanguageConfig::Get(TEXT_SURE));
    else if (auto* plain = dynamic_cast<::common::uiComponents::ButtonEx*>(_btnSure))
        plain->setText(LanguageConfig::Get(TEXT_SURE));

    // Both strips are built alike and differ in place, mode and the method a pick calls. Their
    // listeners sit in mTouches, which dispose() clears and leave() does not, so they outlast a
    // stay in the pool.
    auto makeList = [this](double y, int32_t mode, void (YLDeliverView::*pick)(const Merc&)) {
        auto list = ::common::uiComponents::SimpleScroller::create<YLDeliverList>();
        list->setX(LIST_X);
        list->setY(y);
        list->mode = mode;
        skin()->addChild(list);
        mTouches += list->addEventListener(
            "select", engine::events::EventListener([this, pick](engine::events::Event*, const runtime::Value& data) {
                (this->*pick)(data.as<Start::model::vo::MercBaseInfo>());
            }));
        return list;
    };
    _mercList1 = makeList(LIST_TAKER_Y, MODE_TAKER, &YLDeliverView::clickMer1);
    _mercList2 = makeList(LIST_GIVER_Y, MODE_GIVER, &YLDeliverView::clickMer2);

    auto line = [this](const char* name) -> std::shared_ptr<ColorTxt> {
        auto* field = find<engine::text::TextField>(name);
        // A missing or detached field gives no ColorTxt. The preview then skips drawing that line
        // but still keeps its text.
        return field && field->parent() ? ColorTxt::create(field, LINE_GAP) : nullptr;
    };
    _des1 = line("_N_des1");
    _des2 = line("_N_des2");
    _des3 = find<engine::text::TextField>("_N_des3");
    _itemName = find<engine::text::TextField>("_N_label_good");
    _itemNum = find<engine::text::TextField>("_N_label_goodhave");
    _itemPic = find<::common::uiComponents::BitmapEx>("_N_bitmap_icon");
    _autoBuyCost = find<engine::text::TextField>("_N_label_cost");
    _autoBuyGou = shallowest<::common::uiComponents::Canvas>(skin().get(), "_N_canvas_choose");
    // Auto-buy starts off: diamonds go only once the player has turned it on.
    if (_autoBuyGou) _autoBuyGou->setVisible(false);
    _costTouch = find<engine::text::TextField>("_N_cost_touch");
    if (_costTouch) {
        _costTouch->setTouchable(true);
        mTouches += engine::events::onTap(*_costTouch, [this] { touchCost(); });
    }
    if (_btnSure) mTouches += engine::events::onTap(*_btnSure, [this] { touchBtn(); });
    // Places count from 1, matching both the layout names and the option constants, so entry 0 of
    // _select is unused. An option missing from the layout keeps null pointers and can never count
    // as ticked.
    for (int32_t i = 1; i <= OPTIONS; ++i) {
        auto& option = _select[i];
        option.sprite = find<engine::display::Sprite>("_mc_" + std::to_string(i));
        if (!option.sprite) continue;
        option.name = find<engine::text::TextField>("_N_label_name", option.sprite);
        option.choose = find<::common::uiComponents::Canvas>("_N_canvas_choose", option.sprite);
        mTouches += engine::events::onTap(*option.sprite, [this, i] { touchSelect(i); });
    }
    resetAllGous();
}

// ---- options ----

engine::display::DisplayObject* YLDeliverView::option(int32_t i) const {
    return i >= 1 && i <= OPTIONS ? _select[i].sprite : nullptr;
}

engine::display::DisplayObject* YLDeliverView::costTouch() const { return _costTouch; }

// Visibility is the only record of an offer: setTxt hides the option when its text is empty.
bool YLDeliverView::offered(int32_t i) const { return option(i) && option(i)->visible(); }

bool YLDeliverView::ticked(int32_t i) const { return isGou(i) == 1; }

std::string YLDeliverView::optionText(int32_t i) const {
    return i >= 1 && i <= OPTIONS && _select[i].name ? _select[i].name->text() : "";
}

// The mark's visibility is itself the setting; there is no separate flag to keep in step.
bool YLDeliverView::autoBuy() const { return _autoBuyGou && _autoBuyGou->visible(); }

// An empty text hides the whole option and so withdraws it. The check mark is left alone, which
// lets a tick survive updateInfo blanking the options and showing them again.
void YLDeliverView::setTxt(int32_t i, const std::string& text, uint32_t color) {
    auto& option = _select[i];
    if (!option.sprite) return;
    option.sprite->setVisible(!text.empty());
    if (option.name) {
        option.name->setText(text);
        option.name->setColor(color);
    }
    option.sprite->setTouchable(true);
}

// Counts a tick only while its option is on the page. A mark left on a hidden option reads as 0
// and is sent as 0. The result is a number because it goes straight into the request.
int32_t YLDeliverView::isGou(int32_t i) const {
    if (i < 1 || i > OPTIONS) return 0;
    const auto& option = _select[i];
    return option.sprite && option.sprite->visible() && option.choose && option.choose->visible() ? 1 : 0;
}

// Flips the mark rather than clearing it. The index is not checked here; touchSelect does that
// before calling.
void YLDeliverView::resetGou(int32_t i) {
    if (auto* choose = _select[i].choose) choose->setVisible(!choose->visible());
}

void YLDeliverView::resetAllGous() {
    if (!skin()) return;
    for (int32_t i = 1; i <= OPTIONS; ++i)
        if (auto* choose = _select[i].choose) choose->setVisible(false);
}

const std::vector<int32_t>& YLDeliverView::hasOpenCareer() {
    // Parsed on the first call and kept for the life of the page object, as each refresh needs it.
    if (!_hasOpenCareer) _hasOpenCareer = parseOpenCareers(EntryMgr::getInstance()->getSysValue(SYS_CAREERS).toString());
    return *_hasOpenCareer;
}

// ---- lists and picks ----

void YLDeliverView::updateAll() {
    updateList();
    updateInfo();
}

// Builds both strips afresh, filtered and sorted. It runs when the page opens; later changes go
// through updateListInfo, which keeps the order.
void YLDeliverView::updateList() {
    if (!skin()) return;
    _arr1 = offeredHeroes(MODE_TAKER);
    _arr2 = offeredHeroes(MODE_GIVER);
    if (_mercList1) _mercList1->data()->update(runtime::Value(arrayOf(_arr1)));
    if (_mercList2) _mercList2->data()->update(runtime::Value(arrayOf(_arr2)));
}

// Swaps each record for the store's current one and drops heroes that are gone, without filtering
// or sorting again. The heroes keep their places while the player is working, and a newly gained
// hero does not appear until updateList runs.
void YLDeliverView::updateListInfo() {
    if (!skin()) return;
    auto& store = *YLStartManager::getInstance();
    std::vector<Merc> kept;
    for (const auto& merc : _arr1)
        if (auto now = merc ? store.getBaseInfoByMercId(merc->mercId) : nullptr) kept.push_back(now);
    _arr1 = kept;
    _arr2 = kept;
    if (_mercList1) _mercList1->data()->update(runtime::Value(arrayOf(_arr1)));
    if (_mercList2) _mercList2->data()->update(runtime::Value(arrayOf(_arr2)));
}

// Compares ids, not pointers, since the store may have replaced a hero's record. Null when no cell
// holds the hero; the sending effect is then skipped.
std::shared_ptr<Module::emblem::wear::EmblemMer> YLDeliverView::cellOf(YLDeliverList& list, const Merc& merc) const {
    // The cells hold the records; the first showing the hero is its cell.
    for (const auto& cell : list.getCells())
        if (auto mer = std::dynamic_pointer_cast<Module::emblem::wear::EmblemMer>(cell))
            if (mer->vo() && mer->vo()->mercId == merc->mercId) return mer;
    return nullptr;
}

// The pick must be stored before updateInfo, which reads it back from the picker. Ticks are
// cleared because they were made for another pair, whose offers and costs may differ. The cell is
// looked up before the strips get new data.
void YLDeliverView::clickMer1(const Merc& merc) {
    if (!merc) return;
    YLSelectManager::getInstance()->setSelectArr(MODE_TAKER, {merc->mercId});
    if (_mercList1) _item1 = cellOf(*_mercList1, merc);
    resetAllGous();
    updateInfo();
    updateListInfo();
}

// The same steps in the same order as clickMer1, for the giving side.
void YLDeliverView::clickMer2(const Merc& merc) {
    if (!merc) return;
    YLSelectManager::getInstance()->setSelectArr(MODE_GIVER, {merc->mercId});
    if (_mercList2) _item2 = cellOf(*_mercList2, merc);
    resetAllGous();
    updateInfo();
    updateListInfo();
}

void YLDeliverView::touchSelect(int32_t i) {
    if (i < 1 || i > OPTIONS) return;
    // The mark is flipped first, since updateInfo reads the marks to price the plan.
    resetGou(i);
    updateInfo();
}

// The diamond figure stays as it is: it shows whether auto-buy is on or off.
void YLDeliverView::touchCost() {
    if (_autoBuyGou) _autoBuyGou->setVisible(!_autoBuyGou->visible());
}

// ---- the refresh ----

void YLDeliverView::updateInfo() {
    if (!skin()) return;
    // Everything the last refresh left is blanked first, so a pair that turns out invalid shows
    // nothing of the one before.
    mPreview = {};
    if (_des1) _des1->setTxtArr({});
    if (_des2) _des2->setTxtArr({});
    putText(_des3, "");
    if (_des3) _des3->setVisible(true);
    // Both stay null unless the pair proves valid below. touchBtn and levelFunc take null as the
    // sign that there is nothing to send.
    _oldVo1 = nullptr;
    _oldVo2 = nullptr;

    auto picker = YLSelectManager::getInstance();
    auto taker = picker->getSelectMerc(MODE_TAKER);
    auto giver = picker->getSelectMerc(MODE_GIVER);
    // All options are hidden here and only the offered ones are shown again further down.
    for (int32_t i = 1; i <= OPTIONS; ++i) setTxt(i, "", WHITE);
    putText(_autoBuyCost, "0" + LanguageConfig::Get(TEXT_DIAMONDS));

    // The optionals own the two records for the rest of this method; the plan gets pointers into
    // them, or null for a side not picked.
    std::optional<DeliverHero> h1, h2;
    if (taker) h1 = deliverHeroOf(*taker);
    if (giver) h2 = deliverHeroOf(*giver);
    // The check marks as they stand: the rules count a mark only where the pair offers its option.
    auto mark = [this](int32_t i) { return _select[i].choose && _select[i].choose->visible(); };
    // Filled by position in the field order of DeliverOptions, where `normal` comes first although
    // its place on the page is last.
    const DeliverOptions ticks{mark(NORMAL), mark(AOYI), mark(LEAD), mark(TALENT), mark(ADVANCE), mark(VOCATION)};
    DeliverWorld world;
    world.openCareers = hasOpenCareer();
    auto& store = *YLStartManager::getInstance();
    world.teamCost = store.get_now_cost();
    world.teamCapacity = YLChuzhanManager::getInstance()->get_cost_by_lv(Config::AccountInfo::level);
    const int32_t costItem = manager::YLDeliverMgr::getInstance()->getCostItemCfg();
    // The bag count is read anew at each refresh, so the shortage and its price in diamonds are as
    // recent as the last refresh.
    world.owned = Module::Item::Main::ItemManager::getInstance()->get_num_by_cfg_id(costItem);
    world.diamondsPerItem = EntryMgr::getInstance()->getSysValue(SYS_DIAMONDS).toInt();
    YLDeliverStoreTables tables;
    _plan = planDeliver(h1 ? &*h1 : nullptr, h2 ? &*h2 : nullptr, ticks, world, tables);

    if (!_plan.valid()) {
        // The hint also serves the button: touchBtn repeats the text of _des3 as its warning.
        putText(_des3, LanguageConfig::Get(_plan.hint));
        if (_des3) _des3->setColor(_plan.hintColor);
    } else {
        const auto& offer = _plan.offered;
        setTxt(NORMAL, TEXT_NORMAL, WHITE);
        auto skills = GameBase::SkillMgr::Model::SkillMgr::GetInstance();
        auto stats = store.getExInfoByMercId(giver->mercId);
        if (offer.aoyi && stats && stats->s_aoyi_skill)
            if (auto row = skills->getSkillMainVo(stats->s_aoyi_skill->value))
                setTxt(AOYI, LanguageConfig::Get(TEXT_AOYI) + row->skillName, starColor(row->quality));
        if (offer.lead && stats && stats->r_lead_skill)
            if (auto row = skills->getLeaderSkillVo(stats->r_lead_skill->value))
                setTxt(LEAD, LanguageConfig::Get(TEXT_LEAD) + row->name, starColor(row->quality));
        if (offer.talent) setTxt(TALENT, LanguageConfig::Get(TEXT_TALENT), WHITE);
        if (offer.advance) setTxt(ADVANCE, TEXT_ADVANCE, WHITE);
        if (offer.vocation) setTxt(VOCATION, TEXT_VOCATION, WHITE);
        // The plan has accepted the pair, so from here the button may send it.
        _oldVo1 = taker;
        _oldVo2 = giver;
        // The heroes after the transfer are filled in by the rules only when this option is
        // ticked; without it the plan holds zeros there.
        if (ticks.normal) showPreview(*h1, *h2);
    }
    // Runs for an invalid pair as well, which then shows a count of x0 and the number owned.
    showCost();
}

void YLDeliverView::showPreview(const DeliverHero& h1, const DeliverHero& h2) {
    auto& store = *YLStartManager::getInstance();
    auto nameOf = [&store](const Merc& merc) {
        auto cfg = merc ? store.getMercInitCfgVo(merc->mercCfgId) : nullptr;
        return cfg ? cfg->name : std::string();
    };
    // Builds one line as coloured runs. For star 5, state 2, level 30 and limit 60 the figures
    // read 5, +2 and 30/60, with the language texts between them. State 0 leaves out the plus
    // part. The giver's level is printed as 1, the level it falls back to.
    auto line = [](const std::string& name, int32_t ownStar, const DeliverPlan::After& after, bool giver) {
        runtime::Array runs;
        const uint32_t color = starColor(after.star);
        runs.push_back(piece(name, starColor(ownStar)));
        runs.push_back(piece(LanguageConfig::Get(TEXT_AFTER), WHITE));
        std::string star = std::to_string(after.star) + LanguageConfig::Get(TEXT_STAR);
        if (after.state >= 1) star += "+" + std::to_string(after.state);
        runs.push_back(piece(star, color));
        runs.push_back(piece(",", WHITE));
        runs.push_back(piece((giver ? std::string("1") : std::to_string(after.lv)) + "/" + std::to_string(after.limit), color));
        runs.push_back(piece(LanguageConfig::Get(TEXT_LEVEL), WHITE));
        return runs;
    };
    const runtime::Array runs1 = line(nameOf(_oldVo1), h1.star, _plan.taker, false);
    const runtime::Array runs2 = line(nameOf(_oldVo2), h2.star, _plan.giver, true);
    const double stageWidth = stage() ? stage()->stageWidth() : 0;
    for (auto [text, runs, shown] : {std::tuple{_des1.get(), &runs1, &mPreview[1]}, {_des2.get(), &runs2, &mPreview[2]}}) {
        // The plain text is gathered before the field is tested, so preview() answers even when
        // the layout lacks the line.
        for (const auto& run : *runs) *shown += run.get("text").toString();
        if (!text) continue;
        text->setTxtArr(*runs);
        // Centring needs the width of the new text, so it follows setTxtArr: 200 wide on a stage
        // of 640 lands at 220. Without a stage the line stays where it is.
        if (stageWidth > 0) text->setX((stageWidth - text->_width) / 2);
    }
}

void YLDeliverView::showCost() {
    const int32_t costItem = manager::YLDeliverMgr::getInstance()->getCostItemCfg();
    auto items = Module::Item::Main::ItemManager::getInstance();
    // The id is 0 when the cost table names no item; that takes the same branch as an item without
    // a definition.
    auto cfg = costItem > 0 ? items->get_cfg(costItem) : nullptr;
    const std::string total = "x" + std::to_string(_plan.total);
    if (cfg) {
        putText(_itemName, cfg->name + total);
        if (_itemName) _itemName->setColor(starColor(cfg->quality));
        if (_itemPic) {
            _itemPic->setVisible(true);
            loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_itemPic->shared_from_this()),
                              cfg->IconPath());
        }
    } else {
        // Without its definition the count is still told; the picture stays off.
        SLOG::WARN("transfer: cost item " + std::to_string(costItem) + " has no definition");
        putText(_itemName, total);
        if (_itemPic) _itemPic->setVisible(false);
    }
    const int32_t owned = items->get_num_by_cfg_id(costItem);
    putText(_itemNum, std::to_string(owned));
    if (_itemNum) _itemNum->setColor(_plan.isEnough ? GREEN : RED);
    // Written only when items are missing; otherwise the zero set by updateInfo stays.
    if (!_plan.isEnough) putText(_autoBuyCost, std::to_string(_plan.autoCost) + LanguageConfig::Get(TEXT_DIAMONDS));
}

std::string YLDeliverView::preview(int32_t which) const { return which >= 1 && which <= 2 ? mPreview[which] : ""; }

// ---- confirming ----

void YLDeliverView::touchBtn() {
    // The checks run from the most basic to the most specific, and the first that fails warns and
    // ends the tap. Only then come the questions: the full team first, lost experience second,
    // sending last.
    if (mRequestOut) return;
    if (!_oldVo1 || !_oldVo2) return warn(_des3 ? _des3->text() : "");
    // A shortage passes only with auto-buy on; whether the diamonds cover it is checked further
    // down.
    if (!_plan.isEnough && !autoBuy()) return warn(LanguageConfig::Get(TEXT_SHORT));
    bool any = false;
    for (int32_t i = 1; i <= OPTIONS; ++i) any = any || isGou(i) == 1;
    if (!any) return warn(TEXT_NO_TICK);
    // Ticks can still cost nothing, for example the level option with a giver at level 1 when
    // neither stars nor breakthroughs move. Such a transfer is not sent.
    if (_plan.total == 0) return warn(LanguageConfig::Get(TEXT_NOTHING));
    if (autoBuy() && Config::AccountInfo::diamond < _plan.autoCost) return warn(LanguageConfig::Get(TEXT_NO_DIAMONDS));
    // Null stands for a question that was not needed, and the next step treats it like a yes.
    if (!_plan.isCostMax) return levelFunc1(nullptr);
    // The handler is bound to mAlerts, which leave() clears, so an answer given after the page has
    // gone sends nothing.
    Alert::show(LanguageConfig::Get(TEXT_TEAM_FULL), Alert::YES | Alert::CANCEL,
                Alert::CloseHandler(mAlerts.bind([this](CloseEvent* e) { levelFunc1(e); })), true, ALERT_WIDTH,
                ALERT_HEIGHT, runtime::Value::object({{Alert::YES_LABEL_KEY, runtime::Value(LanguageConfig::Get(TEXT_ALERT_YES))}}));
}

// Second question, reached directly or through the first. An answer other than yes ends the whole
// attempt, and nothing has been changed by then.
void YLDeliverView::levelFunc1(CloseEvent* answer) {
    if (answer && answer->detail != Alert::YES) return;
    if (!_plan.isExpMax) return levelFunc(nullptr);
    Alert::show(LanguageConfig::Get(TEXT_EXP_LOST), Alert::YES | Alert::CANCEL,
                Alert::CloseHandler(mAlerts.bind([this](CloseEvent* e) { levelFunc(e); })), true, ALERT_WIDTH,
                ALERT_HEIGHT, runtime::Value::object({{Alert::YES_LABEL_KEY, runtime::Value(LanguageConfig::Get(TEXT_ALERT_YES))}}));
}

void YLDeliverView::levelFunc(CloseEvent* answer) {
    // The conditions are tested again because an alert may have been open in between: a change of
    // the heroes can have run updateInfo and emptied the pair.
    if ((answer && answer->detail != Alert::YES) || mRequestOut || !_oldVo1 || !_oldVo2) return;
    // Raised before the request goes out, so a second tap or answer stops at the check above.
    mRequestOut = true;
    controller::YLDeliverCtrl::getInstance()->req_deliver(
        static_cast<int32_t>(_oldVo1->mercId), static_cast<int32_t>(_oldVo2->mercId), isGou(NORMAL), isGou(AOYI),
        isGou(LEAD), isGou(TALENT), isGou(ADVANCE), isGou(VOCATION), autoBuy() ? 1 : 0);
    // The cells are held weakly, so one that has since been released simply plays nothing.
    if (auto cell = _item1.lock()) cell->PlayEffect(1);
    if (auto cell = _item2.lock()) cell->PlayEffect(2);
    auto picker = YLSelectManager::getInstance();
    // The picks are dropped only after the request has taken the ids and ticks. The page is not
    // redrawn here; the change of the heroes does that through updateInfo.
    picker->setSelectArr(MODE_TAKER, {});
    picker->setSelectArr(MODE_GIVER, {});
    // The tip follows the sending by a fixed delay and does not wait for the outcome. Being bound
    // to mSteps, it is dropped when the page is left first.
    runtime::setTimeout(mSteps.bind([this] { showTips(); }), TIP_AFTER);
}

void YLDeliverView::showTips() {
    warn(LanguageConfig::Get(TEXT_SENT));
    ++mTipsShown;
}

// ---- listening and leaving ----

void YLDeliverView::addEvent() {
    // Cleared first so that activating the page twice does not double the listeners.
    mBus.clear();
    // The transfer has no answer of its own: the heroes' change ends it.
    mBus += GameDispatcher::addNotify(Start::controller::YLCommonEvent::MERC_INFO_CHANGE, runtime::Listener([this] {
                                          // Reads and lowers the flag in one step: two changes
                                          // after one sending count as one transfer, and a change
                                          // with no request out counts as none.
                                          if (std::exchange(mRequestOut, false)) ++mTransferred;
                                      }));
    mBus += GameDispatcher::addNotify(Start::controller::YLCommonEvent::MERC_INFO_CHANGE,
                                      runtime::Listener(this, &YLDeliverView::updateInfo));
    mBus += GameDispatcher::addNotify(Start::controller::YLCommonEvent::MERC_INFO_CHANGE,
                                      runtime::Listener(this, &YLDeliverView::updateListInfo));
}

void YLDeliverView::removeEvent() { mBus.clear(); }

void YLDeliverView::onActive() {
    ContentView::onActive();
    // Without a layout there is nothing to fill, so the page does not start listening either.
    if (!skin()) return;
    updateAll();
    addEvent();
}

void YLDeliverView::onDeactive() {
    ContentView::onDeactive();
    leave();
}

void YLDeliverView::OnPutIntoPool() {
    leave();
    ContentView::OnPutIntoPool();
}

// Only here do the touch listeners go. Leaving or pooling keeps them, because onInitView, which
// adds them, is not run by onActive.
void YLDeliverView::dispose() {
    leave();
    mTouches.clear();
    ContentView::dispose();
}

// The common way out of onDeactive, OnPutIntoPool and dispose. It may run several times in a row,
// as clearing twice does no harm.
void YLDeliverView::leave() {
    removeEvent();
    mAlerts.clear();
    mSteps.clear();
    // With the listeners gone, no change of the heroes could lower the flag any more, and the
    // button would stay dead when the page is next opened.
    mRequestOut = false;
}

}  // namespace Module::YingLingNew::YLDeliver::view
