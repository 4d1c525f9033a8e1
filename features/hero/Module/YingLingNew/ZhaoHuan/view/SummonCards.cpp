/*
 * Static helpers that the summoning pages call: a text field styled from an inline marker, a check
 * of the owned heroes against the system limit, a warning tip and the paid summon. No state is
 * held here; the hero array, the limit and the price are read afresh on each call. A paid summon
 * is priced first and reaches the hero controller only if no gold or diamond shortage was found.
 */
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/SummonCards.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercZhaoHuanCfgVo.h"
#include "ui/Module/sysTips/SysController.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::YingLingNew::ZhaoHuan::view {

// With "#24xFF0000#Hero" the marks are at 0 and 10, the format between them is "24xFF0000", and
// the field shows "Hero" at size 24 in red. Anything before the first mark is dropped. Size and
// colour are judged apart, so a bad one leaves that property as it was while the other still
// applies.
void SummonCards::showColored(engine::text::TextField* field, const std::string& text) {
    if (!field) return;
    const size_t first = text.find('#');
    const size_t second = first == std::string::npos ? first : text.find('#', first + 1);
    if (second == std::string::npos) {
        field->setText(text);
        return;
    }
    const std::string format = text.substr(first + 1, second - first - 1);
    const size_t x = format.find('x');
    if (x != std::string::npos) {
        char* end = nullptr;
        const std::string size = format.substr(0, x), colour = format.substr(x + 1);
        const long points = std::strtol(size.c_str(), &end, 10);
        // Only sizes 1 to 199 that parse to the last character are taken; an empty size parses as
        // 0 and is refused here.
        if (end && *end == '\0' && points > 0 && points < 200) field->setFontSize(static_cast<double>(points));
        const unsigned long rgb = std::strtoul(colour.c_str(), &end, 16);
        // The emptiness test matters because strtoul gives 0 for an empty string, which would
        // paint the text black.
        if (end && *end == '\0' && !colour.empty()) field->setColor(static_cast<uint32_t>(rgb & 0xFFFFFF));
    }
    field->setText(text.substr(second + 1));
}

// The size is widened to a signed 64-bit value so that the comparison with the signed cap stays
// signed. Reaching the cap already counts as full: 50 heroes with a cap of 50 gives true.
bool SummonCards::rosterFull() {
    const int32_t cap = GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(SYS_MAX_HEROES).toInt();
    return static_cast<int64_t>(Start::model::YLStartManager::getInstance()->getMercArr().size()) >= cap;
}

void SummonCards::warn(int32_t text) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME,
                                                       runtime::Value(Config::LanguageConfig::Get(text)), true, -1, -1);
}

void SummonCards::paid(const std::shared_ptr<Start::model::vo::MercZhaoHuanCfgVo>& kind, bool direct) {
    using Start::controller::YLStartController;
    // A null kind skips the price check and goes to the controller, as do an unpriced kind, a
    // covered price and a crystal shortage.
    if (kind) {
        const auto price = YLStartController::zhaoHuanPrice(*kind);
        // Short of gold or diamonds: the answer the server's refusal (106, 107) would bring, and
        // nothing goes out; crystals short are the hero controller's own warning.
        if (price.priced() && !price.covered() && price.currency != Module::sysTips::tips::SaleTip::CRYSTAL) {
            auto& tips = Module::sysTips::SysController::getInstance();
            if (price.currency == Module::sysTips::tips::SaleTip::GOLD)
                tips.showAlchemy();
            else
                tips.showBuy();
            return;
        }
    }
    YLStartController::getInstance()->zhaoHuan(kind, direct);
}

}  // namespace Module::YingLingNew::ZhaoHuan::view
