/*
 * Draws one achievement row from a ChengJiuRowVo. Data and skin may come in either order: setData
 * keeps the row and draws if the skin is there, and onInitView draws a row that was set earlier.
 */
#include "features/rewards/Module/chengjiu/view/ChengJiuCellRender.h"

#include "core/Config/LanguageConfig.h"
#include "display/display/Sprite.h"

namespace Module::chengjiu::view {

using Config::LanguageConfig;

ChengJiuCellRender::ChengJiuCellRender() { setUiRPath(LAYOUT); }

void ChengJiuCellRender::onInitView() {
    for (const char* name : {"_L_label_jiangli_1", "_L_canvas_jiangli_1", "_L_canvas_jiangli_2", "_L_label_chengjiu_1",
                             "_L_label_chengjiu_2", "_L_label_chengjiu_3", "_L_canvas_lingqu"})
        if (auto* child = q(name)) child->setTouchable(false);
    // Measured before the first updateView, which resizes this same bar; read later, the full
    // width would already be a shortened one.
    if (auto* bar = q("_N_canvas_line_green")) _progressWidth = static_cast<int32_t>(bar->width());
    setText("_L_label_chengjiu_2", LanguageConfig::Get(TEXT_PROGRESS));
    setText("_L_canvas_lingqu", LanguageConfig::Get(TEXT_CLAIM));
    if (_data) updateView();
}

void ChengJiuCellRender::setData(const model::vo::ChengJiuRowVo& row) {
    _data = row;
    if (skin()) updateView();
}

void ChengJiuCellRender::updateView() {
    if (!_data || !skin()) return;
    const auto& row = *_data;
    setText("_L_label_jiangli_1", std::to_string(row.numTxt));
    setText("_L_label_chengjiu_1", row.tipTxt);
    setText("_L_label_chengjiu_3", std::to_string(row.currNum) + "/" + std::to_string(row.totalNum));
    if (auto* bar = q("_N_canvas_line_green")) {
        // A target of 0 or below counts as reached: no division by it.
        const double full = _progressWidth;
        // With a full width of 200, 30 of 100 gives 60. The multiplication by a double comes
        // first, so the fraction is not lost.
        bar->setWidth(row.totalNum <= 0 || row.currNum >= row.totalNum ? full : full * row.currNum / row.totalNum);
    }
    const bool finished = row.state == 1;
    const bool claimable = row.onBtn && !finished;
    // The three conditions exclude one another, so one group of marks shows at a time.
    setVisible({"_L_canvas_lingqu", "_N_bitmap_deco_2"}, claimable);
    setVisible({"_N_bitmap_whd"}, !claimable && !finished);
    setVisible({"_N_label_finish", "_N_canvas_finishbg"}, finished);
}

void ChengJiuCellRender::dispose() {
    BaseView::dispose();
    if (skin() && skin()->parent() == this) removeChild(skin().get());
}

}  // namespace Module::chengjiu::view
