/*
 * Draws one area page and refreshes its flags and limit line from catalogue events. The opening
 * effect depends on two switches that may be raised in either order: copyOpen records that there
 * is something to play, areaSelected that this page may play it, and whichever comes second starts
 * the effect, which lowers both. Flags are kept in _entryList and reused by position when the area
 * or its dungeons change.
 */
#include "features/copy/Module/Copy/view/CopyFlagView.h"

#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/SceneEvent.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/model/WireInt.h"
#include "battle/Module/Copy/Entry/model/AreaVo.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "core/Config/LanguageConfig.h"
#include "features/copy/Module/Copy/view/CopyFlagItem.h"
#include "net/Socket/minorFightCmd/SCMD2011.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/ParamEvent.h"

namespace Module::Copy::view {

using GameBase::MinorFight::event::MinorDispatcher;
using GameBase::MinorFight::event::SceneEvent;
using GameBase::MinorFight::model::MSSceneManger;

CopyFlagView::CopyFlagView(Area area) : _areaVo(std::move(area)) { setUiRPath(LAYOUT); }

CopyFlagView::~CopyFlagView() = default;

void CopyFlagView::onInitView() {
    show("_N_canvas_chapterbg");
    auto dispatcher = MinorDispatcher::getInstance();
    mCatalogue +=
        dispatcher->addEventListener(SceneEvent::COPY_INFO_CHANGE, runtime::Listener([this] { updateCopyList(); }));
    mCatalogue += dispatcher->addEventListener(SceneEvent::COPY_LEV_LIMIT_CHANGE,
                                               runtime::Listener([this] { copyLimitChange(); }));
    mCatalogue += dispatcher->addEventListener(SceneEvent::COPY_OPEN, runtime::Listener([this] { copyOpen(); }));
    mCatalogue += dispatcher->addEventListener(
        SceneEvent::AREA_SELECTED,
        runtime::Listener([this](::common::Events::ParamEvent* e) { areaSelected(e ? e->param : runtime::Value()); }));
    // The area given to the constructor could not be drawn without a skin, so it goes through the
    // setter again now.
    areaVo(_areaVo);
}

void CopyFlagView::areaVo(Area value) {
    _areaVo = std::move(value);
    if (!skin() || !_areaVo) return;
    loadSingleAndFill("_N_bitmapex_copy_flagbg", BG_DIR + std::to_string(_areaVo->bgId) + BG_EXT);
    setText("_N_label_copy_chaptername", std::to_string(_areaVo->id) + " " + _areaVo->name);
    updateCopyList();
    copyLimitChange();
}

void CopyFlagView::updateCopyList() {
    if (!skin() || !_areaVo) return;
    const auto copies = MSSceneManger::getInstance()->getCopyListByAreaId(_areaVo->id);
    // Flags are added but not removed here: with five flags and three dungeons, the first three
    // are filled and the last two hidden, ready for an area with more.
    while (_entryList.size() < copies.size()) {
        auto flag = std::make_shared<CopyFlagItem>();
        skin()->addChild(flag);
        _entryList.push_back(flag);
    }
    for (size_t i = 0; i < _entryList.size(); ++i) {
        const bool used = i < copies.size();
        _entryList[i]->setVisible(used);
        if (used) _entryList[i]->setInfo(copies[i]);
    }
}

void CopyFlagView::copyLimitChange() {
    if (!_areaVo) return;
    auto catalogue = MSSceneManger::getInstance();
    const auto& limit = catalogue->copyLevLimit();
    // The limit names a dungeon, and the line belongs on the page of that dungeon's area. No
    // limit, or a dungeon the catalogue does not know, ends in the branch that empties the text.
    auto copy = limit ? catalogue->getCopyVo(limit->a_limitCopyId) : nullptr;
    if (copy && copy->areaId == _areaVo->id) {
        show("_N_label_copy_lev_limit");
        setText("_N_label_copy_lev_limit", Config::LanguageConfig::Get(TEXT_LIMIT_HEAD) +
                                               std::to_string(GameBase::MinorFight::model::wireInt(limit->b_limitLev)) +
                                               Config::LanguageConfig::Get(TEXT_LIMIT_TAIL));
    } else {
        setText("_N_label_copy_lev_limit", "");
    }
}

void CopyFlagView::copyOpen() {
    // Raised before the check, so an opening that comes before the area is selected is remembered
    // and played by areaSelected.
    _existEffectToPlay = true;
    if (skin() && _areaVo && _allowPlayOpenEffect)
        playNewCopyOpenEffect(MSSceneManger::getInstance()->getNewCopyList());
}

void CopyFlagView::areaSelected(const runtime::Value& area) {
    auto selected = area.as<::Module::Copy::Entry::model::AreaVo>();
    // Compared by id, so another object for the same area still counts.
    if (!selected || !_areaVo || selected->id != _areaVo->id) return;
    _allowPlayOpenEffect = true;
    if (_existEffectToPlay) copyOpen();
}

void CopyFlagView::playNewCopyOpenEffect(const std::vector<Copy>& copies) {
    for (const auto& copy : copies) {
        if (!copy) continue;
        // Kind 2 is for a hidden dungeon that is open and below the full rate; one already at the
        // full rate gets kind 1, like a dungeon without a hidden one.
        const int32_t kind = copy->isHideOpen && copy->hideExplorationRate < MSSceneManger::FULL_RATE ? 2 : 1;
        for (const auto& flag : _entryList) {
            if (!flag->copyVo() || flag->copyVo()->id != copy->id) continue;
            // The wait does not keep the flag alive; if the flag is gone when the time is up,
            // nothing happens.
            std::weak_ptr<CopyFlagItem> weak = flag;
            runtime::setTimeout(mTimers.bind([weak, kind] {
                if (auto alive = weak.lock()) alive->effect(kind);
            }),
                                EFFECT_DELAY_MS);
        }
    }
    // Lowered as soon as the waits are set, even if no flag matched, so the next effect needs both
    // a new opening and a new selection.
    _allowPlayOpenEffect = false;
    _existEffectToPlay = false;
}

void CopyFlagView::cancelTimers() {
    mTimers.clear();
    for (const auto& flag : _entryList) flag->cancelTimers();
}

void CopyFlagView::dispose() {
    cancelTimers();
    // The subscriptions end before the flags are disposed of, so a catalogue event cannot reach a
    // disposed flag through this page.
    mCatalogue.clear();
    for (const auto& flag : _entryList) flag->dispose();
    SimpleListCell::dispose();
}

}  // namespace Module::Copy::view
