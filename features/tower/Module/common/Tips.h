#pragma once
// The tips the tower modes' controllers show: a refusal or notice by its text
// number, and the spend tip of a paid reset (diamond price while the crystals
// are below it, else crystal price), which calls back with the button pressed.
#include <cstdint>

#include "ui/Module/sysTips/tips/SaleTip.h"

namespace Module::tower {

void warnTip(int32_t text);
void spendTip(int32_t price, Module::sysTips::tips::SaleTip::CallBack onClose);

}  // namespace Module::tower
