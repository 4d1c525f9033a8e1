/*
 * Stateless drawing helpers for the hero material cells and pages. The setters take child pointers
 * as a layout lookup returned them and skip null ones, so a layout may lack a badge, star or text.
 * Values out of range hide the icon instead of drawing a wrong one.
 */
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoViews.h"

#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/Global.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::YingLingNew::YLCailiao {

using ::common::Consts::Color;

std::string YLCailiaoViews::headPath(int32_t resId) { return HEAD_DIR + std::to_string(resId) + ".png"; }

void YLCailiaoViews::setStar(const Stars& stars, int32_t star) {
    std::string style = Color::star();
    // Seven stars become two moons: the style switches, 7 - 5 leaves 2, and slots 1 and 2 are
    // shown. Exactly five stays a full row of stars, and 0 hides the row.
    if (star > STAR_SLOTS) {
        style = Color::moon();
        star -= STAR_SLOTS;
    }
    for (int32_t i = 1; i <= STAR_SLOTS; ++i) {
        auto* icon = stars[i - 1];
        if (!icon) continue;
        icon->setStyle(style);
        icon->setVisible(star >= i);
    }
}

void YLCailiaoViews::setCareer(::common::uiComponents::Canvas* career, int32_t type) {
    if (!career) return;
    const auto& icons = ::common::Consts::Global::CAREER_ICON();
    // The lower bound is tested first because a negative type cast to size_t would turn into a
    // huge index. An entry may also be empty, which hides the icon too.
    if (type < 1 || static_cast<size_t>(type) >= icons.size() || !icons[type]) {
        career->setVisible(false);
        return;
    }
    career->setVisible(true);
    career->setStyle(*icons[type]);
}

void YLCailiaoViews::setRank(::common::uiComponents::Canvas* badge, int32_t rank) {
    if (!badge) return;
    badge->setVisible(rank >= 1);
    if (rank >= 1) badge->setStyle(Color::rankStytle(rank));
}

void YLCailiaoViews::setText(engine::text::TextField* field, const std::string& text) {
    if (field) field->setText(text);
}

void YLCailiaoViews::setText(engine::text::TextField* field, const std::string& text, uint32_t color) {
    if (!field) return;
    field->setText(text);
    field->setColor(color);
}

void YLCailiaoViews::warn(const std::string& text) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(text), true,
                                                       -1, -1);
}

runtime::Value YLCailiaoViews::alertLabels(int32_t ok, int32_t cancel) {
    using ::common::uiComponents::Alert;
    auto labels = runtime::Value::object();
    labels.set(Alert::OK_LABEL_KEY, runtime::Value(Config::LanguageConfig::Get(ok)));
    labels.set(Alert::CANCEL_LABEL_KEY, runtime::Value(Config::LanguageConfig::Get(cancel)));
    return labels;
}

void YLCailiaoViews::fill(::common::uiComponents::LMList::LMList& list, std::shared_ptr<runtime::Array> rows,
                          bool keepScroll) {
    // The flag has to be down while the provider is replaced. It is raised again afterwards, so
    // one call that keeps the position does not affect the next fill.
    if (keepScroll) list.IsResetScrollPos = false;
    list.setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(std::move(rows)));
    list.IsResetScrollPos = true;
}

}  // namespace Module::YingLingNew::YLCailiao
