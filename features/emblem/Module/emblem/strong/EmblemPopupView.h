#pragma once
// The set-bonus tip of line-up 1's emblems over the emblem tier table. A tip
// asked for before its layout has loaded shows once the layout is there.
#include <string>

#include "features/item/Module/Item/view/SetBonusTip.h"

namespace Module::emblem::strong {

class EmblemPopupView : public Module::Item::view::SetBonusTip {
public:
    static constexpr const char* LAYOUT = "emblem/emblem_popup.ui";

    EmblemPopupView();
    std::string className() const override { return "EmblemPopupView"; }

protected:
    std::optional<Tier> tierRecord(int32_t tier) const override;
};

}  // namespace Module::emblem::strong
