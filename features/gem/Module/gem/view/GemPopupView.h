#pragma once
// The set-bonus tip of line-up 1's gems over the gem tier table. A tip asked
// for before its layout is built is dropped: the next ask shows.
#include <string>

#include "features/item/Module/Item/view/SetBonusTip.h"

namespace Module::gem::view {

class GemPopupView : public Module::Item::view::SetBonusTip {
public:
    static constexpr const char* LAYOUT = "gem/gem_popup.ui";

    GemPopupView();
    std::string className() const override { return "GemPopupView"; }

protected:
    std::optional<Tier> tierRecord(int32_t tier) const override;
};

}  // namespace Module::gem::view
