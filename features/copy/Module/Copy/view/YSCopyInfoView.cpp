/*
 * Shows a maze page: its current floor, coloured rows for the floors leading up to it, the level
 * limit and the drops, with a battle button that enters the maze and is then locked. The floor
 * comes from the catalogue's maze entry for the dungeon's area, not from the dungeon itself, so
 * the floor texts wait until that entry exists. Listeners are added when the skin is built and
 * stay until dispose; both events and each activation with a skin lead to the same full redraw.
 */
#include "features/copy/Module/Copy/view/YSCopyInfoView.h"

#include <algorithm>

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/SceneEvent.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/model/WireInt.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"
#include "net/Socket/minorFightCmd/SCMD2011.h"
#include "net/Socket/minorFightCmd/SCMD2012YCInfo.h"

namespace Module::Copy::view {

using Config::LanguageConfig;
using GameBase::MinorFight::model::MSSceneManger;
using GameBase::MinorFight::model::wireInt;

namespace {
// Captions and the texts they show.
constexpr std::pair<const char*, int32_t> CAPTIONS[] = {{"_N_label_yingling_1", 1375},
                                                        {"_N_label_tansuolv_1", 1376},
                                                        {"_N_label_LV_1", 981},
                                                        {"_N_label_tili_1", 1377},
                                                        {"_N_tzjl", 1378},
                                                        {"_N_name", 1379},
                                                        {"_N_jieshao", 773},
                                                        {"_N_jieshao_3", 1380}};
// Rows list at most the floors just below the current one, oldest first.
constexpr int32_t ROW_WINDOW = 8;
// Two neighbouring floors share a colour and ten floors make a cycle, so the colour index runs
// from 0 to 4 and FLOOR_COLOURS needs at least five entries.
constexpr int32_t FLOORS_PER_COLOUR = 2;
constexpr int32_t FLOORS_PER_CYCLE = 10;
}  // namespace

YSCopyInfoView::YSCopyInfoView() {
    setKey(KEY);
    hasReturnBtn = true;
    setUiRPath(LAYOUT);
}

YSCopyInfoView::~YSCopyInfoView() { mLock.unlock(); }

void YSCopyInfoView::onInitView() {
    for (const auto& [name, text] : CAPTIONS) setText(name, LanguageConfig::Get(text));
    setText(BATTLE, LanguageConfig::Get(TEXT_BATTLE));
    auto dispatcher = GameBase::MinorFight::event::MinorDispatcher::getInstance();
    using GameBase::MinorFight::event::SceneEvent;
    for (const char* type : {SceneEvent::COPY_INFO_CHANGE, SceneEvent::YSCOPY_INFO_CHANGE})
        mCatalogue += dispatcher->addEventListener(type, runtime::Listener([this] { copyInfoChange(); }));
    // An activation before the skin exists draws nothing, so the first drawing is done here.
    copyInfoChange();
    bindTouchEvent(BATTLE, [this] { _N_btn_zhandouTouchHandler(); });
}

void YSCopyInfoView::copyInfoChange() {
    showYL();
    showCopyInfo();
}

// Gives the floor for a row counted from 1, or 0 for a row to hide. At level 5, rows 1 to 4 show
// floors 1 to 4 and later rows give 0. At level 20 the shift is 12, so row 1 shows floor 13 and
// row 7 floor 19.
int32_t YSCopyInfoView::floorOf(int32_t row, int32_t level) {
    return row >= level ? 0 : row + std::max(0, level - ROW_WINDOW);
}

uint32_t YSCopyInfoView::floorColour(int32_t floor) {
    // Adding a cycle keeps the result from 0 to 9 even for floor 0 or less, where the plain
    // remainder is negative and would index before the array. Floors 1 and 11 give 0, floor 4
    // gives 3 and so the second colour.
    const int32_t inCycle = ((floor - 1) % FLOORS_PER_CYCLE + FLOORS_PER_CYCLE) % FLOORS_PER_CYCLE;
    return FLOOR_COLOURS[static_cast<size_t>(inCycle / FLOORS_PER_COLOUR)];
}

void YSCopyInfoView::showYL() {
    if (!_copyVo || !skin()) return;
    mDrops.show(*skin(), _copyVo->id);
    loadSingleAndFill("_N_icon_key", KEY_PICTURE);
    auto catalogue = MSSceneManger::getInstance();
    auto maze = catalogue->getYSCopyInfo(_copyVo->areaId);
    // The drops and the key picture need only the dungeon, so they are drawn before this check;
    // the rows need a known floor.
    if (!maze || !maze->c_copyLev.has_value()) return;
    // Without a limit its text is left as it was, and the rows are still drawn.
    if (const auto& limit = catalogue->copyLevLimit())
        setText("_N_jieshao_2", std::to_string(wireInt(limit->b_limitLev)) + LanguageConfig::Get(TEXT_LIMIT_TAIL));
    const int32_t level = wireInt(maze->c_copyLev);
    for (int32_t n = 1; n <= FLOOR_ROWS; ++n) {
        const std::string row = FLOOR_ROW + std::to_string(n), tag = FLOOR_TAG + std::to_string(n);
        const int32_t floor = floorOf(n, level);
        // Set for shown and hidden rows alike, so a row hidden at a low level comes back when the
        // level rises.
        setVisible({row, tag}, floor != 0);
        if (floor == 0) continue;
        setText(row, _copyVo->name + std::to_string(floor) + LanguageConfig::Get(TEXT_FLOOR_ROW));
        if (auto* field = t(row)) field->setColor(floorColour(floor));
    }
}

void YSCopyInfoView::showCopyInfo() {
    if (!_copyVo || !skin()) return;
    auto catalogue = MSSceneManger::getInstance();
    auto maze = catalogue->getYSCopyInfo(_copyVo->areaId);
    if (!maze) return;
    setText("_N_label_migongname_1",
            _copyVo->name + std::to_string(wireInt(maze->c_copyLev)) + LanguageConfig::Get(TEXT_FLOOR));
    setText("_N_label_LV_2", std::to_string(catalogue->getRecommendLev(_copyVo->id)));
    setText("_N_label_tili_2", std::to_string(_copyVo->power));
    setText("_N_label_tansuolv_2", std::to_string(_copyVo->searchRate) + "%");
}

void YSCopyInfoView::_N_btn_zhandouTouchHandler() {
    if (!_copyVo) return;
    GameBase::MinorFight::controller::MinorController::getInstance()->switchScene(_copyVo->id);
    // Each tap asks for a scene switch, so the button is locked once the first request has been
    // made.
    mLock.lock(getChildDeeply(BATTLE));
}

void YSCopyInfoView::onActive() {
    ContentView::onActive();
    if (skin()) copyInfoChange();
}

void YSCopyInfoView::dispose() {
    // The listeners go first, so no catalogue event redraws the page while its drops are being
    // taken down.
    mCatalogue.clear();
    mLock.unlock();
    mDrops.dispose();
    ContentView::dispose();
}

}  // namespace Module::Copy::view
