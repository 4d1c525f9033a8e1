/*
 * Draws one report row and supplies the two cell hooks of PVPReportList, which need the full row
 * type. The list either makes a row around a report or hands a new report to an existing row
 * through setData. Both ways end in fill, which writes every field from _vo once the skin is
 * there. As rows are reused, fill must set each state both ways and leave nothing from the report
 * before.
 */
#include "features/arena/Module/pvp/view/PVPReportItem.h"

#include <cstdlib>

#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"
#include "features/arena/Module/arena/model/ArenaFields.h"
#include "features/arena/Module/pvp/controller/PVPController.h"
#include "features/arena/Module/pvp/model/PVPManager.h"
#include "features/arena/Module/pvp/view/PVPMainView.h"
#include "features/arena/Module/pvp/view/PVPReportList.h"
#include "features/arena/Module/pvp/view/PVPRobItem.h"
#include "net/Socket/pvpCmd/SCMD1904Node.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/UIConst.h"

namespace Module::pvp::view {

using Config::LanguageConfig;
using Module::arena::model::val;

PVPReportList::DisplayObjectPtr PVPReportList::fillCell(const runtime::Value& data) {
    return std::make_shared<PVPReportItem>(unbox(data));
}

void PVPReportList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    // A renderer of another type is left alone, as the cast then gives null.
    if (auto* cell = dynamic_cast<PVPReportItem*>(renderer.get())) cell->setData(unbox(data));
}

PVPReportItem::PVPReportItem(std::shared_ptr<Socket::pvpCmd::SCMD1904Node> vo) : _vo(std::move(vo)) {
    _atlasName = PVPMainView::ATLAS;
    setUiRPath(LAYOUT);
}

void PVPReportItem::onInitView() {
    setText("_L_label_guild_1", LanguageConfig::Get(TEXT_GUILD));
    setText(REVENGE_BUTTON, LanguageConfig::Get(TEXT_REVENGE));
    for (const char* name : {"_L_label_defenemyreportname", "_L_label_guild_2"})
        if (auto* field = t(name)) field->setFontName(PVPRobItem::NAME_FONT);
    // Reads _vo at the moment of the touch, so a reused row sends the id of the report it shows
    // now.
    bindTouchEvent(REVENGE_BUTTON, [this] {
        if (_vo) controller::PVPController::getInstance()->send1905(_vo->a_reportId);
    });
    fill();
}

void PVPReportItem::setData(std::shared_ptr<Socket::pvpCmd::SCMD1904Node> vo) {
    _vo = std::move(vo);
    // Without a skin the report is only stored; onInitView calls fill later.
    if (skin()) fill();
}

std::string PVPReportItem::trophyChange(int32_t change) {
    // Widening to 64 bits before abs keeps the lowest int32_t value from overflowing. For -5 the
    // sign is written by hand and abs gives the "5".
    return (change > 0 ? "+" : "-") + std::to_string(std::abs(static_cast<int64_t>(change)));
}

void PVPReportItem::fill() {
    if (!_vo || !skin()) return;
    const auto& r = *_vo;
    // Any nonzero result counts as won; this one flag picks the colour, the outcome word and the
    // mark.
    const bool won = val(r.g_result) != 0;
    const uint32_t color = won ? WIN_COLOR : LOSE_COLOR;
    setText("_L_label_defenemyreportname", r.c_name.value_or(""));
    setText("_L_label_defenemyreportlevel", std::to_string(val(r.e_lev)));
    setText("_L_label_defenemyreportpoint", std::to_string(r.f_jiangbei));
    if (auto* change = t("_L_label_defenemyreportpoint_2")) {
        change->setText(trophyChange(r.h_myJiangbei));
        change->setColor(color);
    }
    if (auto* outcome = t("_L_label_attackreportresult")) {
        // Any type other than REPORT_ATTACK is worded as a defence.
        const int32_t side = val(r.b_type) == model::PVPManager::REPORT_ATTACK ? TEXT_ATTACK : TEXT_DEFEND;
        outcome->setText(LanguageConfig::substitute(TEXT_OUTCOME,
                                                    {runtime::Value(LanguageConfig::Get(side)),
                                                     runtime::Value(LanguageConfig::Get(won ? TEXT_WON : TEXT_LOST))}));
        outcome->setColor(color);
    }
    if (auto* mark = c("_L_canvas_result_1"))
        mark->setStyle(won ? ::common::uiComponents::UIConst::TEXTURE_TIPS_ICON_GREEN
                           : ::common::uiComponents::UIConst::TEXTURE_TIPS_ICON_RED);
    // Set on every fill, so a row reused from a defence report loses the button when it shows an
    // attack.
    setVisible({REVENGE_BUTTON}, val(r.b_type) == model::PVPManager::REPORT_DEFEND);
    const std::string guild = r.j_gonghuiName.value_or("");
    setText("_L_label_guild_2", guild.empty() ? LanguageConfig::Get(TEXT_NO_GUILD) : guild);
    loadSingleAndFill("_L_bitmapex_icon", std::string(PVPRobItem::HEAD_DIR) + std::to_string(val(r.d_icon)) + ".png");
}

void PVPReportItem::dispose() {
    // With the report dropped, a late touch or fill finds _vo null and does nothing.
    _vo.reset();
    ModuleBaseView::dispose();
}

}  // namespace Module::pvp::view
