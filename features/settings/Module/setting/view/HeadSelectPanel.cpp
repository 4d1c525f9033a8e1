/*
 * Gathers one picture for each look among the player's heroes, shows them in a HeadList and turns
 * a tap into the stored head id. A pick, a revert and a refresh all end in setHeadIcon, which
 * raises CHANGE with the path. The id must be in SettingManager before that event goes out,
 * because the main view answers it by reading the id there and ignores the path.
 */
#include "features/settings/Module/setting/view/HeadSelectPanel.h"

#include <algorithm>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "display/events/Event.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/settings/Module/setting/model/SettingManager.h"
#include "features/settings/Module/setting/view/HeadIcon.h"
#include "features/settings/Module/setting/view/HeadList.h"
#include "features/settings/Module/setting/view/SettingMainView.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::setting::view {

using model::SettingManager;
using YingLingNew::Start::model::YLStartManager;

HeadSelectPanel::HeadSelectPanel() {
    // The cells' frame first, so the list's cells build at once.
    loadClass({HeadIcon::LAYOUT});
    setUiRPath(LAYOUT);
}

// The select listener captures this, so it must not outlive the panel.
HeadSelectPanel::~HeadSelectPanel() { mSelect.cancel(); }

void HeadSelectPanel::onInitView() {
    setText("_N_label_tstext", Config::LanguageConfig::Get(TEXT_HINT));
    _headList = std::make_shared<HeadList>();
    // The list takes the placeholder's position, which is read before the placeholder leaves the
    // tree. A layout without one leaves the list at its own starting position.
    if (auto* place = getChildDeeply(PLACEHOLDER)) {
        _headList->setX(place->x());
        _headList->setY(place->y());
        place->removeFromParent();
    }
    if (_skin) _skin->addChild(_headList);
    mSelect =
        _headList->addEventListener(HeadList::SELECT, engine::events::EventListener([this](engine::events::Event* e) {
                                        if (e) onHeadSelectedHandler(e->data());
                                    }));
    updateHeadIcons();
    setDefaultHeadIcon();
    _initHeadId = SettingManager::defaultHeadId();
}

HeadSelectPanel::Datas HeadSelectPanel::getDatas() {
    Datas result;
    auto store = YLStartManager::getInstance();
    for (const auto& merc : store->getMercArr()) {
        if (!merc || merc->mercLv < 1) continue;
        auto kind = store->getMercInitCfgVo(merc->mercCfgId);
        const int32_t id = kind ? kind->resId : 0;
        const std::string path = SettingMainView::headPath(id);
        // Duplicates are found by path: two heroes whose kinds both have resId 12 give the same
        // path ending in 12.png, and the second is skipped. Heroes without a kind fall to id 0 and
        // so share a single entry too.
        if (std::find(result.pathArr.begin(), result.pathArr.end(), path) != result.pathArr.end()) continue;
        result.pathArr.push_back(path);
        result.datas.push_back(runtime::Value::object({{"resid", runtime::Value(id)}, {"texturePath", path}}));
    }
    return result;
}

void HeadSelectPanel::updateHeadIcons() {
    if (!_skin) return;
    setDefaultHeadIcon();
    Datas d = getDatas();
    _datas = std::move(d.datas);
    _texturePaths = std::move(d.pathArr);
    // Cells load their own pictures as they come into view.
    if (_headList)
        _headList->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(
            std::make_shared<runtime::Array>(_datas.begin(), _datas.end())));
}

void HeadSelectPanel::onHeadSelectedHandler(const runtime::Value& entry) {
    _currentHeadId = entry.get("resid").toInt();
    // Stored before setHeadIcon raises CHANGE; the other way round the main view would read the
    // old id and keep the old picture.
    SettingManager::getInstance().setHeadId(_currentHeadId);
    Config::AccountInfo::headIcon = _currentHeadId;
    setHeadIcon(entry.get("texturePath").toString());
}

void HeadSelectPanel::revertBtnTouchHandler() {
    // Equal ids mean there is nothing to take back, so a second revert in a row neither stores nor
    // raises anything.
    if (_initHeadId == _currentHeadId) return;
    _currentHeadId = _initHeadId;
    SettingManager::getInstance().setHeadId(_currentHeadId);
    setHeadIcon(SettingMainView::headPath(_currentHeadId));
}

void HeadSelectPanel::setDefaultHeadIcon() {
    setHeadIcon(SettingMainView::headPath(SettingManager::getInstance().headId()));
}

void HeadSelectPanel::setHeadIcon(const std::string& path) { dispatchEventWith(CHANGE, false, runtime::Value(path)); }

}  // namespace Module::setting::view
