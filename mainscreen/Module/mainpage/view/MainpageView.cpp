/*
 * Builds the home page from its loaded layout and keeps it in step with the game while it is on
 * screen. onInitView looks up the layout's children, makes the lists and records the places of the
 * small icons. onActive refreshes everything, adds the listeners and starts a per-frame clock;
 * onDeactive takes the listeners and the clock away. Many game events lead to judgeOpen, which
 * asks other modules for their state, sets what is visible and lets packIcons close the gaps.
 * startBlick turns one frame counter into the pulsing of icons and the change of the activity
 * shown, and taps send notices that open other pages.
 */
#include "mainscreen/Module/mainpage/view/MainpageView.h"

#include <algorithm>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/vo/OpenCfg.h"
#include "core/common/Display/EffectMovie.h"
#include "display/events/Event.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "mainscreen/GameBase/Main/controller/MainViewEventCenter.h"
#include "mainscreen/Module/mainpage/controller/MainpageBattleAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageCtrl.h"
#include "mainscreen/Module/mainpage/controller/MainpageGuildBattleAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageHeroAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "mainscreen/Module/mainpage/controller/MainpageRewardsAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageShopAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageTaskAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageWelfareAsks.h"
#include "mainscreen/Module/mainpage/view/MainBtn.h"
#include "mainscreen/Module/mainpage/view/MainBtnList.h"
#include "mainscreen/Module/mainpage/view/MainMate1.h"
#include "mainscreen/Module/mainpage/view/MainMate2.h"
#include "mainscreen/Module/mainpage/view/MainMateList.h"
#include "platform/runtime/events/EventDispatcher.h"
#include "platform/runtime/lang/CompareSort.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Bitmap9Ex.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/CustomButton.h"
#include "ui/common/uiComponents/SimpleScroller.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::mainpage::view {

using common::Events::GameDispatcher;
using common::Events::MGEvents;
using controller::MainpageMrg;
using controller::MainpageQuery;
using GameBase::WindowMgr::model::PopKey;
using runtime::Value;

namespace {

constexpr int32_t RANKINGS_SYS = 8;
// An id to look up with sysValue, not a level itself: judgeOpen compares the looked-up value with
// the account's level.
constexpr int32_t SYS_LEVEL_FOR_ACTIVE_POINTS = 115;
constexpr double HD_BUBBLE_PADDING = 18;
constexpr double GLOW_DX = -1;
constexpr double GLOW_DY = -20;
constexpr const char* LEVEL_REWARD_TEAM = "团队";
constexpr const char* LEVEL_REWARD_TAIL = "级可领取";
constexpr const char* VILLAGE_NAME = "勇者村与地下城";
constexpr int32_t SHOW_TITLES = 324;
constexpr int32_t SHOW_WELFARE_BOX = 53;
constexpr int32_t MAIL_CONTENT = 26;
// The small icons of the two rows in their order, and what moves with each.
struct RowEntry {
    const char* icon;
    // Layout names of the parts that keep their layout offset to the icon when packIcons moves it.
    std::vector<const char*> followers;
};
// The order here decides which place an icon takes, and the first icon found in the layout also
// gives the height that the others are centred against. The glow of _N_bitmapex_lc is made in code
// and has no layout name, so gatherIcons adds it as a follower by hand.
const RowEntry ROW_ICONS[] = {
    {"_N_bitmapex_letter", {"_N_cvs_new_mail"}},
    {"_N_bitmapex_hyd", {"_N_cvs_new_hyd"}},
    {"_N_bitmap_invest", {"_N_cvs_new_invest"}},
    {"mainpage_icon_achieve", {"_N_cvs_new_achieve"}},
    {"_N_bitmapex_rank", {}},
    {"_N_bitmapex_title", {}},
    {"_N_bitmapex_smshop", {}},
    {"_N_bitmapex_box", {}},
    {"_N_bitmapex_sc", {}},
    {"_N_bitmapex_lc", {}},
    {"_N_bitmapex_boss", {}},
    {"_N_bitmapex_sjboss", {}},
    {"_N_bitmapex_ghboss", {}},
    {"_N_bitmapex_ghzc", {}},
    {"_N_bitmap_hdicon", {"_N_bitmap_frame_small1", "_N_label_small", "_N_bitmap_frame_small2"}},
    {"_N_btn_callhelp", {}},
};

void openContent(int32_t type, const Value& tab = Value::null()) {
    GameDispatcher::sendNotify(PopKey::contentEvent(type), tab);
}

// The event lives on the stack for the length of the dispatch, so a listener must not keep a
// pointer to it.
void dispatchOnBus(const std::string& type) {
    common::Events::ParamEvent event(type);
    GameDispatcher::getInstance()->dispatchEvent(event);
}

// Accepts null because lookups are passed straight in: a layout without the named child just skips
// that part.
void setShown(engine::display::DisplayObject* object, bool shown) {
    if (object) object->setVisible(shown);
}

bool shown(const engine::display::DisplayObject* object) { return object && object->visible(); }

}  // namespace

// Loading goes in two steps: the atlas and the button layout are asked for first, and init1 sets
// the page's own layout only when the button layout's callback runs. Until then the child pointers
// are null, which is why public methods check them or _skin.
MainpageView::MainpageView() : _mainpageMrg(MainpageMrg::getInstance()) {
    setKey(PopKey::UI_MAIN_PAGE);
    isShowContentBg = false;
    _atlasName = ATLAS;
    loadTextureAltas({ATLAS_FILES[0], ATLAS_FILES[1]});
    loadClass({MainBtn::LAYOUT}, runtime::Delegate<>(mSubs.bind([this] { init1(); })));
}

MainpageView::~MainpageView() {
    if (timeID) runtime::clearTimeout(timeID);
}

void MainpageView::init1() { setUiRPath(LAYOUT); }

// Rows are in table order, not id order; that order matters later only between buttons with equal
// sort values. A text of 0 means the name comes from VILLAGE_NAME instead of the language table,
// and an arg of 0 becomes a null tab, as in the row with id 8.
std::vector<Value> MainpageView::buttonTable() {
    struct Row {
        int32_t id;
        const char* texture;
        int32_t text;
        int32_t sys;
        int32_t content;
        int32_t arg;  // 0: no tab
    };
    static constexpr Row ROWS[] = {
        {1, "mainpage_icon_sj", 397, 3, 9, 10},         {2, "mainpage_icon_hc", 398, 4, 31, 84},
        {3, "mainpage_icon_zb", 399, 5, 8, 36},         {4, "mainpage_icon_bs", 1041, 22, 59, 68},
        {9, "mainpage_icon_hz", 400, 17, 34, 91},       {8, "mainpage_icon_mj", 401, 16, 30, 0},
        {6, "mainpage_icon_jl", 402, 8, 29, 90},        {7, "mainpage_icon_cl", 403, 9, 25, 51},
        {5, "mainpage_icon_sjiao", 404, 7, 1100, 1100}, {10, "mainpage_icon_fairy", 405, 20, 46, 107},
        {11, "mainpage_icon_zh", 1707, 23, 61, 356},    {12, "mainpage_icon_vill", 0, 24, 1100, 1100},
    };
    std::vector<Value> records;
    records.reserve(std::size(ROWS));
    for (const Row& row : ROWS) {
        records.push_back(Value::object({
            {"id", row.id},
            {"name", row.text ? Config::LanguageConfig::Get(row.text) : std::string(VILLAGE_NAME)},
            {"sys", row.sys},
            {"texture", row.texture},
            {"event", PopKey::contentEvent(row.content)},
            {"arg", row.arg ? Value(row.arg) : Value::null()},
        }));
    }
    return records;
}

// Looks up each record's sys in the unlock table, drops those with no entry or a sort below 1, and
// orders the rest by rising sort. With sorts 3, 0 and 1 for three records, the result is the third
// and then the first.
std::vector<Value> MainpageView::orderedButtons() {
    struct Kept {
        Value record;
        int32_t sort;
    };
    std::vector<Kept> kept;
    for (Value& record : buttonTable()) {
        auto entry = MainpageMrg::openVo(record.get("sys").toInt());
        if (entry && entry->sort >= 1) kept.push_back({std::move(record), entry->sort});
    }
    // The game's comparator never answers 0: equal places keep the table's order.
    runtime::sortByComparator(kept, [](const Kept& a, const Kept& b) { return a.sort < b.sort ? -1 : 1; });
    std::vector<Value> records;
    records.reserve(kept.size());
    for (Kept& k : kept) records.push_back(std::move(k.record));
    return records;
}

// The order of steps matters here: the children are looked up before they are hidden or used, the
// glow is made before gatherIcons so that it becomes a follower, and gatherIcons reads the
// layout's positions before packIcons can move anything.
void MainpageView::onInitView() {
    bindTouchEvent("_N_bitmapex_letter", TouchFunction([this] { openMailView(); }),         //
                   "_N_cvs_new_mail", TouchFunction([this] { openMailView(); }),            //
                   "_N_bitmapex_box", TouchFunction([this] { openBox(); }),                 //
                   "_N_bitmapex_sc", TouchFunction([this] { openSC(); }),                   //
                   "_N_bitmapex_lc", TouchFunction([this] { openLC(); }),                   //
                   "_N_bitmapex_boss", TouchFunction([this] { openBossAttack(); }),         //
                   "_N_bitmapex_sjboss", TouchFunction([this] { openAirBoss(); }),          //
                   "_N_bitmapex_ghboss", TouchFunction([this] { openGuildBoss(); }),        //
                   "_N_bitmapex_ghzc", TouchFunction([this] { openGuildBattle(); }),        //
                   "_N_btn_callhelp", TouchFunction([this] { openCallHelp(); }),            //
                   "_N_bitmapex_hyd", TouchFunction([this] { openActiveRewadView(); }),     //
                   "_N_bitmap_invest", TouchFunction([this] { openInvestPlanView(); }),     //
                   "mainpage_icon_achieve", TouchFunction([this] { openChengjiuView(); }),  //
                   "_N_bitmapex_rank", TouchFunction([this] { openRank(); }),               //
                   "_N_bitmapex_title", TouchFunction([this] { openTitleView(); }),         //
                   "_N_bitmapex_smshop", TouchFunction([this] { openSmShopView(); }),       //
                   "_N_bitmapex_zr", TouchFunction([this] { openZhengRongSelectView(); }));
    setShown(getChildDeeply("_N_bitmapex_ghboss"), false);

    _box = find<common::uiComponents::CustomButton>("_N_bitmapex_box");
    _smShopBox = find<common::uiComponents::CustomButton>("_N_bitmapex_smshop");
    _activeRewardBox = find<common::uiComponents::CustomButton>("_N_bitmapex_hyd");
    _investPlanBox = find<common::uiComponents::CustomButton>("_N_bitmap_invest");
    _doubleBox = find<common::uiComponents::CustomButton>("_N_bitmapex_sc");
    _rChargeBox = find<common::uiComponents::CustomButton>("_N_bitmapex_lc");
    _bossAttackBtn = find<common::uiComponents::CustomButton>("_N_bitmapex_boss");
    _titleBox = find<common::uiComponents::CustomButton>("_N_bitmapex_title");
    _hasNewInvestReward = getChildDeeply("_N_cvs_new_invest");
    _hasnewChengjiuReward = getChildDeeply("_N_cvs_new_achieve");
    _hasnewAchiveReward = getChildDeeply("_N_cvs_new_hyd");
    // These stay hidden until something asks for them: judgeOpen for the shop button and the three
    // marks, setTitleBoxVisble for the title box.
    for (engine::display::DisplayObject* hidden :
         {static_cast<engine::display::DisplayObject*>(_smShopBox), _hasNewInvestReward, _hasnewChengjiuReward,
          _hasnewAchiveReward, static_cast<engine::display::DisplayObject*>(_titleBox)})
        setShown(hidden, false);
    // setTitleBoxVisble may have run while _titleBox was still null; the flag carries that request
    // over the hiding just done.
    setShown(_titleBox, mTitleBoxWanted);
    _cost = t("_cost");
    // The mail mark is set from the unread count only here; afterwards it changes through
    // setNewTip with the type "mail".
    setShown(getChildDeeply("_N_cvs_new_mail"), Config::AccountInfo::unReadMail >= 1);

    // The scroller takes the place of the layout's _N_list placeholder. The two line-up pages are
    // its data, and the page also keeps its own pointers to them to refresh and blink them
    // directly.
    _matelist = common::uiComponents::SimpleScroller::create<MainMateList>(nullptr);
    replaceElement(_matelist, getChildDeeply("_N_list"));
    _mate1 = std::make_shared<MainMate1>();
    _mate2 = std::make_shared<MainMate2>();
    _matelist->data()->update(Value::array({Value(std::static_pointer_cast<runtime::Object>(_mate1)),
                                            Value(std::static_pointer_cast<runtime::Object>(_mate2))}));

    // The set and order of buttons are fixed here once; updateBtns hands the same records to the
    // list again and does not read the unlock table.
    _arr = orderedButtons();
    _list = common::uiComponents::SimpleScroller::create<MainBtnList>(nullptr);
    replaceElement(_list, getChildDeeply("_N_list2"));

    common::Seams::Seam<controller::MainpageTaskAsks>::ask().taskViewInit(t("_N_label_tasktext"),
                                                                          getChildDeeply("_N_bitmapex_taskbg"));

    _ear_l_effect = std::make_shared<common::Display::EffectMovie>("", 1);
    _ear_l_effect->ResetAndPlay(GLOW_EFFECT, 0, true);
    if (_rChargeBox) {
        _ear_l_effect->setX(_rChargeBox->x() + GLOW_DX);
        _ear_l_effect->setY(_rChargeBox->y() + GLOW_DY);
    }
    // The glow overlaps the button, so it must not take the button's taps. It starts hidden and
    // startBlick shows it whenever the button is visible.
    _ear_l_effect->setTouchable(false);
    addChildAt(_ear_l_effect, 0);
    _ear_l_effect->setVisible(false);
    gatherIcons();

    _hdIcon = find<common::uiComponents::BitmapEx>("_N_bitmap_hdicon");
    _hdTxt = t("_N_label_small");
    // The text lies with the bubble that listens for taps below, so it is made untouchable and
    // does not catch them itself.
    if (_hdTxt) _hdTxt->setTouchable(false);
    _hdTxtTab = find<common::uiComponents::Bitmap9Ex>("_N_bitmap_frame_small1");
    _hdJT = find<common::uiComponents::BitmapEx>("_N_bitmap_frame_small2");
    _showMoreTips = find<common::uiComponents::BitmapEx>("_N_bitmap_xl_2");
    for (engine::display::DisplayObject* target : {static_cast<engine::display::DisplayObject*>(_hdIcon),
                                                   static_cast<engine::display::DisplayObject*>(_hdTxtTab)})
        if (target) mSubs += engine::events::onTap(*target, [this](engine::events::TouchEvent& e) { touchHD(&e); });
    showLevelRewardInfo();
}

// updateBtns and judgeOpen refill the button list before judgeBlick looks through its cells.
// addEvent comes before updateOther, so a shop change raised after the request already finds
// judgeOpen listening.
void MainpageView::onActive() {
    ContentView::onActive();
    // Without a layout there is nothing to refresh, and this call then adds no listeners and
    // starts no clock either.
    if (!_skin) return;
    updateBtns();
    addEvent();
    updateMerc();
    updatePoint();
    judgeOpen();
    listmovetotop();
    judgeBlick();
    updateOther();
    showLevelRewardInfo();
    updateCurrentZhengrong();
}

// The timer of an opened activity text is not stopped here; it runs out on its own and hideHDIcon
// puts the title back.
void MainpageView::onDeactive() {
    ContentView::onDeactive();
    removeEvent();
    stopBlick();
}

void MainpageView::addEvent() {
    // Dropping the old listeners first keeps a second onActive without an onDeactive from handling
    // each event twice.
    mActive.clear();
    auto bus = GameDispatcher::getInstance();
    auto on = [&](const char* type, void (MainpageView::*handler)(runtime::Event*)) {
        mActive += bus->addEventListener(type, runtime::Listener(this, handler));
    };
    on(MGEvents::MAINPAGE_OPEN_CHANGE, &MainpageView::judgeOpen);
    on(MERC_POINT_CHANGE, &MainpageView::updatePoint);
    on(MERC_INFO_CHANGE, &MainpageView::updateMerc);
    if (auto dispatcher = common::Seams::Seam<controller::MainpageBattleAsks>::ask().copyDispatcher())
        mActive += dispatcher->addEventListener(COPY_INFO_CHANGE, runtime::Listener(this, &MainpageView::judgeOpen));
    on(WELFARE_GG_CHANGE, &MainpageView::judgeOpen);
    on(WELFARE_FIRST_CZ_CHANGE, &MainpageView::judgeOpen);
    on(MGEvents::EVENT_HAPPYCHARGE_CHANGE, &MainpageView::judgeOpen);
    on(SM_SHOP_GOODS_CHANGE, &MainpageView::judgeOpen);
    mActive += GameDispatcher::addNotify(controller::MainpageCtrl::UPDATE_ZHENGRONG,
                                         runtime::Listener(this, &MainpageView::updateCurrentZhengrong));
    // A level-up noted in an earlier showing no longer counts, since onActive has just refreshed
    // the buttons.
    mLevelRose = false;
    mActive +=
        GameDispatcher::addNotify(MGEvents::Event_Role_Upgrade, runtime::Listener(this, &MainpageView::onRoleUpgrade));
    mActive += GameDispatcher::addNotify(GameBase::Main::controller::MainViewEventCenter::USER_DATA_UPDATE,
                                         runtime::Listener(this, &MainpageView::onUserData));
}

void MainpageView::onRoleUpgrade(runtime::Event*) { mLevelRose = true; }

// User data may update for many reasons; only the first update after a level-up refreshes the
// buttons, and clearing the flag makes the later ones return at once.
void MainpageView::onUserData(runtime::Event*) {
    if (!mLevelRose) return;
    mLevelRose = false;
    updateBtns();
}

void MainpageView::removeEvent() { mActive.clear(); }

// The type is the end of a layout name: "hyd" reaches _N_cvs_new_hyd. A type with no such child
// does nothing.
void MainpageView::setNewTip(const std::string& type, bool show) {
    setShown(getChildDeeply(NEW_TIP_PREFIX + type), show);
}

// The wish is kept in the flag as well as applied, so it also works before the layout exists; then
// _titleBox is null and packIcons has no icons to place. openTitleView takes the wish back.
void MainpageView::setTitleBoxVisble() {
    mTitleBoxWanted = true;
    setShown(_titleBox, true);
    packIcons();
}

void MainpageView::updateBtns(runtime::Event*) {
    if (_list) _list->data()->update(Value::array(_arr));
}

// Writes the cost in use and the cap for the account's level as one text, such as "12/30", then
// refreshes both line-up pages.
void MainpageView::updateMerc(runtime::Event*) {
    if (_cost) {
        auto& heroes = common::Seams::Seam<controller::MainpageHeroAsks>::ask();
        const int32_t cost = heroes.nowCost();
        const int32_t cap = heroes.costByLv(Config::AccountInfo::level);
        _cost->setText(std::to_string(cost) + "/" + std::to_string(cap));
    }
    if (_mate1) _mate1->updateInfo();
    if (_mate2) _mate2->updateInfo();
}

void MainpageView::updatePoint(runtime::Event*) {
    if (auto* point = t("_point")) {
        point->setText(std::to_string(common::Seams::Seam<controller::MainpageHeroAsks>::ask().heroPoint()));
    }
}

void MainpageView::updateCurrentZhengrong(runtime::Event*) {
    if (!_skin) return;
    if (auto* label = t("_N_lbl_zr_value")) label->setText(std::to_string(_mainpageMrg->currentZhengrong));
}

void MainpageView::updateOther() { common::Seams::Seam<controller::MainpageShopAsks>::ask().requestShopList(); }

void MainpageView::listmovetotop() {
    if (_list) _list->moveTo(0);
}

// The hint is for a reward at a level other than the present one: with no entry, or one whose
// level equals the account's, it is hidden. At level 12 with an entry for 15 the label reads
// "团队12/15级可领取".
void MainpageView::showLevelRewardInfo() {
    const int32_t level = Config::AccountInfo::level;
    const auto entry = common::Seams::Seam<controller::MainpageRewardsAsks>::ask().levelReward(level);
    if (!entry || entry->level == level) {
        showLevelReward(false);
        return;
    }
    showLevelReward(true);
    if (auto* label = t("_N_label_newer_lv"))
        label->setText(std::string(LEVEL_REWARD_TEAM) + std::to_string(level) + "/" + std::to_string(entry->level) +
                       LEVEL_REWARD_TAIL);
    if (auto* label = t("_N_label_newer_num")) label->setText(std::to_string(entry->rewardNum));
}

void MainpageView::showLevelReward(bool show) {
    for (const char* name : {"_N_canvas_newer", "_N_label_newer_lv", "_N_canvas_newer_diamond", "_N_label_newer_num"})
        setShown(getChildDeeply(name), show);
}

// Works out afresh which icons and marks show, from the answers of the other modules. It serves as
// the handler of several events and ignores which one came, so it may be called at any time and as
// often as needed.
void MainpageView::judgeOpen(runtime::Event*) {
    if (!_skin) return;
    auto& guildBattle = common::Seams::Seam<controller::MainpageGuildBattleAsks>::ask();
    setShown(_box, MainpageMrg::ask(MainpageQuery::WelfareBoxAwards) > 0);
    // Three conditions must hold: a reward can be taken, not all have been taken, and the account
    // has reached the level that the system table gives.
    setShown(_hasnewAchiveReward, MainpageMrg::ask(MainpageQuery::ActiveRewardCanGet) >= 1 &&
                                      MainpageMrg::ask(MainpageQuery::ActiveRewardAllGot) == 0 &&
                                      Config::AccountInfo::level >= MainpageMrg::sysValue(SYS_LEVEL_FOR_ACTIVE_POINTS));
    // Reads whether _box is visible, so _box must be set first: the two buttons are never both
    // switched on here.
    setShown(_doubleBox, MainpageMrg::ask(MainpageQuery::FirstCharge) != 0 &&
                             MainpageMrg::ask(MainpageQuery::DoubleChargeRunning) != 0 && !shown(_box));
    setShown(_rChargeBox, MainpageMrg::ask(MainpageQuery::DiamondActivity) != 0);
    setShown(_bossAttackBtn, MainpageMrg::ask(MainpageQuery::BossNum) >= 1);
    setShown(getChildDeeply("_N_bitmapex_sjboss"), MainpageMrg::ask(MainpageQuery::AirBossOpen) != 0);
    setShown(getChildDeeply("_N_bitmapex_ghboss"), MainpageMrg::ask(MainpageQuery::GuildBossFight) != 0);
    // There are three cases. While the battle is open the icon shows and the result flag is
    // cleared; when it is closed and the flag is set the icon goes; when it is closed without the
    // flag the icon stays as it was, and a tap on it raises SHOW_GUILD_BATTLE_END.
    if (MainpageMrg::ask(MainpageQuery::GuildBattleOpen) != 0) {
        setShown(getChildDeeply("_N_bitmapex_ghzc"), true);
        guildBattle.setGuildBattleViewResult(false);
    } else if (guildBattle.guildBattleViewResult()) {
        setShown(getChildDeeply("_N_bitmapex_ghzc"), false);
    }
    setShown(_smShopBox, MainpageMrg::ask(MainpageQuery::SmShopGoods) > 0);
    // _mainPageHDs and _hdIconPaths share one index, _hdIndex, so both must be rebuilt together
    // before setShowHDIcon reads them.
    _mainPageHDs = common::Seams::Seam<controller::MainpageWelfareAsks>::ask().mainpageHDs();
    // The icons' paths made once, and each activity's icon kept while the page shows them
    // in turn: a switch back to an activity loads and builds nothing.
    _hdIconPaths.clear();
    for (const auto& hd : _mainPageHDs) _hdIconPaths.push_back(HD_ICON_DIR + hd.sub_icon + ".png");
    keepFills(_mainPageHDs.size());
    // Passing 1 also ends a tapped description early and returns to the title.
    setShowHDIcon(_mainPageHDs.empty() ? 0 : 1);
    updateBtns();
    setShown(_hasNewInvestReward, MainpageMrg::ask(MainpageQuery::InvestReward) != 0);
    setShown(_hasnewChengjiuReward, MainpageMrg::ask(MainpageQuery::AchievementsCanGet) > 0);
    setShown(_investPlanBox, MainpageMrg::ask(MainpageQuery::InvestActivity) != 0 ||
                                 MainpageMrg::ask(MainpageQuery::InvestHasPlan) != 0);
    // setShowHDIcon may have packed the rows already, but the invest button's visibility was set
    // after that, so the rows are packed again once everything is decided.
    packIcons();
}

// Records an icon and its place together, so both lists have the same length and packIcons cannot
// run out of places. It must read the layout's untouched positions: after a pack they would no
// longer be the original places.
void MainpageView::gatherIcons() {
    mRowIcons.clear();
    mRowPlaces.clear();
    double side = 0;
    for (const RowEntry& entry : ROW_ICONS) {
        engine::display::DisplayObject* icon = getChildDeeply(entry.icon);
        if (!icon) continue;
        if (side == 0) side = icon->height();
        // A shorter icon is centred in its place. If the first icon is 60 high and this one 50,
        // the inset is 5; with a layout y of 105 the place's top is 100, and an icon that is 60
        // high put there later sits at 100. A taller icon gets an inset of 0.
        RowIcon row{icon, std::max(0.0, (side - icon->height()) / 2), {}};
        for (const char* name : entry.followers)
            if (auto* follower = getChildDeeply(name))
                row.followers.push_back({follower, follower->x() - icon->x(), follower->y() - icon->y()});
        if (_ear_l_effect && icon == _rChargeBox) row.followers.push_back({_ear_l_effect.get(), GLOW_DX, GLOW_DY});
        mRowPlaces.emplace_back(icon->x(), icon->y() - row.inset);
        mRowIcons.push_back(std::move(row));
    }
}

void MainpageView::packIcons() {
    size_t place = 0;
    for (const RowIcon& row : mRowIcons) {
        // A hidden icon uses up no place, so the next visible one moves into it. If the second of
        // three icons is hidden, the third takes the second place.
        if (!row.icon->visible()) continue;
        const runtime::Point& at = mRowPlaces[place++];
        row.icon->setX(at.x);
        row.icon->setY(at.y + row.inset);
        for (const Follower& f : row.followers) {
            f.object->setX(at.x + f.dx);
            f.object->setY(at.y + row.inset + f.dy);
        }
    }
}

// Type 0 hides the activity icon and its bubble, 1 shows the title and 2 the description of the
// activity at _hdIndex. The type is stored, so startBlick can move to the next activity without
// changing the mode.
void MainpageView::setShowHDIcon(int32_t type) {
    _hdShowType = type;
    // The activity switches every few seconds; the rows change only when the icon comes or goes.
    const bool wasShown = _hdIcon && _hdIcon->visible();
    for (engine::display::DisplayObject* part :
         {static_cast<engine::display::DisplayObject*>(_hdIcon), static_cast<engine::display::DisplayObject*>(_hdTxt),
          static_cast<engine::display::DisplayObject*>(_hdTxtTab), static_cast<engine::display::DisplayObject*>(_hdJT)})
        setShown(part, type != 0);
    if (!_hdIcon || wasShown != (type != 0)) packIcons();
    // Wraps the index both after the last activity, where 3 of 3 becomes 0, and when a new list is
    // shorter than the old one. For an empty list the index is still out of range, hence the check
    // that leaves hd null.
    if (_hdIndex >= static_cast<int32_t>(_mainPageHDs.size())) _hdIndex = 0;
    const controller::MainpageHD* hd =
        _hdIndex < static_cast<int32_t>(_mainPageHDs.size()) ? &_mainPageHDs[static_cast<size_t>(_hdIndex)] : nullptr;
    if (type != 1 && type != 2) return;
    if (hd) {
        if (_hdIcon)
            loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_hdIcon->shared_from_this()),
                              _hdIconPaths[static_cast<size_t>(_hdIndex)]);
        if (_hdTxt) {
            _hdTxt->setText(type == 2 ? hd->describe : hd->title);
            if (_hdTxtTab) {
                // The bubble is sized from the text just set, so the text must come first: bounds
                // of 100 by 20 give a bubble of 118 by 38.
                const runtime::Rectangle bounds = _hdTxt->textBounds();
                _hdTxtTab->setWidth(bounds.width + HD_BUBBLE_PADDING);
                _hdTxtTab->setHeight(bounds.height + HD_BUBBLE_PADDING);
            }
        }
    }
    // The loop above showed this part along with the others for any type but 0; the description
    // goes without it.
    if (type == 2) setShown(_hdJT, false);
}

// A tap while the description is open restarts the full HD_DESCRIBE_MS, because the running timer
// is cleared before a new one is set.
void MainpageView::touchHD(engine::events::Event* event) {
    if (!_skin || _mainPageHDs.empty()) return;
    if (timeID) runtime::clearTimeout(timeID);
    setShowHDIcon(2);
    timeID = runtime::setTimeout(mSubs.bind([this] { hideHDIcon(); }), HD_DESCRIBE_MS);
}

void MainpageView::hideHDIcon() {
    if (timeID) runtime::clearTimeout(timeID);
    // Zero means that no timer is pending; touchHD and the destructor test for it.
    timeID = 0;
    setShowHDIcon(_mainPageHDs.empty() ? 0 : 1);
}

void MainpageView::judgeBlick() {
    judeShowMore();
    // The cells are looked at now and once more a second later, so a mark that a button gains in
    // between is still noticed.
    runtime::setTimeout(mSubs.bind([this] { judeShowMore(); }), SHOW_MORE_RECHECK_MS);
    // Cancelling the old listener first keeps a single clock; two would advance the counter twice
    // per frame.
    mBlick.cancel();
    mBlick = addEventListener(engine::events::Event::ENTER_FRAME,
                              engine::events::EventListener(this, &MainpageView::startBlick));
}

void MainpageView::stopBlick() { mBlick.cancel(); }

// Positions count from 1 and include cells that are not a MainBtn. A new mark counts only from
// position SHOW_MORE_FROM, 7, onwards; startBlick then pulses _showMoreTips.
void MainpageView::judeShowMore() {
    _showMoreBlick = false;
    if (!_list) return;
    int32_t position = 0;
    for (const auto& cell : _list->getCells()) {
        ++position;
        auto* button = dynamic_cast<MainBtn*>(cell.get());
        if (position >= SHOW_MORE_FROM && button && button->isNew()) _showMoreBlick = true;
    }
}

void MainpageView::startBlick(engine::events::Event*) {
    // The counter is not reset between showings, so the blink goes on from where it stopped. It
    // starts at 0 the first time and afterwards runs from 1 to 50, and _show_flag flips at each
    // new round.
    if (_blick_counter > B_RANK) {
        _show_flag = !_show_flag;
        _blick_counter = 1;
    }
    const double c = _blick_counter, b = B_RANK;
    // A triangle wave: with B_RANK 50 it rises from 0.04 at count 1 to exactly 1 at 25 and falls
    // to exactly 0 at 50. The equality tests further down rely on these exact ends, so an odd
    // B_RANK would never reach 1.
    const double v = c < b / 2 ? 2 * c / b : 2 * (b - c) / b;
    if (_mate1) _mate1->blick(v, _show_flag);
    if (_mate2) _mate2->blick(v, _show_flag);
    // Icons fade no lower than 0.2 and so stay visible, while the line-up pages and the activity
    // text get the full range of v.
    const double pulse = std::max(v, MIN_PULSE);
    if (shown(_box)) _box->setAlpha(pulse);
    if (shown(_smShopBox)) _smShopBox->setAlpha(pulse);
    // The glow follows its button each frame, so judgeOpen only has to set the button. Both stay
    // at full alpha when there is nothing to collect and pulse together otherwise.
    if (!shown(_rChargeBox)) {
        setShown(_ear_l_effect.get(), false);
    } else {
        setShown(_ear_l_effect.get(), true);
        const double alpha = MainpageMrg::ask(MainpageQuery::HappyChargeCanGet) < 1 ? 1 : pulse;
        _rChargeBox->setAlpha(alpha);
        if (_ear_l_effect) _ear_l_effect->setAlpha(alpha);
    }
    if (_showMoreTips) _showMoreTips->setAlpha(_showMoreBlick ? pulse : 1);
    if (!_mainPageHDs.empty()) {
        // The flag flips at each peak, so fading and resting take turns of 50 frames. From one
        // peak at count 25 the text fades out, the next activity is set at count 50 while the text
        // is invisible, and it fades in again until the next peak; the following 50 frames leave
        // the text alone. Each activity thus lasts 100 frames.
        if (v == 1) _hdTuranFlag = !_hdTuranFlag;
        if (_hdTuranFlag) {
            if (_hdTxt) _hdTxt->setAlpha(v);
            if (v == 0) {
                ++_hdIndex;
                if (_hdShowType == 0) _hdShowType = 1;
                setShowHDIcon(_hdShowType);
            }
        }
    }
    ++_blick_counter;
}

void MainpageView::openMailView() { openContent(MAIL_CONTENT); }
void MainpageView::openBox() { dispatchOnBus(PopKey::showEvent(SHOW_WELFARE_BOX)); }
void MainpageView::openSC() { openContent(43, 98); }
void MainpageView::openLC() { openContent(37); }
void MainpageView::openBossAttack() { openContent(2, 2200); }
void MainpageView::openAirBoss() { openContent(2, 72); }
void MainpageView::openGuildBoss() { openContent(64, 1120); }

// While the battle is closed only an event is raised. While it is open, the first tap leads to
// content 39 and sets the rule flag; with the flag set, later taps go to content 40.
void MainpageView::openGuildBattle() {
    auto& guildBattle = common::Seams::Seam<controller::MainpageGuildBattleAsks>::ask();
    if (MainpageMrg::ask(MainpageQuery::GuildBattleOpen) == 0) {
        dispatchOnBus(SHOW_GUILD_BATTLE_END);
        return;
    }
    if (guildBattle.guildBattleViewRule()) {
        openContent(40, 104);
        return;
    }
    guildBattle.setGuildBattleViewRule(true);
    openContent(39, 103);
}

void MainpageView::openCallHelp() { GameDispatcher::sendNotify(SHOW_HJYB); }
void MainpageView::openActiveRewadView() { openContent(6, 320); }
void MainpageView::openInvestPlanView() { openContent(52); }
void MainpageView::openChengjiuView() { openContent(21); }

void MainpageView::openRank() {
    // The ranking page opens only if the check for this system passes.
    if (MainpageMrg::checkOpenAndShowTip(RANKINGS_SYS)) openContent(29, 90);
}

void MainpageView::openTitleView() {
    GameDispatcher::sendNotify(PopKey::showEvent(SHOW_TITLES));
    // Clearing the flag along with the button keeps a later onInitView from showing it again, and
    // the pack closes the gap it leaves.
    mTitleBoxWanted = false;
    setShown(_titleBox, false);
    packIcons();
}

void MainpageView::openSmShopView() { openContent(54); }
void MainpageView::openZhengRongSelectView() { GameDispatcher::sendNotify(controller::MainpageCtrl::ZHENG_RONG_SELCT); }

}  // namespace Module::mainpage::view
