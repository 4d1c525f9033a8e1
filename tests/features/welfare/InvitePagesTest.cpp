// The invitation pages over the feature's own layouts: the controller's pages
// from the pool, the tiers with their header and claims, the gift packs asked
// once and drawn only for the selected tier, the reward pop-up that follows the
// data only while shown, the friend-code page with its field, and the share page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/welfare/Module/InviteSystem/Controller/InviteController.h"
#include "features/welfare/Module/InviteSystem/Model/InviteModel.h"
#include "features/welfare/Module/InviteSystem/View/LingQuCell.h"
#include "features/welfare/Module/InviteSystem/View/LingQuList.h"
#include "features/welfare/Module/InviteSystem/View/LingQuView.h"
#include "features/welfare/Module/InviteSystem/View/MyInviteCell.h"
#include "features/welfare/Module/InviteSystem/View/NewInviteView.h"
#include "features/welfare/Module/InviteSystem/View/OtherInviteCell.h"
#include "features/welfare/Module/InviteSystem/message/InviteMessage.h"
#include "features/welfare/Module/InviteSystem/request/InviteRequest.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "net/Socket/itemCmd/SCMD1298.h"
#include "net/Socket/loginCmd/SCMD107.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/FeatureModule.h"
#include "tests/features/welfare/support/InviteEnv.h"
#include "tests/support/Backdrop.h"
#include "tests/support/LoopWait.h"
#include "textinput/controls/TextInput.h"
#include "textinput/events/InputEventType.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

// Declares the welfare module so that SetUp can call its install_welfare().
VELMORA_FEATURE_MODULE_DECLARATION(welfare)

using namespace welfaretest;
using common::Events::GameDispatcher;
using GameBase::WindowMgr::model::PopKey;
using Module::InviteSystem::Controller::InviteController;
using Module::InviteSystem::Model::InviteModel;
using Module::InviteSystem::View::LingQuCell;
using Module::InviteSystem::View::LingQuView;
using Module::InviteSystem::View::MyInviteCell;
using Module::InviteSystem::View::NewInviteView;
using Module::InviteSystem::View::OtherInviteCell;
using Bytes = std::vector<uint8_t>;

namespace {

// 109 for (kind, user, order).
Bytes claim(uint8_t kind, uint8_t user, uint8_t order) { return {0x00, 0x08, 0x00, 0x6D, kind, 0, 0, 0, user, order}; }
// 1298 asking for a gift pack's contents.
Bytes askPack(int32_t pack) { return {0x00, 0x05, 0x05, 0x12, uint8_t(pack >> 8), uint8_t(pack & 0xFF), 0x04}; }

// A missing object counts as not shown. Only the object's own flag is read, not whether a parent
// hides it.
bool shown(const engine::display::DisplayObject* object) { return object && object->visible(); }

// Pages are driven from both ends: data() and serverSends() play the server, press() the player,
// and sent() gives the frames that left since it was last asked.
class InvitePages : public InviteEnv {
protected:
    void SetUp() override {
        InviteEnv::SetUp();
        if (!ready()) return;
        velmora::features::install_welfare();
        Module::Item::Main::ItemController::getInstance();
        // Drops the frames of the set-up, so the first sent() of a test holds only its own.
        sent();
    }
    // The pages go before the base is taken down, and the channel, which is static and would last
    // into the next test, goes back to 7.
    void TearDown() override {
        for (auto& page : pages) page->dispose();
        pages.clear();
        GameBase::platform::PlatformSDK::PLATFORM_NAME = 7;
        InviteEnv::TearDown();
    }
    // A page on the stage with its layout built, taken from the pool as the controller would.
    template <class Page>
    Page& open(std::shared_ptr<Page> page = std::make_shared<Page>()) {
        // The layout is awaited on the stage, and the pool step comes after that wait. The page
        // list keeps the page alive behind the returned reference until TearDown.
        stage().addChild(page);
        EXPECT_TRUE(until([&] { return page->skin() != nullptr; }));
        page->OnGetFromPool();
        pages.push_back(page);
        return *page;
    }
    // The controller's invitation page, made anew, on the stage with its layout built.
    NewInviteView& openInvitePage() {
        auto& ctrl = *InviteController::GetInstance();
        // Without this the show event would give back a page that is already open, with the
        // visible texts of its last evaluation.
        ctrl.disposeViewResource();
        GameDispatcher::sendNotify(PopKey::showEvent(PopKey::INVITE_MY));
        auto page = ctrl.newInvite();
        // EXPECT and not ASSERT, since GoogleTest's fatal checks work only in functions returning
        // void.
        EXPECT_NE(page, nullptr);
        stage().addChild(page);
        EXPECT_TRUE(until([&] { return page->skin() != nullptr; }));
        return *page;
    }
    // Frames go by: window fades end, pages' frame work runs.
    void frames(int count = 3) {
        for (int i = 0; i < count; ++i) engine().advanceTime(0.6);
    }
    void data(const InviteData& d) { serverSends(107, record(d)); }
    // Gives null for a null root or one that is no container, and shown() and textOf() accept
    // null, so a missing part ends as a failed comparison.
    static engine::display::DisplayObject* in(engine::display::DisplayObject* root, const std::string& name) {
        auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(root);
        return box ? box->getChildByName(name) : nullptr;
    }
    // A missing field gets a text of its own, so that it cannot pass for the empty text that some
    // checks expect.
    static std::string textOf(engine::display::DisplayObject* field) {
        auto* t = dynamic_cast<engine::text::TextField*>(field);
        return t ? t->text() : "<none>";
    }

    std::vector<std::shared_ptr<GameBase::Main::view::ContentView>> pages;
};

// What a tier shows: claimed text, claim button (by name), the three count texts.
std::string tierShows(const NewInviteView::TierBundle& tier) {
    std::string s;
    if (shown(tier.gotTxt)) s += "got ";
    if (shown(tier.getBtn)) s += "claim:" + tier.getBtn->name() + " ";
    // The count is reported only when all three texts are visible, so a tier showing just part of
    // them does not match its case.
    if (shown(tier.yqTxt) && shown(tier.yqnumTxt) && shown(tier.yqrenTxt)) s += "needs:" + tier.yqnumTxt->text() + " ";
    return s;
}

}  // namespace

TEST_F(InvitePages, ShowEventsOpenPagesFromThePoolByClass) {
    auto& ctrl = *InviteController::GetInstance();
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::INVITE_MY));
    auto first = ctrl.newInvite();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->key(), PopKey::INVITE_MAIN_VIEW);  // the hall's tab 66 opens page 350
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::INVITE_MY));
    EXPECT_EQ(ctrl.newInvite(), first);
    // Going back hands the page to the pool and the controller lets go of it, hence the null.
    first->splitBack();
    EXPECT_EQ(ctrl.newInvite(), nullptr);
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::INVITE_MY));
    EXPECT_EQ(ctrl.newInvite(), first);  // taken back from the pool
    first->splitBack();

    // Another class under key 350 in the pool is not taken for the invitation page.
    auto other = std::make_shared<GameBase::Main::view::ContentView>();
    // The same key on a page of another class: a lookup by key alone would return this one. It
    // also has to be left in the pool, as the check of GetView shows.
    other->setKey(PopKey::INVITE_MAIN_VIEW);
    GameBase::Main::model::ViewPool::GetInstance().PushView(other);
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::INVITE_MY));
    ASSERT_NE(ctrl.newInvite(), nullptr);
    EXPECT_NE(static_cast<void*>(ctrl.newInvite().get()), static_cast<void*>(other.get()));
    EXPECT_EQ(GameBase::Main::model::ViewPool::GetInstance().GetView(PopKey::INVITE_MAIN_VIEW), other);

    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::INVITE_OTHER));
    ASSERT_NE(ctrl.inviteOther(), nullptr);
    EXPECT_EQ(ctrl.inviteOther()->key(), PopKey::INVITE_OTHER);

    GameDispatcher::sendNotify(Module::InviteSystem::message::InviteMessage::showLingQuWin);
    auto popup = ctrl.lingquView();
    ASSERT_NE(popup, nullptr);
    GameDispatcher::sendNotify(Module::InviteSystem::message::InviteMessage::showLingQuWin);
    EXPECT_EQ(ctrl.lingquView(), popup);
    EXPECT_TRUE(popup->isPop());
}

TEST_F(InvitePages, TierStatesAndTheHeaderTheyLeave) {
    // Tier states, what each tier shows, the header's target and pack (all count texts shown before).
    struct Case {
        std::vector<int32_t> states;
        std::vector<std::string> tiers;
        std::string target, pack;
    };
    // States by the first case: 3 claimed, 2 ready to claim, 1 still counting, 0 nothing shown.
    // The header takes the first tier in state 1 whose count text was already visible, so {3, 2,
    // 1, 0} gives tier 3 and four 1s give tier 1.
    const std::vector<Case> cases = {
        {{3, 2, 1, 0}, {"got ", "claim:22 ", "needs:3 ", ""}, "3", "Gold pack"},
        {{1, 1, 1, 1}, {"needs:1 ", "needs:2 ", "needs:3 ", "needs:4 "}, "1", "Bronze pack"},
        {{2, 2, 2, 1}, {"claim:21 ", "claim:22 ", "claim:23 ", "needs:4 "}, "4", "Royal pack"},
    };
    for (const auto& c : cases) {
        InviteData d;
        d.tiers = c.states;
        // Sent before the page is made, so that the new page, with all its count texts still
        // visible, evaluates these states first.
        data(d);
        auto& page = openInvitePage();
        std::vector<std::string> tiers;
        for (const auto& tier : page.tiers()) tiers.push_back(tierShows(tier));
        EXPECT_EQ(tiers, c.tiers) << c.target;
        EXPECT_EQ(page.txtNum1()->text(), c.target);
        EXPECT_EQ(page.libaoTxt()->text(), c.pack);
    }
    // The header follows the count texts as the last evaluation left them: after the case
    // above only tier 4 showed one, so tiers 1 and 2 in progress change nothing at first...
    InviteData d;
    d.tiers = {1, 1, 0, 0};
    data(d);
    // The same page as in the last case and not a new one, because the texts it left visible are
    // what this part depends on.
    auto& page = *InviteController::GetInstance()->newInvite();
    EXPECT_EQ(page.txtNum1()->text(), "4");
    EXPECT_EQ(page.libaoTxt()->text(), "Royal pack");
    // ...and tier 1 fills it at the next evaluation.
    page.stateChange();
    EXPECT_EQ(page.txtNum1()->text(), "1");
    EXPECT_EQ(page.libaoTxt()->color(), common::Consts::Color::StarColor(2));
}

TEST_F(InvitePages, CodesCountsAndTheWaitingRewards) {
    InviteData d;
    d.inviteCode = "ABC-9";
    d.needNum = 6;
    data(d);
    // This page is not the one the controller holds, so new data does not reach it and the test
    // calls stateChange() itself.
    auto& page = open<NewInviteView>();
    EXPECT_EQ(page.inviteTxt()->text(), "ABC-9");
    EXPECT_EQ(page.txtNum2()->text(), "6");
    EXPECT_EQ(page.numTxt()->text(), "0");
    // With no reward waiting the button is hidden; one entry in the list brings it up, and it
    // opens the controller's pop-up.
    EXPECT_FALSE(shown(page.reciveBtn()));
    d.awards = {{123, "Ann", 50}};
    data(d);  // the controller re-evaluates the open page
    EXPECT_EQ(page.numTxt()->text(), "0") << "not the controller's page";
    page.stateChange();
    EXPECT_EQ(page.numTxt()->text(), "1");
    EXPECT_TRUE(shown(page.reciveBtn()));
    press(page.reciveBtn());
    ASSERT_NE(InviteController::GetInstance()->lingquView(), nullptr);
}

TEST_F(InvitePages, ClaimsAndGiftPacksAskedOnceShownForTheSelectedTier) {
    InviteData d;
    // Only the second tier can be claimed, so only it has a claim button to press.
    d.tiers = {1, 2, 1, 1};
    data(d);
    auto& page = openInvitePage();
    EXPECT_EQ(sent(), std::vector<Bytes>{askPack(PACKS[0])});  // the first tier is selected
    // One text per slot: the count, a star where the mark is shown, and a dash for a hidden slot.
    auto slots = [&] {
        std::vector<std::string> shownSlots;
        for (const auto& slot : page.slots())
            shownSlots.push_back(shown(slot.box) ? slot.numTxt->text() + (shown(slot.jyCvs) ? "*" : "") : "-");
        return shownSlots;
    };
    // Each shown count is the entry's times the tier's; a hero card of rank above 0 is marked; four at most.
    serverSends(1298, pack(PACKS[0], {{1, GEM, 5}, {2, HERO_CARD, 1}, {2, PLAIN_HERO, 1}, {1, GEM, 1}, {1, GEM, 9}}));
    EXPECT_EQ(slots(), (std::vector<std::string>{"10", "2*", "2", "2"}));

    // The claim button lies in its tier: the touch claims and selects that tier.
    press(page.tiers()[1].getBtn);
    // The claim goes first and the pack request second. The 22 is the button's name, sent as the
    // order; the selected tier is index 1.
    EXPECT_EQ(sent(), (std::vector<Bytes>{claim(12, OWN_ID, 22), askPack(PACKS[1])}));
    EXPECT_EQ(page.order(), 1);
    press(page.tiers()[2].box);
    EXPECT_EQ(page.order(), 2);
    EXPECT_FALSE(shown(page.tiers()[1].choose));
    EXPECT_TRUE(shown(page.tiers()[2].choose));
    EXPECT_EQ(sent(), std::vector<Bytes>{askPack(PACKS[2])});
    // A late answer for a tier no longer selected is kept, not drawn.
    serverSends(1298, pack(PACKS[1], {{1, GEM, 7}}));
    EXPECT_EQ(slots(), (std::vector<std::string>{"10", "2*", "2", "2"}));
    // 4 times the third tier's 3 is 12. The pack has one entry, so the slots filled by the earlier
    // pack have to be hidden again.
    serverSends(1298, pack(PACKS[2], {{1, GEM, 4}}));
    EXPECT_EQ(slots(), (std::vector<std::string>{"12", "-", "-", "-"}));

    // These three packs were answered before, so choosing the tiers again sends nothing. The last
    // one drawn is the second tier's, from the late answer kept above: 7 times 1.
    press(page.tiers()[0].box);
    press(page.tiers()[2].box);
    press(page.tiers()[1].box);
    EXPECT_TRUE(sent().empty()) << "each pack is asked once";
    EXPECT_EQ(slots(), (std::vector<std::string>{"7", "-", "-", "-"}));
    press(page.tiers()[3].box);
    serverSends(1298, pack(PACKS[3], {{1, GEM, 4}}));
    EXPECT_EQ(slots(), (std::vector<std::string>{"0", "-", "-", "-"}));  // a tier without a count gives none
}

TEST_F(InvitePages, ShareButtonByChannel) {
    const std::vector<std::tuple<int32_t, std::string, std::string>> cases = {{17, text(1446), ""},
                                                                              {7, text(1269), "WarnTip " + text(508)}};
    for (const auto& [channel, label, tip] : cases) {
        // Set before the page opens, because the label is read straight after. On channel 17 the
        // touch gives no tip, on 7 a warning.
        GameBase::platform::PlatformSDK::PLATFORM_NAME = channel;
        auto& page = open<NewInviteView>();
        ASSERT_NE(page.shareBtn(), nullptr);
        EXPECT_EQ(page.shareBtn()->text(), label);
        press(page.shareBtn());
        EXPECT_EQ(takeTip(), tip) << channel;
    }
}

TEST_F(InvitePages, RewardPopUpFollowsTheDataOnlyWhileShown) {
    InviteData d;
    d.awards = {{123, "Ann", 50}, {124, "Bo", 20}, {125, "Cy", 5}};
    data(d);
    GameDispatcher::sendNotify(Module::InviteSystem::message::InviteMessage::showLingQuWin);
    auto popup = InviteController::GetInstance()->lingquView();
    ASSERT_NE(popup, nullptr);
    stage().addChild(popup);
    ASSERT_TRUE(until([&] { return popup->skin() && popup->grid(); }));
    // Reads the list behind the grid and not the drawn rows, so it needs no wait for row layouts.
    // An entry without a value shows as a question mark, one without a name as empty.
    auto names = [&] {
        std::vector<std::string> shownNames;
        auto rows = popup->grid()->data();
        for (uint32_t i = 0; i < rows->length(); ++i) {
            const auto* entry = rows->getItemAt(int32_t(i)).unbox<std::shared_ptr<Socket::loginCmd::SCMDAwardVo>>();
            shownNames.push_back(entry && *entry ? (*entry)->b_userName.value_or("") : "?");
        }
        return shownNames;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Ann", "Bo", "Cy"}));
    d.awards = {{124, "Bo", 20}};
    data(d);
    EXPECT_EQ(names(), (std::vector<std::string>{"Bo"}));

    // A row claims its player's diamonds.
    LingQuCell cell;
    // The cell lives on the test's stack, so the pointer given to the stage has a deleter that
    // does nothing.
    stage().addChild(std::shared_ptr<LingQuCell>(&cell, [](LingQuCell*) {}));
    // The row is given before the wait for the layout; the texts checked below show that the cell
    // has it once the skin is built.
    cell.setData(InviteModel::GetInstance()->getAwardList().front());
    ASSERT_TRUE(until([&] { return cell.skin() != nullptr; }));
    EXPECT_EQ(textOf(in(cell.skin().get(), "nameTxt")), "Bo");
    EXPECT_EQ(textOf(in(cell.skin().get(), "numTxt")), "20");
    press(in(cell.skin().get(), "getBtn"));
    EXPECT_EQ(sent(), std::vector<Bytes>{claim(11, 124, 0)});
    // Taken off the stage before the scope ends, or the stage would hold a pointer to a dead cell.
    cell.removeFromParent();

    // Lets the opening effect end before the touch, and the frames after it do the same for
    // closing.
    frames();
    press(in(popup->skin().get(), "closeBtn"));
    frames();
    EXPECT_FALSE(popup->isPop());
    // The data changes while the pop-up is closed. Its list keeps Bo until the next show, which
    // then reads the current, empty awards into the same pop-up with the same mask.
    d.awards = {};
    data(d);
    EXPECT_EQ(names(), (std::vector<std::string>{"Bo"})) << "a closed pop-up does not follow";
    auto mask = popup->mask();
    EXPECT_EQ(testsupport::drawnColour(mask.get()), 0xD9000000u) << "black at alpha 0xD9 under the rows";
    GameDispatcher::sendNotify(Module::InviteSystem::message::InviteMessage::showLingQuWin);
    EXPECT_EQ(InviteController::GetInstance()->lingquView(), popup);
    EXPECT_TRUE(names().empty());
    EXPECT_EQ(popup->mask(), mask);
}

TEST_F(InvitePages, FriendCodeButtonsByTheInvitedPlayersAwards) {
    using common::uiComponents::Scale9Button;
    // Recharge and code award states: each button's text, colour and whether it takes touches.
    struct Case {
        bool record;
        int32_t recharge, code;
        std::string rechargeBtn, codeBtn;
    };
    // Text, font colour as a decimal number and touchability in one string: green, 0x00FF00, reads
    // 65280.
    auto look = [](Scale9Button* b) {
        return b->text() + " " + std::to_string(b->fontColor()) + (b->touchable() ? " on" : " off");
    };
    const std::string white = std::to_string(0xFFFFFF), green = std::to_string(0x00FF00),
                      grey = std::to_string(0x999999);
    // The first case sends no record at all and has to stay first, since the loop never takes back
    // a record once sent. State 1 differs between the buttons: recharge can be touched, the code
    // button cannot.
    const std::vector<Case> cases = {
        {false, 0, 0, text(504) + " " + grey + " off", text(507) + " " + grey + " off"},
        {true, 1, 1, text(502) + " " + white + " on", text(507) + " " + grey + " off"},
        {true, 2, 2, text(503) + " " + green + " on", text(505) + " " + green + " on"},
        {true, 3, 3, text(504) + " " + grey + " off", text(506) + " " + grey + " off"},
    };
    auto& page = open<OtherInviteCell>();
    for (const auto& c : cases) {
        if (c.record) {
            InviteData d;
            d.recharge = c.recharge;
            d.code = c.code;
            data(d);  // refreshes the page on "inviteDataUpdate"
        }
        EXPECT_EQ(look(dynamic_cast<Scale9Button*>(page.child("chongZhiBtn"))), c.rechargeBtn) << c.recharge;
        EXPECT_EQ(look(dynamic_cast<Scale9Button*>(page.child("lingQuBtn"))), c.codeBtn) << c.code;
    }
}

TEST_F(InvitePages, FriendCodeTouches) {
    auto& page = open<OtherInviteCell>();
    // open() does not call addEvent(), so it is done here before the first press.
    page.addEvent();
    InviteData d;
    // (recharge, code) then what a touch on the recharge button gives.
    d.recharge = 1;
    d.code = 1;
    data(d);
    press(page.child("chongZhiBtn"));
    EXPECT_EQ(takeTip(), "WarnTip " + text(500));
    std::vector<std::string> opened;
    runtime::Subscription sub = GameDispatcher::addNotify(
        "evt_show_content_5",
        runtime::Listener([&](common::Events::ParamEvent* e) { opened.push_back(e->param.toString()); }));
    // The recharge state is still 1. What changes the outcome is the code state: at 1 the touch
    // warns, at 2 it opens the content.
    d.code = 2;
    data(d);
    press(page.child("chongZhiBtn"));
    EXPECT_EQ(opened, std::vector<std::string>{"46"});
    d.recharge = 2;
    data(d);
    press(page.child("chongZhiBtn"));
    press(page.child("lingQuBtn"));
    EXPECT_EQ(sent(), (std::vector<Bytes>{claim(21, OWN_ID, 0), claim(22, OWN_ID, 0)}));

    // The field: its prompts are no code; what is typed goes as typed.
    auto* input = page.input();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->text(), text(498));
    for (const std::string& prompt : {text(498), text(501), std::string()}) {
        input->setText(prompt);
        press(page.child("sendBtn"));
        // Stops the test when no box is open, because front() on an empty list is undefined.
        ASSERT_EQ(common::uiComponents::Alert::openAlerts().size(), 1u) << prompt;
        EXPECT_EQ(common::uiComponents::Alert::openAlerts().front()->text(), text(499));
        // Clears the box in each round, as the next one expects exactly one to be open.
        common::uiComponents::Alert::resetStatics();
    }
    EXPECT_TRUE(sent().empty());
    // The blanks stay. The frame's 14 bytes after the length are the id 108 in two, the text
    // length 10 in two and the ten characters.
    input->setText(" Friend-1 ");
    press(page.child("sendBtn"));
    EXPECT_EQ(
        sent(),
        (std::vector<Bytes>{{0x00, 0x0E, 0x00, 0x6C, 0x00, 0x0A, ' ', 'F', 'r', 'i', 'e', 'n', 'd', '-', '1', ' '}}));

    // Focus empties only the second prompt.
    for (const auto& [before, after] : std::vector<std::pair<std::string, std::string>>{
             {text(501), ""}, {text(498), text(498)}, {"typed", "typed"}}) {
        input->setText(before);
        engine::events::Event focus(textinput::events::InputEventType::FOCUS_IN);
        input->dispatchEvent(focus);
        EXPECT_EQ(input->text(), after) << before;
    }
}

TEST_F(InvitePages, FriendCodeFieldLeavesTheScreenWithThePageAndForTips) {
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::INVITE_OTHER));
    auto page = InviteController::GetInstance()->inviteOther();
    ASSERT_NE(page, nullptr);
    stage().addChild(page);
    ASSERT_TRUE(until([&] { return page->skin() && page->input(); }));
    page->dataBuilder();
    ASSERT_TRUE(page->isPop());
    stage().addChild(page);  // where the content area shows it
    auto input = [&] { return page->input(); };
    // Whether the field may be seen is worked out as frames pass, so one frame is run after each
    // change before looking.
    frames(1);
    EXPECT_TRUE(input()->visible());
    common::uiComponents::manager::TipsManager::show("WarnTip", runtime::Value("x"));
    frames(1);
    EXPECT_FALSE(input()->visible()) << "under a tip";
    // Fetching the tip also takes it off the screen, which is why the field comes back.
    takeTip();
    frames(1);
    EXPECT_TRUE(input()->visible());
    common::uiComponents::Alert::show("y");
    frames(1);
    EXPECT_FALSE(input()->visible()) << "under a message box";
    common::uiComponents::Alert::resetStatics();
    frames(1);
    EXPECT_TRUE(input()->visible());
    // Hidden at once, with no frame between. Once the page is in the pool, a further frame must
    // not bring the field back.
    page->onDeactive();
    EXPECT_FALSE(input()->visible());
    page->OnPutIntoPool();
    frames(1);
    EXPECT_FALSE(input()->visible());
}

TEST_F(InvitePages, SharePage) {
    auto& requests = *Module::InviteSystem::request::InviteRequest::getInstance();
    requests.openWXView();
    auto page = requests.shareView();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->key(), PopKey::INVITE_MY);
    stage().addChild(page);
    ASSERT_TRUE(until([&] { return page->skin() != nullptr; }));
    auto claimBtn = [&] { return dynamic_cast<common::uiComponents::Scale9Button*>(page->child("lingQuBtn")); };
    auto tip = [&](const char* name) { return in(page->child("tip"), name); };

    InviteData d;
    // The share page's claim button follows the first state: 2 makes it green and active, 3
    // further down turns it off.
    d.tiers = {2, 0, 0, 0};
    d.invited = 4;
    data(d);
    EXPECT_EQ(textOf(page->child("inviteTxt2")), "VEL-42");
    EXPECT_EQ(textOf(page->child("contentTxt1")), "Share");  // the first row of kind 11
    EXPECT_EQ(textOf(page->child("contentTxt3")), "4");
    // With no reward waiting this text is empty, where the invitation page shows a 0.
    EXPECT_EQ(textOf(tip("numTxt")), "");
    EXPECT_FALSE(shown(tip("tip1")));
    EXPECT_EQ(claimBtn()->text(), text(496));
    EXPECT_EQ(claimBtn()->fontColor(), 0x00FF00u);
    EXPECT_TRUE(claimBtn()->enabled());
    EXPECT_FALSE(shown(page->child("item_1"))) << "the tiers are the invitation page's";

    page->addEvent();
    press(claimBtn());
    // Kind 12 as for a tier, but with order 0 in place of a button's number.
    EXPECT_EQ(sent(), std::vector<Bytes>{claim(12, OWN_ID, 0)});
    // The same button warns while no reward waits and opens the pop-up at the end, once Ann's
    // entry is there.
    press(page->child("bgBtn1"));
    EXPECT_EQ(takeTip(), "WarnTip " + text(495));
    press(page->child("duanxinBtn"));
    EXPECT_EQ(takeTip(), "WarnTip " + text(509));

    d.tiers = {3, 0, 0, 0};
    d.awards = {{123, "Ann", 50}};
    data(d);
    EXPECT_EQ(textOf(tip("numTxt")), "1");
    EXPECT_TRUE(shown(tip("tip1")));
    EXPECT_EQ(claimBtn()->text(), text(497));
    EXPECT_FALSE(claimBtn()->enabled());
    press(page->child("bgBtn1"));
    EXPECT_NE(InviteController::GetInstance()->lingquView(), nullptr);
}
