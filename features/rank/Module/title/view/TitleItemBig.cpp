/*
 * Shows the band a tapped row stands for, reading the choice from TitleMgr, where TitleItem stored
 * it, so no record is passed in. The header comes from the chosen record and its table row, the
 * name list from the holders of the chosen type. One object serves all openings: updateList runs
 * before each showing, and onInitView runs it once more for the case that the layout arrives
 * later. Closing is just an event; the pop-up that owns this view takes it off the screen.
 */
#include "features/rank/Module/title/view/TitleItemBig.h"

#include "core/Config/LanguageConfig.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/rank/Module/title/manager/TitleMgr.h"
#include "features/rank/Module/title/view/TitleItem.h"
#include "features/rank/Module/title/vo/TitleEvent.h"
#include "features/rank/Module/title/vo/TitleInfoVo.h"
#include "net/Socket/title/SCMD4803Info.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::title::view {

using Config::LanguageConfig;
using manager::TitleMgr;

TitleItemBig::TitleItemBig() { setUiRPath(LAYOUT); }

TitleItemBig::~TitleItemBig() { mTouch.cancel(); }

void TitleItemBig::onInitView() {
    setText("_N_label_titlename", LanguageConfig::Get(TEXT_TITLE));
    setText("_N_label_tip", LanguageConfig::Get(TEXT_BACK));
    if (auto* name = find<engine::text::TextField>("_N_label_name")) name->setFontName("Verdana");
    if (auto* back = getChildDeeply("_N_canvas_itembg"))
        mTouch = engine::events::onTap(*back, [this] { changeState(); });
    _nameListTF = find<engine::text::TextField>("_N_label_namelist");
    if (_nameListTF) _nameListTF->setFontName("Verdana");
    // An updateList call made before the skin was there returned without effect, so the current
    // choice is filled in here.
    updateList();
}

void TitleItemBig::changeState() { ::common::Events::GameDispatcher::sendNotify(vo::TitleEvent::TITLE_ITEMBIGCLOSE); }

void TitleItemBig::updateList() {
    auto model = TitleMgr::getInstance();
    const auto& chosen = model->currentSelecteVo;
    // Needs both the layout and a choice; before the first tap on a band row there is none.
    if (!skin() || !chosen) return;
    const auto type = chosen->a_titleType ? chosen->a_titleType->value : 0;
    const auto id = chosen->c_titleId ? chosen->c_titleId->value : 0;
    if (const auto row = model->getTitleBuyTypeAndId(type, id)) {
        const std::string attr = LanguageConfig::Get(TEXT_ADDS) + TitleMgr::attrText(*row);
        // The place is fixed to the band, so the text reads "4~10" whatever rank the chosen record
        // has.
        const std::string place = TitleItem::placeText(row->desc, TitleItem::BAND_RANK);
        // The layout has two labels for each of these texts, and both have to get the same one.
        for (const char* name : {"_N_label_titlename", "_N_label_titlename_2"}) setText(name, row->titleName);
        for (const char* name : {"_N_label_shuxing", "_N_label_shuxing_2"}) setText(name, attr);
        for (const char* name : {"_N_label_rank", "_N_label_rank_2"}) setText(name, place);
        setText("_N_label_name", chosen->e_playerName.value_or("") + LanguageConfig::Get(TitleItem::TEXT_AND_OTHERS));
    }
    const auto band = model->getTourToTenTitleByType(model->currentSelecteType);
    if (!band || band->empty() || !_nameListTF) return;
    std::string names;
    // Names follow the order of the server message, each with a line break after it: holders A and
    // B give "A", a break, "B", a break. The chosen holder of place 4 is among them.
    for (const auto& holder : *band)
        if (holder) names += holder->e_playerName.value_or("") + "\n";
    _nameListTF->setText(names);
}

void TitleItemBig::dispose() {
    mTouch.cancel();
    ModuleBaseView::dispose();
}

}  // namespace Module::title::view
