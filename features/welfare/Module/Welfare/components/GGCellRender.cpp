/*
 * Fills one notice row and carries out its tap. The notice can arrive before or after the layout
 * is built: setCellInfo keeps it and paints only if the skin exists, and onInitView paints
 * whatever was kept. The same stored notice later decides what a tap opens, so picture and action
 * stay in step.
 */
#include "features/welfare/Module/Welfare/components/GGCellRender.h"

#include <cmath>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/Log.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDic.h"
#include "platform/runtime/net/navigateToURL.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::Welfare::components {

using ::common::Events::GameDispatcher;
using GameBase::WindowMgr::model::PopKey;
using module::WelfareNoticeVo;

GGCellRender::GGCellRender() { setUiRPath(LAYOUT); }

// The touch listener captures this and sits on the skin, so it must be gone before the row is.
GGCellRender::~GGCellRender() { mTouch.cancel(); }

void GGCellRender::onInitView() {
    setText("_R_Label_time1", Config::LanguageConfig::Get(TEXT_TIME_CAPTION));
    setText("_R_Label_info3", Config::LanguageConfig::Get(TEXT_INFO_CAPTION));
    mTouch = skin()->addEventListener(engine::events::TouchEvent::TOUCH,
                                      engine::events::EventListener([this](engine::events::Event* e) {
                                          auto* touch = static_cast<engine::events::TouchEvent*>(e);
                                          // Only the end of a touch on this row counts, so one
                                          // press gives one tap.
                                          if (touch->getTouch(skin().get(), engine::events::TouchPhase::ENDED)) tap();
                                      }));
    if (_info) updateView(_info);
}

void GGCellRender::setCellInfo(const runtime::Value& value) {
    _info = value.as<WelfareNoticeVo>();
    if (skin()) updateView(_info);
}

void GGCellRender::updateView(std::shared_ptr<WelfareNoticeVo> notice) {
    _info = std::move(notice);
    // A null notice leaves the old texts on the row, but tap then does nothing because _info is
    // empty.
    if (!_info || !skin()) return;
    setText("_R_Label_info1", _info->title);
    setText("_R_Label_info2", _info->describe_);
    setText("_R_Label_time2", _info->time);
    // A notice without an icon keeps the picture the row shows.
    if (_info->icon > 0) loadSingleAndFill("_R_BitmapExl_icon", picturePath(_info->icon));
    // tips is both switch and picture number: with isShowTip set, 2 loads 2.png from the welfare
    // folder, while 0 hides the tag.
    const bool tag = _info->tips >= 1 && _info->isShowTip;
    setVisible({"_R_BitmapEx_hotnew"}, tag);
    if (tag) loadSingleAndFill("_R_BitmapEx_hotnew", picturePath(_info->tips));
    const int32_t count = module::WelfareManager::getInstance()->getHDNum(_info->id);
    setText("_R_Label_tishi", std::to_string(count));
    // The number and its backing canvas go together; a count of 0 hides both.
    setVisible({"_R_Label_tishi", "_R_Canvasl_tishi"}, count >= 1);
}

void GGCellRender::tap() {
    if (::common::uiComponents::LMList::LMScroller::IsMoved() || !_info) return;
    const double popkey = _info->popkey;
    // popkey is a double, and converting NaN, infinity or an out-of-range value to int32_t is
    // undefined; this test keeps out the first two.
    if (std::isfinite(popkey) && popkey > 0) {
        const int32_t key = static_cast<int32_t>(popkey);
        // Key 40 sends its own show event with a null payload. Other keys are mapped to a content
        // type, and the key travels as payload to pick the window.
        if (key == LOGIN_REWARDS_KEY)
            GameDispatcher::sendNotify(PopKey::showEvent(key), runtime::Value::null());
        else
            GameDispatcher::sendNotify(
                PopKey::contentEvent(GameBase::Main::view::map::ContentPopDic::getTypeByKey(key)), runtime::Value(key));
        // The targets are tried in a fixed order: a window key hides the address, and an address
        // hides the tip text.
        return;
    }
    if (!_info->url.empty()) {
        if (!runtime::isOpenableWebAddress(_info->url)) {
            GameBase::Log::controller::Log::Add("notice " + std::to_string(_info->id) + ": address not opened",
                                                GameBase::Log::controller::Log::WARN);
            // A refused address ends the tap with a log entry; it does not fall back to the tip
            // text.
            return;
        }
        runtime::navigateToURL(runtime::URLRequest(_info->url));
        return;
    }
    if (!_info->click_tips.empty())
        ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME,
                                                           runtime::Value(_info->click_tips), true, -1, -1);
}

}  // namespace Module::Welfare::components
