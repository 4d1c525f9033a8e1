/*
 * Shows where one material comes from and sends the player there. The id comes from _show_id in
 * EquipComposeMrg, so it has to be set before the window opens. showInfo turns it into the item
 * definition, the count held and the material record kept in _stuff; target derives a dungeon from
 * _stuff, which decides both whether the go button is live and where go leads. The child fields
 * stay null until the layout stands, so the methods check for a skin or a field before using one.
 */
#include "features/equip/Module/EquipCompose/view/EquipTraceView.h"

#include <algorithm>

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "features/equip/Module/EquipCompose/manager/EquipComposeMrg.h"
#include "features/guide/GameBase/Task/Model/TaskHelp.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercStuff2Vo.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::EquipCompose::view {

using ::common::Consts::Color;
using ::common::uiComponents::Scale9Button;
using engine::display::DisplayObject;
using engine::text::TextField;
using GameBase::WindowMgr::model::PopKey;

namespace {
constexpr uint32_t TRACE_VEIL = 0xD9000000;
constexpr int32_t TRACE_STAGE_W = 640, TRACE_STAGE_H = 960;
constexpr int32_t EVERY_FIFTH = 5;
}  // namespace

EquipTraceView::EquipTraceView() : PopContainer(1) {
    setKey(KEY);
    GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(PopKey::MAINVIEW, KEY);
    init();
}

EquipTraceView::~EquipTraceView() = default;

void EquipTraceView::init() { setUiRPath(LAYOUT); }

// The fields are bound first, because showInfo writes into them and skips those that are null.
void EquipTraceView::onInitView() {
    initView();
    showInfo();
}

void EquipTraceView::initView() {
    _name = find<TextField>("_N_label_tracename");
    _des = find<TextField>("_L_label_tracetext");
    _item = find<engine::display::DisplayObjectContainer>("goodmc_trace");
    _btnGo = find<Scale9Button>("_N_btn_tracego");
    // Gives a button its caption and tap handler; a button the layout lacks is skipped. The
    // handler captures this, so its subscription is kept in mTouches, alongside the view's other
    // state.
    auto bind = [this](Scale9Button* button, int32_t caption, void (EquipTraceView::*fn)()) {
        if (!button) return;
        button->setText(Config::LanguageConfig::Get(caption));
        mTouches += engine::events::onTap(*button, [this, fn] { (this->*fn)(); });
    };
    bind(_btnGo, TEXT_GO, &EquipTraceView::go);
    bind(find<Scale9Button>("_N_btn_traceclose"), TEXT_CLOSE, &EquipTraceView::cancel);
    bind(find<Scale9Button>("_N_btn_buy"), TEXT_BUY, &EquipTraceView::buy);
    drawBg();
}

void EquipTraceView::drawBg() {
    // The veil is made once. If no image came back, _img stays null and the next call tries again.
    if (_img) return;
    auto* stage = StageManager::StageProxy::GStage();
    _img = GameBase::AssetsMgr::ColorImageMgr::getColorImage(stage ? stage->stageWidth() : TRACE_STAGE_W,
                                                             stage ? stage->stageHeight() : TRACE_STAGE_H, TRACE_VEIL);
    // Index 0 puts the veil behind the window's other children, which would otherwise be covered
    // by it.
    if (_img) addChildAt(_img, 0);
}

void EquipTraceView::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    // On a first opening the skin may not be there yet; onInitView then does the filling. Later
    // openings refresh here, since the material or the count may have changed while the window was
    // closed.
    if (value && skin()) showInfo();
}

void EquipTraceView::cancel() { setIsPop(false); }

// Picks the dungeon in one of two ways. A material in the get_5n_dun list leads to the first open
// dungeon of type 1 whose id divides by 5: with open ids 3, 10, 15, where 10 is of another type,
// the answer is 15. Any other material leads to the first open dungeon in its own dun_id list: for
// 12, 15 with only 15 open, again 15. Without a record or a match the result is 0.
int32_t EquipTraceView::target() const {
    if (!_stuff) return 0;
    auto dungeons = GameBase::MinorFight::model::MSSceneManger::getInstance();
    const auto fifth = manager::EquipComposeMrg::getInstance()->get_5n_dun();
    if (std::find(fifth.begin(), fifth.end(), _stuff->id) == fifth.end()) {
        for (int32_t id : _stuff->dun_id) {
            auto copy = dungeons->getCopyVo(id);
            if (copy && copy->isOpen) return id;
        }
        return 0;
    }
    for (int32_t id : dungeons->getAllOpenId()) {
        auto copy = dungeons->getCopyVo(id);
        if (id % EVERY_FIFTH == 0 && copy && copy->type == COPY_TYPE_NORMAL) return id;
    }
    return 0;
}

void EquipTraceView::showInfo() {
    if (!skin()) return;
    const int32_t id = manager::EquipComposeMrg::getInstance()->_show_id;
    auto items = Item::Main::ItemManager::getInstance();
    auto cfg = items->get_cfg(id);
    // This has to come before target is asked below, because target reads _stuff and would
    // otherwise answer for the material shown before.
    _stuff = YingLingNew::YLCailiao::Manager::YLCailiaoMgr::getInstance()->getStuffById(id);
    const int32_t held = items->get_num_by_cfg_id(id);
    // Enabled only when going would find a dungeon.
    const bool canGo = target() > 0;
    if (_btnGo) {
        _btnGo->setTouchable(canGo);
        _btnGo->setFontColor(canGo ? FONT_ON : FONT_OFF);
    }
    if (_item) {
        if (auto* bg = getChildDeeply("_L_canvas_numbg", _item)) bg->setVisible(true);
        if (auto* num = find<TextField>("_L_label_numtext", _item)) num->setText(std::to_string(held));
        if (cfg) {
            if (auto* icon = getChildDeeply("_L_bitmapex_goodicon", _item)) {
                // The path last shown is remembered, so showing the same material again does not
                // load its icon a second time.
                if (cfg->IconPath() != mIconPath)
                    loadSingleAndFill(std::static_pointer_cast<DisplayObject>(icon->shared_from_this()),
                                      cfg->IconPath());
                icon->setVisible(true);
            }
            mIconPath = cfg->IconPath();
            if (auto* frame = find<::common::uiComponents::Canvas>("_L_canvas_mcbg_1", _item))
                frame->setStyle(Color::StarHeadTab(cfg->quality));
        }
    }
    if (_name) {
        // An item without a definition gets an empty name, and the colour is left alone because it
        // depends on the quality.
        _name->setText(cfg ? cfg->name : "");
        if (cfg) _name->setColor(Color::StarColor(cfg->quality));
    }
    if (_des) _des->setText(_stuff ? _stuff->des : "");
}

void EquipTraceView::go() {
    // The dungeon is looked up again at the tap, so it follows the dungeons open now and not those
    // open when the window was filled. With none, the window stays open.
    const int32_t id = target();
    if (id <= 0) return;
    GameBase::Task::Model::TaskHelp::gotoCopy(id);
    setIsPop(false);
}

// Asks for the shop by an event carrying the tab to show, then closes this window.
void EquipTraceView::buy() {
    ::common::Events::GameDispatcher::sendNotify(PopKey::contentEvent(SHOP_CONTENT), runtime::Value(SHOP_TAB));
    setIsPop(false);
}

// Reads the count back from the label itself, so it is empty until the layout is bound.
std::string EquipTraceView::numText() const {
    auto* num = _item ? find<TextField>("_L_label_numtext", _item) : nullptr;
    return num ? num->text() : std::string();
}

}  // namespace Module::EquipCompose::view
