/*
 * Draws one reward row and sends its claim. New data is stored first and drawn only once the skin
 * exists, so data and layout may arrive in either order. Each redraw clears the texts, arms the
 * claim button if it is not yet armed, and then fills in the held entry. The touch handler reads
 * that entry when the touch comes, so a reused row claims for the player it shows now.
 */
#include "features/welfare/Module/InviteSystem/View/LingQuCell.h"

#include "core/Config/AccountInfo.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "features/welfare/Module/InviteSystem/View/InviteTouch.h"
#include "features/welfare/Module/InviteSystem/request/InviteRequest.h"
#include "features/welfare/Module/Welfare/module/WireValue.h"
#include "net/Socket/loginCmd/SCMDAwardVo.h"

namespace Module::InviteSystem::View {

using Module::Welfare::module::wireValue;

namespace {
engine::text::TextField* cellField(const std::shared_ptr<engine::display::Sprite>& root, const char* name) {
    return root ? dynamic_cast<engine::text::TextField*>(root->getChildByName(name)) : nullptr;
}
void cellText(engine::text::TextField* f, const std::string& text) {
    if (f) f->setText(text);
}
}  // namespace

LingQuCell::LingQuCell() { setUiRPath(LAYOUT); }

// The claim handler captures this, so the listening must end before the cell goes.
LingQuCell::~LingQuCell() { mClaim.cancel(); }

// Null is accepted: the redraw then leaves the three texts empty.
void LingQuCell::setData(const std::shared_ptr<Socket::loginCmd::SCMDAwardVo>& value) {
    _data = value;
    if (skin()) updateView();
}

// Draws the entry that setData stored before the skin was there; without one, drawing and arming
// the button wait for setData.
void LingQuCell::onInitView() {
    if (_data) updateView();
}

void LingQuCell::resetView() {
    cellText(cellField(skin(), "numTxt"), "");
    cellText(cellField(skin(), "nameTxt"), "");
    cellText(cellField(skin(), "goodTxt"), "");
}

void LingQuCell::updateView() {
    resetView();
    auto* button = skin() ? skin()->getChildByName("getBtn") : nullptr;
    // updateView runs again for every new entry; the active() test keeps one listener on the
    // button, so one touch sends one claim.
    if (button && !mClaim.active())
        mClaim = onTouchEnded(button, [this](engine::display::DisplayObject&) { onTouchHandle(); });
    loadSingleAndFill("_icon", DIAMOND_ICON);
    if (!_data) return;
    // The same amount goes into two texts: 20 diamonds put "20" in both numTxt and goodTxt.
    const std::string diamonds = std::to_string(wireValue(_data->c_diamondNum));
    cellText(cellField(skin(), "numTxt"), diamonds);
    cellText(cellField(skin(), "nameTxt"), _data->b_userName.value_or(""));
    cellText(cellField(skin(), "goodTxt"), diamonds);
}

void LingQuCell::onTouchHandle() {
    if (!_data) return;
    request::InviteRequest::getInstance()->lingQuReq(CLAIM_INVITED, wireValue(_data->a_userId), 0);
}

}  // namespace Module::InviteSystem::View
