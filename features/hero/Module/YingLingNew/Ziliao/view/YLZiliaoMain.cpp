/*
 * Builds the hero details window and keeps its pager, buttons and listeners in step with whether
 * it is popped. Showing runs through setIsPop or onInitView into onShown, which subscribes,
 * redraws, fills the pager and asks for page 0. A button press asks the pager to move; the pager's
 * CORRECT_TARGET event then reaches selectCard, which relights the buttons. Hiding cancels the
 * same subscriptions but keeps the pages, so the window can be shown again until dispose drops
 * them.
 */
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoMain.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoCombo.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoEquip.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoList.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoSkill.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::YingLingNew::Ziliao::view {

using ::common::uiComponents::BitmapEx;
using ::common::uiComponents::help::ScrollPanelHelp;
using model::YLZiLiaoManager;
using Start::model::YLStartManager;

namespace {
// Veil size used when there is no stage to measure.
constexpr int32_t STAGE_W = 640, STAGE_H = 960;

void showTexture(BitmapEx* button, const char* name) {
    if (button) button->autoSearchTexture(name, YLZiliaoMain::ATLAS);
}
}  // namespace

YLZiliaoMain::YLZiliaoMain() : PopContainer(1, 0, 0) {
    init();
    GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(PARENT_KEY, KEY);
}

YLZiliaoMain::~YLZiliaoMain() = default;

void YLZiliaoMain::init() {
    setKey(KEY);
    // Set before setUiRPath, which builds the layout at once when it is cached. updateInfo and
    // lockMer rely on this non-owning pointer.
    _ylStarManager = YLStartManager::getInstance().get();
    setUiRPath(LAYOUT);
}

void YLZiliaoMain::onInitView() {
    _bg = q("_N_bitmap_mainbg");
    _txtTitle = t("_N_title");
    if (_txtTitle) _txtTitle->setText(Config::LanguageConfig::Get(TEXT_TITLE));

    _list = ::common::uiComponents::SimpleScroller::create<YLZiliaoList>(nullptr);
    _list->setX(0);
    _list->setY(0);
    addChild(_list);
    // Pages change only through the buttons.
    if (auto* help = _list->scrollHelp()) help->isLock = true;

    _ziliaoSkill = std::make_shared<YLZiliaoSkill>();
    _ziliaoCombo = std::make_shared<YLZiliaoCombo>();
    _ziliaoEquip = std::make_shared<YLZiliaoEquip>();

    _btnSkill = find<BitmapEx>("_N_BitmapEX_sx");
    _btnCombo = find<BitmapEx>("_N_BitmapEx_qy");
    _btnLock = find<BitmapEx>("_N_BitmapEx_lock");
    for (auto* button : {q("_N_BitmapEX_sx"), q("_N_BitmapEx_qy"), q("_N_BitmapEx_lock"), q("_N_BitmapEx_back")})
        if (button) button->setTouchable(true);
    bindTouchEvent("_N_BitmapEX_sx", TouchFunction([this] { select1(); }), "_N_BitmapEx_qy",
                   TouchFunction([this] { select2(); }), "_N_BitmapEx_lock", TouchFunction([this] { lockMer(); }),
                   "_N_BitmapEx_back", TouchFunction([this] { close(); }));

    // The order here fixes the page numbers: skill page 0, bond page 1. select1, select2 and
    // selectCard depend on it. The equipment page is not in the array, so the pager does not reach
    // it.
    _objArr = {_ziliaoSkill, _ziliaoCombo};
    drawBg();
    // A layout already cached is built inside the constructor, before the
    // controller's toggle: opening here would let that toggle close it again.
    if (isPop()) onShown();
}

// The base class decides first and the result is read back, so the shown state changes when the
// layout exists and isPop() matches the request. If the window pops before its layout is there,
// onInitView catches up by calling onShown itself.
void YLZiliaoMain::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    // While windows are locked the request waits; the queue asks again later.
    if (!skin() || isPop() != value) return;
    if (value)
        onShown();
    else
        setActive(false);
}

// Order matters: the page listener must be in place before the pager moves, or selectCard would
// miss the event, and the pages must be in the list before resetPos asks for page 0.
void YLZiliaoMain::onShown() {
    setActive(true);
    updateInfo();
    updateList();
    resetPos();
}

void YLZiliaoMain::setActive(bool active) {
    // A repeated request changes nothing, so showing twice does not subscribe twice, and hiding a
    // window that was not yet shown has nothing to undo.
    if (active == mActive) return;
    mActive = active;
    if (active) {
        addEvent();
        mPageShown = _list->addScrollEventListener(ScrollPanelHelp::CORRECT_TARGET,
                                                   engine::events::EventListener(this, &YLZiliaoMain::selectCard));
        _list->initDataEvent();
    } else {
        removeEvent();
        mPageShown.cancel();
        _list->removeDataEvent();
    }
    if (_ziliaoCombo) _ziliaoCombo->setActive(active);
}

void YLZiliaoMain::updateInfo(const runtime::Value&) {
    if (skin()) loadSingleAndFill("_N_bitmap_mainbg", BG_PICTURE);
    if (_ziliaoSkill) _ziliaoSkill->updateInfo();
    if (_ziliaoCombo) _ziliaoCombo->updateInfo();
    // The hero record is looked up just for TYPE_HERO. For another type, or when the lookup gives
    // null, hero stays null and the lock button is hidden.
    auto ziliao = YLZiLiaoManager::getInstance();
    auto hero = ziliao->_type == YLZiLiaoManager::TYPE_HERO ? _ylStarManager->getBaseInfoByMercId(ziliao->curMecrId())
                                                            : nullptr;
    if (!_btnLock) return;
    _btnLock->setVisible(hero != nullptr);
    if (hero) showTexture(_btnLock, hero->isLock != 0 ? LOCKED : UNLOCKED);
}

void YLZiliaoMain::updateList() {
    if (!_list || _objArr.empty()) return;
    runtime::Array pages;
    // Each entry shares ownership of its page with _objArr, and selectCard later finds the page by
    // that same pointer.
    for (const auto& page : _objArr) pages.emplace_back(page);
    _list->data()->update(runtime::Value::array(std::move(pages)));
}

void YLZiliaoMain::drawBg() {
    // The veil is made once and keeps the size the stage had then; child index 0 puts it behind
    // the rest of the window.
    if (_img) return;
    auto* stage = StageManager::StageProxy::GStage();
    _img = GameBase::AssetsMgr::ColorImageMgr::getColorImage(stage ? stage->stageWidth() : STAGE_W,
                                                             stage ? stage->stageHeight() : STAGE_H, VEIL_COLOR);
    if (_img) addChildAt(_img, 0);
}

void YLZiliaoMain::selectCard(engine::events::Event* event) {
    if (!event) return;
    auto page = event->data().as<engine::display::DisplayObject>();
    // Pages are matched by pointer. With the bond page in view the distance from the start is 1,
    // so the skill button goes off and the bond button on. A page not in the array gives -1, which
    // lights the bond button too, since just index 0 counts as the skill page.
    auto at = std::find(_objArr.begin(), _objArr.end(), page);
    _index = at == _objArr.end() ? -1 : static_cast<int32_t>(at - _objArr.begin());
    showTexture(_btnSkill, _index == 0 ? SKILL_ON : SKILL_OFF);
    showTexture(_btnCombo, _index == 0 ? COMBO_OFF : COMBO_ON);
}

// Asks the pager to move and leaves _index and the button pictures alone; selectCard updates them
// when the pager reports its page.
void YLZiliaoMain::select1() {
    if (_list) _list->moveTo(0);
}

void YLZiliaoMain::select2() {
    if (_list) _list->moveTo(1);
}

void YLZiliaoMain::resetPos() { select1(); }

void YLZiliaoMain::lockMer() {
    auto ziliao = YLZiLiaoManager::getInstance();
    if (ziliao->_type != YLZiLiaoManager::TYPE_HERO) return;
    // The button redraws on the controller's "merc_info_change".
    if (auto hero = _ylStarManager->getBaseInfoByMercId(ziliao->curMecrId()))
        Start::controller::YLStartController::getInstance()->changeMercLock(hero->mercId);
}

// Goes through setIsPop so that listeners and lists are put to rest as with any other hide; the
// window object itself stays alive.
void YLZiliaoMain::close() { setIsPop(false); }

void YLZiliaoMain::addEvent() {
    mInfoChange.cancel();
    mInfoChange = ::common::Events::GameDispatcher::addNotify(Start::controller::YLCommonEvent::MERC_INFO_CHANGE,
                                                              runtime::Listener([this] { updateInfo(); }));
}

void YLZiliaoMain::removeEvent() { mInfoChange.cancel(); }

void YLZiliaoMain::dispose() {
    // Subscriptions go first so that no event reaches pages being torn down. The equipment page
    // needs its own dispose call because it is not in the pager, and the base class comes last,
    // after the shared pointers are released.
    mInfoChange.cancel();
    mPageShown.cancel();
    if (_list) _list->dispose();
    for (auto* page : {static_cast<GameBase::WindowMgr::view::ModuleBaseView*>(_ziliaoSkill.get()),
                       static_cast<GameBase::WindowMgr::view::ModuleBaseView*>(_ziliaoCombo.get()),
                       static_cast<GameBase::WindowMgr::view::ModuleBaseView*>(_ziliaoEquip.get())})
        if (page) page->dispose();
    _list.reset();
    _objArr.clear();
    _ziliaoSkill.reset();
    _ziliaoCombo.reset();
    _ziliaoEquip.reset();
    PopContainer::dispose();
}

}  // namespace Module::YingLingNew::Ziliao::view
