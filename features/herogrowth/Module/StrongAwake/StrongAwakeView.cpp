/*
 * Builds the defeat hint window and reacts to its taps. Once the layout is ready, onInitView()
 * binds the touches and calls updateInfo(), which fills the leading hero's head and name, gives
 * the level's rows to the numbered buttons and draws a hint text. _dataDic links the two halves:
 * the fill records which row each button shows, and the touch handler looks up the tapped button's
 * name there to find where to go.
 */
#include "features/herogrowth/Module/StrongAwake/StrongAwakeView.h"

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/herogrowth/Module/StrongAwake/StrongAwakeManager.h"
#include "features/herogrowth/Module/StrongAwake/vo/StrongAwakeBtnVo.h"
#include "features/herogrowth/Module/StrongAwake/vo/StrongAwakeTipVo.h"
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDic.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::StrongAwake {

using ::common::Consts::Color;
using ::common::Events::GameDispatcher;
using GameBase::Log::controller::SLOG;
using GameBase::WindowMgr::view::TouchHandlerTable;

StrongAwakeView::StrongAwakeView() { setUiRPath(LAYOUT); }

StrongAwakeView::~StrongAwakeView() = default;

const TouchHandlerTable* StrongAwakeView::touchHandlers() const {
    // Built once and shared by all instances: the base class's handlers plus this view's own.
    static const TouchHandlerTable table = TouchHandlerTable(ModuleBaseView::touchHandlers())
                                               .add("_N_btn_TouchHandler", &StrongAwakeView::_N_btn_TouchHandler);
    return &table;
}

void StrongAwakeView::onInitView() {
    _nameTf = t("_N_label_name");
    if (auto* desc = t("_N_label_des")) {
        desc->setText("");
        // Without a parent no coloured text is made; _descColorText stays null and updateInfo()
        // then skips the hint text.
        if (desc->parent()) _descColorText = ::common::Consts::ColorTxt::create(desc, 3);
    }
    if (auto* tick = q("_N_canvas_choose")) {
        // The tick takes no touches itself; the box behind it, bound below, does the switching.
        tick->setTouchable(false);
        tick->setVisible(false);
    }
    bindTouchEventLike(BTN_PREFIX);
    bindTouchEvent("_N_canvas_choosebg", [this] { notShowHandler(); });
    updateInfo();
}

void StrongAwakeView::updateInfo() {
    if (!_skin) return;
    auto& store = *Module::YingLingNew::Start::model::YLStartManager::getInstance();
    auto hero = store.getCaptainOROne();
    if (!hero) return;
    if (auto cfg = store.getMercInitCfgVo(hero->mercCfgId)) {
        loadSingleAndFill("_N_bitmap_head", HEAD_PATH + std::to_string(cfg->resId) + ".png");
        if (auto* tab = c("_N_canvas_tab")) tab->setStyle(Color::StarHeadTab(cfg->star));
        if (_nameTf) {
            _nameTf->setColor(Color::StarColor(cfg->star));
            _nameTf->setText(cfg->name);
        }
    }
    // A fill shows only its own buttons: an earlier fill's row must not stay behind a button.
    _dataDic.clear();
    auto& hints = StrongAwakeManager::getInstance();
    const auto rows = hints.getBtnsDepenByLevel();
    size_t filled = 0;
    for (auto* button : getDisplayObjectLike(std::string("^") + BTN_PREFIX, _skin.get())) {
        const std::string& name = button->name();
        const std::string number = name.substr(std::string(BTN_PREFIX).size());
        size_t k = 0;
        // Reads the place number from the button's name: "_N_btn_12" gives 1, then 12. Any
        // character that is not a digit turns k into 1000, and it stays there whatever follows, so
        // a name such as "_N_btn_1a" is not taken for place 1. The limit also keeps a long number
        // from overflowing. A name with no suffix gives 0, which the check below refuses.
        for (char ch : number) k = ch >= '0' && ch <= '9' && k < 1000 ? k * 10 + (ch - '0') : 1000;
        // Places count from 1 and rows from 0, so "_N_btn_1" shows rows[0].
        if (k >= 1 && k <= rows.size()) {
            _dataDic[name] = rows[k - 1];
            setText(name, rows[k - 1]->btnLabel);
            button->setVisible(true);
            ++filled;
        } else {
            button->setVisible(false);
        }
    }
    // With 5 rows and 3 matching buttons, 2 rows are left out and only the log tells of it.
    if (filled < rows.size())
        SLOG::WARN("[StrongAwakeView] " + std::to_string(rows.size() - filled) + " hint buttons have no place");
    if (rows.empty()) return;
    if (auto tip = hints.getRandomTip(); tip && _descColorText) _descColorText->setTxt(tip->content);
}

void StrongAwakeView::_N_btn_TouchHandler(engine::events::TouchEvent* event) {
    auto* target = event ? dynamic_cast<engine::display::DisplayObject*>(event->currentTarget()) : nullptr;
    if (!target) return;
    auto it = _dataDic.find(target->name());
    if (it == _dataDic.end()) return;
    // Copied before the window closes, so the jump no longer depends on _dataDic or its row.
    const int32_t link = it->second->linkId;
    // Leaving the parent or closing the result may drop the last outside reference to this view,
    // while closeResult, a member, is still to be run.
    auto keep = shared_from_this();
    removeFromParent();
    if (closeResult) closeResult();
    if (link == VILLAGE_LINK) {
        GameDispatcher::sendNotify(VILLAGE_VIEW_OPEN);
        return;
    }
    // The content type is part of the event's name, and the link itself travels as the value.
    GameDispatcher::sendNotify(std::string(GameBase::Main::event::ShowContentEvent::EVENT_SHOW_CONTENT) +
                                   std::to_string(GameBase::Main::view::map::ContentPopDic::getTypeByKey(link)),
                               runtime::Value(link));
}

void StrongAwakeView::notShowHandler() {
    auto& hints = StrongAwakeManager::getInstance();
    // The flag lives in the store, not in this view, so the choice outlasts the window.
    hints.isNotShow = !hints.isNotShow;
    if (auto* tick = q("_N_canvas_choose")) tick->setVisible(hints.isNotShow);
}

}  // namespace Module::StrongAwake
