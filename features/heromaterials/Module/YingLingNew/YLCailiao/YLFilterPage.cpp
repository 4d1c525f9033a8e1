/*
 * Connects the filter buttons to a filter number and a label, and leaves the list itself to the
 * derived page. A button tap goes through onselect, which names the filter, to setSelection, which
 * stores the number and calls the derived updateList. Opening and closing the panel is handed to
 * YLFilterPanel.
 */
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLFilterPage.h"

#include "core/Config/LanguageConfig.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::YingLingNew::YLCailiao {

using Config::LanguageConfig;

// Call it after the list has been placed, since the panel is raised above the children present at
// that moment. It names filter 1 but neither stores a number nor fills the list; the derived page
// does that through setSelection.
void YLFilterPage::setUpFilters(const char* panelName, const char* otherPanel, int32_t buttons, int32_t builtText,
                                int32_t pickedText) {
    mPickedText = pickedText;
    // The layout holds the panels of both pages, so the one not used here is hidden.
    if (auto* other = getChildDeeply(otherPanel)) other->setVisible(false);
    _select = find<engine::display::DisplayObjectContainer>(panelName);
    if (_select) {
        // Above the list.
        addChild(std::static_pointer_cast<engine::display::DisplayObject>(_select->shared_from_this()));
        // Each handler keeps its own copy of i, so "_btn3" always reports filter 3.
        for (int32_t i = 1; i <= buttons; ++i)
            if (auto* button = getChildDeeply("_btn" + std::to_string(i), _select))
                mTouches += engine::events::onTap(*button, [this, i] { onselect(i); });
    }
    _currentMod = find<engine::text::TextField>(CHOOSE_LABEL);
    // buttonLabel reads from _select, which therefore has to be bound before this line.
    if (_currentMod) _currentMod->setText(LanguageConfig::Get(builtText) + buttonLabel(1));
    mPanel.setPanel(_select);
    if (auto* choose = getChildDeeply(CHOOSE_BUTTON))
        mTouches += engine::events::onTap(*choose, [this] { mPanel.show(); });
}

// A filter button may be a Scale9Button or a plain TextField. With no panel, no such button or
// another type, the label is empty and only the prefix text shows.
std::string YLFilterPage::buttonLabel(int32_t number) const {
    auto* button = _select ? getChildDeeply("_btn" + std::to_string(number), _select) : nullptr;
    if (auto* scale9 = dynamic_cast<::common::uiComponents::Scale9Button*>(button)) return scale9->text();
    if (auto* field = dynamic_cast<engine::text::TextField*>(button)) return field->text();
    return "";
}

void YLFilterPage::onselect(int32_t number) {
    if (!layoutBuilt()) return;
    if (_currentMod) _currentMod->setText(LanguageConfig::Get(mPickedText) + buttonLabel(number));
    setSelection(number);
}

// Does not touch the label or check the range; the derived list rules receive the number as given.
void YLFilterPage::setSelection(int32_t type) {
    _type = type;
    updateList();
}

void YLFilterPage::onDeactive() {
    // Hiding also cancels the stage listener, so an inactive page no longer reacts to touches. The
    // filter number is kept.
    mPanel.hide();
    YLMaterialPage::onDeactive();
}

void YLFilterPage::OnPutIntoPool() {
    // A pooled page stays alive, so the panel's destructor cannot be relied on to close it here.
    mPanel.hide();
    YLMaterialPage::OnPutIntoPool();
}

}  // namespace Module::YingLingNew::YLCailiao
