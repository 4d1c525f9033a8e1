/*
 * A content page that keeps raw pointers to its layout elements, grouped by tier and by prize
 * slot, and redraws them from the model. onInitView must fill the bundles before the rest has
 * something to draw on. stateChange, updateList and comeBack can then be called from outside as
 * new data arrives. Selection, tier rows and tier bundles share one zero-based index.
 */
#pragma once
// The invitation page (key 350, the welfare hall's tab 66): the own code, four
// tiers with their claim buttons, the selected tier's gift pack in four prize
// slots, the invited players' rewards waiting, and the share button.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "features/welfare/Module/InviteSystem/Model/InviteTierVo.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace engine::display
namespace engine::text {
class TextField;
}
namespace common::uiComponents {
class Canvas;
class Scale9Button;
}  // namespace common::uiComponents
namespace Socket::itemCmd {
class SCMD1298;
}

namespace Module::InviteSystem::View {

class NewInviteView : public GameBase::Main::view::ContentView {
public:
    // The share page uses this layout too and hides the tier elements that this page draws.
    static constexpr const char* LAYOUT = "invite/MyInviteView.ui";
    static constexpr const char* ATLAS = "main";
    // Must equal the number of names in TIER_BOXES, as item_TouchHandler uses it to index them.
    static constexpr int32_t TIERS = 4;
    static constexpr int32_t CLAIM_TIER = 12;
    static constexpr int32_t TEXT_SHARE = 1269, TEXT_SHARE_FACEBOOK = 1446;
    // Tier states of the invitation data.
    static constexpr int32_t IN_PROGRESS = 1, CLAIMABLE = 2, CLAIMED = 3;
    static constexpr int32_t HERO_PRIZE = 2;

    // Elements of one tier box. The pointers do not own anything, and each stays null when the
    // layout lacks its element, so test before use.
    struct TierBundle {
        engine::display::DisplayObjectContainer* box = nullptr;
        engine::display::DisplayObject* iconBmp = nullptr;
        common::uiComponents::Canvas* borderCvs = nullptr;
        engine::text::TextField *yqTxt = nullptr, *yqnumTxt = nullptr, *yqrenTxt = nullptr, *gotTxt = nullptr;
        common::uiComponents::Scale9Button* getBtn = nullptr;
        engine::display::DisplayObject* choose = nullptr;
    };
    // Elements of one prize slot, with the same rule as for the tiers: borrowed and possibly null.
    struct SlotBundle {
        engine::display::DisplayObjectContainer* box = nullptr;
        engine::display::DisplayObject* iconBmp = nullptr;
        common::uiComponents::Canvas *borderCvs = nullptr, *bgCvs = nullptr, *jyCvs = nullptr;
        engine::text::TextField* numTxt = nullptr;
    };

    NewInviteView();
    ~NewInviteView() override;
    std::string className() const override { return "NewInviteView"; }

    void stateChange();
    // Draws a gift pack's contents, when they are the selected tier's pack.
    void updateList(const std::shared_ptr<Socket::itemCmd::SCMD1298>& message);
    // Draws the selected tier's pack from the cache or requests it; does nothing when no row is
    // selected.
    void comeBack();
    void item_TouchHandler(const std::string& name);
    // Claims the tier whose row id is the button's name, so it works only on buttons that
    // stateChange has named.
    void onTouch(engine::display::DisplayObject& button);
    void btnReceive();
    void xinBtn();

    int32_t order() const { return _order; }
    const std::vector<TierBundle>& tiers() const { return _listLB; }
    const std::vector<SlotBundle>& slots() const { return _listJP; }
    const std::vector<Model::InviteTierVo>& tierRows() const { return _xmlList; }
    engine::text::TextField* txtNum1() const { return _txtNum1; }
    engine::text::TextField* txtNum2() const { return _txtNum2; }
    engine::text::TextField* numTxt() const { return _numTxt; }
    engine::text::TextField* inviteTxt() const { return _inviteTxt2; }
    engine::text::TextField* libaoTxt() const { return _libao; }
    common::uiComponents::Scale9Button* reciveBtn() const { return _recive; }
    common::uiComponents::Scale9Button* shareBtn() const { return _shareBtn; }

protected:
    void onInitView() override;

private:
    void addEvent();
    const Model::InviteTierVo* selectedRow() const;
    void fillIcon(engine::display::DisplayObject* icon, common::uiComponents::Canvas* frame, int32_t itemId);

    // Row k belongs to box k of _listLB; the two may differ in length, so check both before
    // indexing.
    std::vector<Model::InviteTierVo> _xmlList;
    std::vector<TierBundle> _listLB;
    std::vector<SlotBundle> _listJP;
    engine::text::TextField *_txtNum1 = nullptr, *_txtNum2 = nullptr, *_numTxt = nullptr, *_inviteTxt2 = nullptr,
                            *_libao = nullptr;
    common::uiComponents::Scale9Button *_recive = nullptr, *_shareBtn = nullptr;
    // Index of the selected tier, 0 to 3; the first one is selected at the start.
    int32_t _order = 0;
    // Buttons that already have a claim listener. stateChange runs many times, and without this
    // set a touch would send one claim for each earlier run. The pointers are only compared, never
    // followed.
    std::set<const engine::display::DisplayObject*> mClaimButtons;
    // Holds the touches of boxes and buttons together, claim buttons included; the destructor ends
    // them all at once.
    runtime::Subscriptions mTouches;
    runtime::Subscription mRefill;
};

}  // namespace Module::InviteSystem::View
