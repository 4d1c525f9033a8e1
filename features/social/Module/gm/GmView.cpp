/*
 * Builds a scrolling grid of GmItem buttons and a close button inside the pop-up's skin.
 * onInitView first requests the button layout, and its arrival runs initView and then addGm, which
 * needs the scroll helper that initView makes. Each button then loads the layout for itself and
 * sends its own command, so the panel handles no command taps. Closing only detaches the skin; the
 * grid stays built until dispose.
 */
#include "features/social/Module/gm/GmView.h"

#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/Log/controller/Log.h"
#include "display/display/Sprite.h"
#include "display/events/Tap.h"
#include "features/social/Module/gm/GmController.h"
#include "features/social/Module/gm/GmItem.h"
#include "ui/common/uiComponents/ButtonEx.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

namespace Module::gm {

using GameBase::Log::controller::Log;

const std::vector<int32_t>& GmView::cells() {
    static const std::vector<int32_t> table = {
        635, 636, 637, 638, 639,  //
        640, 641, 642, 643, 644,  //
        645, 646, 647, 648, 649,  //
        650, 651, 652, 653, 654,  //
        655, 656, 657, 658, 0,    //
        659, 660, 661, 662, 663,  //
        664, 665, 666, 667, 668,  //
        669, 670, 0,   0,   0,    //
        671, 0,   0,   0,   0,    //
        672, 673, 674, 675,       //
    };
    // The table is built once, on the first call, and callers share it by reference. The last row
    // simply ends after four cells.
    return table;
}

GmView::GmView() : PopContainer(STYLE, WIDTH, HEIGHT) {
    setKey(KEY);
    setUiRPath(LAYOUT);
    GmController::getInstance();
}

GmView::~GmView() { mSubs.clear(); }

void GmView::onInitView() {
    GameBase::LoadMgr::FileLoader::Callback done(
        mSubs.bind([this](const runtime::Value& bytes) { loadTextureComplete(bytes); }));
    try {
        GameBase::LoadMgr::FileLoader::getInstance()->load(Config::ConfigManager::UI_FILE_PATH + ITEM_LAYOUT, done,
                                                           GmItem::LOAD_LEVEL, false);
    } catch (const std::exception& e) {
        Log::Add(std::string("GmView: button layout not requested: ") + e.what(), Log::ERROR);
    }
}

void GmView::loadTextureComplete(const runtime::Value&) {
    // The bytes go unused, since their arrival is just the signal to build. mContent marks the
    // grid as built, so a repeated result does not add the buttons twice.
    if (mContent) return;
    initView();
    addGm();
}

void GmView::initView() {
    // Without a skin, mContent and _scroll stay null: addGm then adds nothing, and a later
    // loadTextureComplete can still build the grid.
    if (!skin()) return;
    mContent = std::make_shared<engine::display::Sprite>();
    skin()->addChild(mContent);
    _scroll = std::make_shared<::common::uiComponents::help::ScrollPanelHelp>(
        mContent.get(), runtime::Rectangle(0, 0, VIEW_WIDTH, VIEW_HEIGHT), runtime::Point(0, 0),
        ::common::uiComponents::help::ScrollPanelHelp::VERTICAL);
    _scroll->start();
    _btnClose = std::make_shared<::common::uiComponents::ButtonEx>(
        ::common::uiComponents::manager::TextureManager::instance().getUiTexture(CLOSE_TEXTURE),
        Config::LanguageConfig::Get(TEXT_CLOSE));
    _btnClose->setX(CLOSE_X);
    _btnClose->setY(CLOSE_Y);
    _btnClose->setName(CLOSE_NAME);
    skin()->addChild(_btnClose);
    mSubs += engine::events::onTap(*_btnClose, [this] { setIsPop(false); });
}

void GmView::addGm() {
    if (!_scroll) return;
    const auto& table = cells();
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i] == 0) continue;
        auto item = std::make_shared<GmItem>(Config::LanguageConfig::Get(table[i]), _scroll);
        _scroll->appendChild(item, true, true);
        // Skipped cells still count in i, which keeps the gaps in the grid. Text 659 has index 25,
        // so column 0 and row 5 put it at (0, 300); text 675 has index 48 and lands at (375, 540),
        // reached by scrolling.
        _scroll->moveTargetTo(item, static_cast<double>(i % COLUMNS) * COLUMN_STEP,
                              static_cast<double>(i / COLUMNS) * ROW_STEP, true);
        mItems.push_back(std::move(item));
    }
}

void GmView::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    if (!skin()) return;
    // The parent check avoids adding a skin that is already attached when the panel is shown twice
    // in a row.
    if (value && !skin()->parent()) addChild(skin());
    if (!value) skin()->removeFromParent();
}

void GmView::dispose() {
    mSubs.clear();
    // The move empties _scroll before the helper is disposed, so code reached from that call finds
    // no scroll helper instead of one half torn down.
    if (auto scroll = std::move(_scroll)) scroll->dispose();
    _scroll.reset();
    for (auto& item : mItems) item->dispose();
    mItems.clear();
    _btnClose.reset();
    mContent.reset();
    PopContainer::dispose();
}

}  // namespace Module::gm
