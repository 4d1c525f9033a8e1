/*
 * Wraps TipsManager::show for the tower modes, turning a text number or a price into the value
 * each tip expects.
 */
#include "features/tower/Module/common/Tips.h"

#include "core/Config/LanguageConfig.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::tower {

using ::common::uiComponents::manager::TipsManager;
using Module::sysTips::tips::SaleTip;

void warnTip(int32_t text) {
    TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(Config::LanguageConfig::Get(text)), true, -1,
                      -1);
}

// With a price of 50, 49 crystals give the DIAMOND type and 50 give CRYSTAL, as an exact match is
// enough. Nothing is spent here; the callback acts on the button.
void spendTip(int32_t price, SaleTip::CallBack onClose) {
    const int64_t crystal = Module::Economy::EconomyManager::getInstance().economy().crystal;
    TipsManager::show(
        SaleTip::NAME,
        runtime::Value::object({{"type", runtime::Value(crystal < price ? SaleTip::DIAMOND : SaleTip::CRYSTAL)},
                                {"money", runtime::Value(price)},
                                {"callBack", runtime::Value::box(std::move(onClose))}}),
        true, -1, -1);
}

}  // namespace Module::tower
