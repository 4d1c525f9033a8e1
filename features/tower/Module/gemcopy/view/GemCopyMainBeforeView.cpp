/*
 * Builds the tower overview from floor cells and keeps it in step with the model. A cell remembers
 * a picture name for each floor apart from setting the picture, because stage number, layout and
 * atlas can arrive in any order and the pictures may have to be set again. The page itself shows
 * the stage's name, which it refreshes when taken from the pool and when the stage table has been
 * read.
 */
#include "features/tower/Module/gemcopy/view/GemCopyMainBeforeView.h"

#include "core/Config/LanguageConfig.h"
#include "display/display/DisplayObjectContainer.h"
#include "features/tower/Module/gemcopy/controller/GemcopyCtrl.h"
#include "features/tower/Module/gemcopy/model/GemCopyMgr.h"
#include "features/tower/Module/gemcopy/vo/GemCopyVo.h"
#include "services/common/Events/XMLEventDefine.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/cycle/CycleScrollPanel.h"

namespace Module::gemcopy::view {

using Config::LanguageConfig;

GemCopyMainBeforeCell::GemCopyMainBeforeCell() {
    _atlasName = ATLAS;
    setUiRPath(LAYOUT);
}

// Both lists are emptied first, so a second layout pass doesn't add the floors twice; mChange is
// cleared for the same reason, leaving one listener. The change event comes from the controller,
// not from the model.
void GemCopyMainBeforeCell::onInitView() {
    _vecParent.clear();
    mShown.clear();
    initTowerView();
    // The stage reply may have come before the cells were built; its change then found no cell to light.
    updateTowerView();
    mChange.clear();
    mChange += controller::GemcopyCtrl::getInstance()->addEventListener(
        controller::GemcopyCtrl::EVENT_GEMCOPY_CHANGE, runtime::Listener([this] { updateTowerView(); }));
}

// _vecParent and mShown grow together, so one index means the same floor in both. Floors start
// dark, and updateTowerView lights the current one.
void GemCopyMainBeforeCell::initTowerView() {
    for (int32_t n = 1; n <= FLOORS; ++n) {
        auto* floor =
            dynamic_cast<engine::display::DisplayObjectContainer*>(getChildDeeply("tower_item_" + std::to_string(n)));
        if (!floor) continue;
        if (auto* caption = t("_N_label_smallname", floor))
            caption->setText(LanguageConfig::Get(TEXT_FLOOR) + std::to_string(n) + LanguageConfig::Get(TEXT_FLOOR_END));
        _vecParent.push_back(floor);
        mShown.push_back(FLOOR_DARK);
    }
    reapply();
}

// Stages count from 1 and the list from 0: stage 3 lights index 2. Stage 0, held before any
// progress is set, matches no index and leaves the tower dark, as does a stage beyond the last
// floor.
void GemCopyMainBeforeCell::updateTowerView() {
    const int32_t current = model::GemCopyMgr::getInstance()->getCurSmallBout();
    for (size_t i = 0; i < mShown.size(); ++i)
        mShown[i] = static_cast<int32_t>(i) == current - 1 ? FLOOR_LIT : FLOOR_DARK;
    reapply();
}

void GemCopyMainBeforeCell::reapply() {
    for (size_t i = 0; i < _vecParent.size() && i < mShown.size(); ++i)
        setOwnedTextureByName("_N_bitmap_ta", mShown[i], _vecParent[i]);
}

void GemCopyMainBeforeCell::removeEvent() { mChange.clear(); }

GemCopyMainBeforeView::GemCopyMainBeforeView() {
    setKey(GameBase::WindowMgr::model::PopKey::GEM_COPY);
    setBtnStyle(0);
    hasReturnBtn = true;
    setBackgroundKey(BACKGROUND);
    setUiRPath(LAYOUT);
    // The floor pictures come with the atlas; without it the page still works, with them missing.
    loadTextureAltas({"copy/copy.atf", "copy/copy.xml"}, mLoad.bind([this] {
        // The atlas may come before the layout is built. There is no panel then, and the cells set
        // their pictures themselves when they are initialised.
        if (!_cyclePanel) return;
        for (auto* cell : {_cyclePanel->cell1(), _cyclePanel->cell2()})
            if (auto* tower = dynamic_cast<GemCopyMainBeforeCell*>(cell)) tower->reapply();
    }));
}

GemCopyMainBeforeView::~GemCopyMainBeforeView() = default;

void GemCopyMainBeforeView::onInitView() {
    _cyclePanel = ::common::uiComponents::cycle::CycleScrollPanel::create(475, 350, getChildDeeply("tower"));
    _cyclePanel->setCellClass<GemCopyMainBeforeCell>();
    _cyclePanel->setIsLockTouchMove(true);
    _cyclePanel->judgeFocus();
    bindTouchEvent("_N_btn_gem_copy_view", [this] { openGemCopyView(); });
    setText("_N_btn_gem_copy_view", LanguageConfig::Get(TEXT_OPEN));
    updateView();
}

// The listener is added before updateView because that call may start the table read, and a read
// that ends at once would otherwise go unnoticed. Clearing mModel first keeps repeated takes from
// the pool at one listener.
void GemCopyMainBeforeView::OnGetFromPool() {
    mModel.clear();
    mModel += model::GemCopyMgr::getInstance()->addEventListener(::common::Events::XMLEventDefine::CFG_PARSE_COMPLETE,
                                                                 runtime::Listener([this] { updateView(); }));
    updateView();
    ContentView::OnGetFromPool();
}

void GemCopyMainBeforeView::OnPutIntoPool() {
    mModel.clear();
    ContentView::OnPutIntoPool();
}

// The stage is looked up even without a skin, which gets the table read started early. While there
// is no row the label keeps its text.
void GemCopyMainBeforeView::updateView(const runtime::Value& /*param*/) {
    auto stage = model::GemCopyMgr::getInstance()->curGemCopyVo();
    if (stage && skin()) setText("_N_label_bigname", stage->description);
}

void GemCopyMainBeforeView::openGemCopyView() { controller::GemcopyCtrl::getInstance()->openGemCopy(); }

// Both subscriptions go first, so neither a finished table nor a late atlas finds a page half
// taken down. The panel is null if the layout was never built.
void GemCopyMainBeforeView::dispose() {
    mModel.clear();
    mLoad.clear();
    if (_cyclePanel) _cyclePanel->removeEvent();
    ContentView::dispose();
}

}  // namespace Module::gemcopy::view
