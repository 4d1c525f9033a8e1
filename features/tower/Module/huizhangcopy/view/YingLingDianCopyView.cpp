/*
 * Runs the hero hall's difficulty page: three reward lists, a choice among three difficulties and
 * a button to the enemy page. A touch on a rank picture or click area is reduced to the digit in
 * its name, saved as a setting and shown by showType, which also puts it in YingLingDianMgr.
 * Activation refills the lists and looks at leftTime: at 0 or below, a cover and the shared
 * finished stamp go over the page, otherwise both are taken away. The cover belongs to one showing
 * and is dropped on deactivation, while the stamp is kept and only hidden.
 */
#include "features/tower/Module/huizhangcopy/view/YingLingDianCopyView.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/StageManager/StageProxy.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "features/settings/Module/setting/model/SettingManager.h"
#include "features/tower/Module/huizhangcopy/model/YingLingDianMgr.h"
#include "features/tower/Module/huizhangcopy/view/HallTexts.h"
#include "features/tower/Module/huizhangcopy/view/HasFinishedMark.h"
#include "features/tower/Module/huizhangcopy/view/YLGoodsList.h"
#include "net/Socket/ylhouse/SCMD4901GoodsInfo.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/TouchHandlerTable.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::huizhangcopy::view {

using Config::LanguageConfig;
using GameBase::WindowMgr::model::PopKey;
using model::YingLingDianMgr;

namespace {

// The touched child's name without the first occurrence of the prefix.
std::string suffixOf(engine::events::TouchEvent* event, const std::string& prefix) {
    // currentTarget is the child the handler was bound to. Without one the result is empty, which
    // changeType ignores.
    auto* target = event ? dynamic_cast<engine::display::DisplayObject*>(event->currentTarget()) : nullptr;
    if (!target) return "";
    std::string name = target->name();
    if (auto at = name.find(prefix); at != std::string::npos) name.erase(at, prefix.size());
    return name;
}

}  // namespace

YingLingDianCopyView::YingLingDianCopyView() {
    setUiRPath(LAYOUT);
    setKey(PopKey::YLD_COPY);
    hasReturnBtn = true;
    setBtnStyle(0);
}

YingLingDianCopyView::~YingLingDianCopyView() = default;

// The table is built at the first call and shared by all pages of this class. It starts from
// ContentView's table so that the inherited handlers keep working.
const GameBase::WindowMgr::view::TouchHandlerTable* YingLingDianCopyView::touchHandlers() const {
    static const GameBase::WindowMgr::view::TouchHandlerTable table =
        GameBase::WindowMgr::view::TouchHandlerTable(ContentView::touchHandlers())
            .add("_N_click_TouchHandler", &YingLingDianCopyView::_N_click_TouchHandler)
            .add("_N_bitmap_rankTouchHandler", &YingLingDianCopyView::_N_bitmap_rankTouchHandler);
    return &table;
}

// A touch on _N_click_2 reaches changeType as 2 once the prefix is taken off.
void YingLingDianCopyView::_N_click_TouchHandler(engine::events::TouchEvent* event) {
    changeType(suffixOf(event, CLICK_PREFIX));
}

void YingLingDianCopyView::_N_bitmap_rankTouchHandler(engine::events::TouchEvent* event) {
    changeType(suffixOf(event, RANK_PREFIX));
}

void YingLingDianCopyView::onInitView() {
    _goodsListI = std::make_shared<YLGoodsList>();
    _goodsListII = std::make_shared<YLGoodsList>();
    _goodsListIII = std::make_shared<YLGoodsList>();
    replaceElement(_goodsListI, getChildDeeply("prize_list1"));
    replaceElement(_goodsListII, getChildDeeply("prize_list2"));
    replaceElement(_goodsListIII, getChildDeeply("prize_list3"));
    // The lists must be created before this call, since updateGoodsList skips a null list.
    updateGoodsList();
    auto* choose = t("_N_label_choose");
    if (choose) choose->setText("");
    // The areas are made transparent and not hidden, because they are there to be touched.
    for (const char* name : {"_N_click_1", "_N_click_2", "_N_click_3"})
        if (auto* area = getChildDeeply(name)) area->setAlpha(0);
    if (choose && choose->parent()) _clorTypeTf = ::common::Consts::ColorTxt::create(choose, 3);
    _prizeBgI = find<::common::uiComponents::BitmapEx>("_N_canvas_prizebg_1");
    _prizeBgII = find<::common::uiComponents::BitmapEx>("_N_canvas_prizebg_2");
    _prizeBgIII = find<::common::uiComponents::BitmapEx>("_N_canvas_prizebg_3");
    int32_t type = getSettingValue(SETTING_KEY);
    // A saved value below 1 counts as no choice yet and gives way to the default.
    if (type < 1) type = DEFAULT_DIFFICULTY;
    // Shown without saving, so opening the page does not write the default into the settings. It
    // comes after the lookups above because showType uses the backgrounds and the coloured text.
    showType(type);
    bindTouchEvent("_N_btn_next", [this] { nextHandler(); });
    bindTouchEventLike(RANK_PREFIX, CLICK_PREFIX);
}

YLGoodsList* YingLingDianCopyView::goodsList(int32_t type) const {
    return type == 1 ? _goodsListI.get() : type == 2 ? _goodsListII.get() : type == 3 ? _goodsListIII.get() : nullptr;
}

void YingLingDianCopyView::showPrizeBg() {
    for (auto* bg : {_prizeBgI, _prizeBgII, _prizeBgIII})
        if (bg)
            loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(bg->shared_from_this()),
                              PRIZE_BG);
}

// Makes a difficulty the current one and updates the page to match. For type 2 only the second
// check mark stays visible, and the line ends with text 1687 in colour 0xFF00FF.
void YingLingDianCopyView::showType(int32_t type) {
    showPrizeBg();
    YingLingDianMgr::getInstance()->difficuleType = type;
    const auto* name = HallTexts::difficulty(type);
    if (!name) return;
    for (int32_t n = 1; n <= 3; ++n)
        if (auto* mark = getChildDeeply("_N_canvas_gou" + std::to_string(n))) mark->setVisible(n == type);
    if (_clorTypeTf)
        _clorTypeTf->setTxtArr({runtime::Value::object({{"text", runtime::Value(LanguageConfig::Get(TEXT_CHOSEN))}}),
                                runtime::Value::object({{"text", runtime::Value(LanguageConfig::Get(name->text))},
                                                        {"color", runtime::Value(static_cast<double>(name->color))}})});
}

// Takes the end of a child's name, so anything but exactly 1, 2 or 3 is dropped before it can
// reach the settings. The digit becomes a number by its distance from '0': '3' gives 3.
void YingLingDianCopyView::changeType(const std::string& type) {
    if (type != "1" && type != "2" && type != "3") return;
    const int32_t value = type[0] - '0';
    changeSettingData(SETTING_KEY, value);
    showType(value);
}

int32_t YingLingDianCopyView::getSettingValue(const std::string& key) {
    return Module::setting::model::SettingManager::getInstance().getSettingValue(key);
}

void YingLingDianCopyView::changeSettingData(const std::string& key, int32_t value) {
    Module::setting::model::SettingManager::getInstance().changeSettingData(key, value);
}

// Gives each list a new provider built from the model's present goods. A difficulty without goods
// gets an empty provider, which replaces the earlier entries.
void YingLingDianCopyView::updateGoodsList() {
    auto model = YingLingDianMgr::getInstance();
    for (int32_t type = 1; type <= 3; ++type) {
        auto* list = goodsList(type);
        if (!list) continue;
        auto items = std::make_shared<runtime::Array>();
        for (const auto& goods : model->getGoodsArrByType(type)) items->push_back(runtime::Value(goods));
        list->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(items));
    }
}

// The notification names only the page to open; the chosen difficulty is not part of it and stays
// in YingLingDianMgr.
void YingLingDianCopyView::nextHandler() {
    ::common::Events::GameDispatcher::sendNotify(PopKey::contentEvent(ENEMY_CONTENT),
                                                 runtime::Value(PopKey::YLD_COPY_ENEMY));
}

// The cover is taken out only if this skin still holds it. The pointer is cleared in any case, so
// the next drawBg makes a new cover.
void YingLingDianCopyView::removeCover() {
    if (_img && skin() && _img->parent() == skin().get()) skin()->removeChild(_img.get());
    _img.reset();
}

void YingLingDianCopyView::onActive() {
    ContentView::onActive();
    if (!skin()) return;
    updateGoodsList();
    // Entries remain, so whatever an earlier showing laid over the page has to go.
    if (YingLingDianMgr::getInstance()->leftTime > 0) {
        removeCover();
        if (_hasFinishedMark) _hasFinishedMark->setVisible(false);
        return;
    }
    drawBg();
    // Tested after drawBg, which fetches the stamp at its first use; it is still null if the cover
    // image could not be made.
    if (_hasFinishedMark) {
        _hasFinishedMark->setVisible(true);
        _hasFinishedMark->loadBitmap();
    }
}

// A page coming back from the pool may still show the finished state, which is cleared here if
// entries are left. Drawing that state is left to onActive.
void YingLingDianCopyView::OnGetFromPool() {
    ContentView::OnGetFromPool();
    if (YingLingDianMgr::getInstance()->leftTime > 0) {
        removeCover();
        if (_hasFinishedMark) _hasFinishedMark->setVisible(false);
    }
}

void YingLingDianCopyView::onDeactive() {
    ContentView::onDeactive();
    removeCover();
}

void YingLingDianCopyView::drawBg() {
    if (!skin()) return;
    // One cover per showing: an activation while it stands adds no second one.
    if (_img && _img->parent() == skin().get()) return;
    auto* stage = StageManager::StageProxy::GStage();
    // Without a stage the cover falls back to 640 by 960.
    _img = GameBase::AssetsMgr::ColorImageMgr::getColorImage(stage ? stage->stageWidth() : 640,
                                                             stage ? stage->stageHeight() : 960, COVER_COLOR);
    if (!_img) return;
    skin()->addChild(_img);
    if (!_hasFinishedMark) _hasFinishedMark = HasFinishedMark::getInstance();
    // Added after the cover so that the stamp lies above it. As the stamp is a single shared
    // object, this also brings it over from another page that held it.
    skin()->addChild(_hasFinishedMark);
}

}  // namespace Module::huizhangcopy::view
