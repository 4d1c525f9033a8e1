// The friends page, the player card, the mail page and its reading pop-up over
// the sample layouts, against the loopback peer: what each touch sends, what
// the rows show, and the card's date and experience bar.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "features/social/Module/ButtonState.h"
#include "features/social/Module/friend/FriendView.h"
#include "features/social/Module/friend/control/FriendControler.h"
#include "features/social/Module/friend/view/FriendInfoView.h"
#include "features/social/Module/friend/view/FriendList.h"
#include "features/social/Module/friend/view/LianXiRenCellRender.h"
#include "features/social/Module/gm/GmItem.h"
#include "features/social/Module/gm/GmView.h"
#include "features/social/Module/mail/control/MailSocketCtrl.h"
#include "features/social/Module/mail/control/MailViewCtrl.h"
#include "features/social/Module/mail/view/MailView.h"
#include "features/social/Module/mail/view/component/MailCell.h"
#include "features/social/Module/mail/view/component/MailContent.h"
#include "features/social/Module/mail/view/component/MailList.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "net/Socket/friendCmd/SCMD1800.h"
#include "net/Socket/friendCmd/SCMD1804.h"
#include "net/Socket/friendCmd/SCMD1807.h"
#include "net/Socket/friendCmd/SCMDFriendInfo.h"
#include "net/Socket/friendCmd/SCMDFriendVo.h"
#include "net/Socket/friendCmd/SCMDSearchInfo.h"
#include "net/Socket/mailCmd/SCMD1400.h"
#include "net/Socket/mailCmd/SCMD1400Mail.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Seams/FeatureModule.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ServerSession.h"
#include "tests/support/TestEnv.h"
#include "textinput/controls/TextInput.h"
#include "textinput/events/InputEventType.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/data/DataProvider.h"

// Opens the social pages and plays both sides of the conversation. A test sends an evt_show_ui_
// notification, pushes server messages through the session, taps objects found by their layout
// names, and then compares the requests that left the client. Those read as the command id, a
// colon and the body's bytes in decimal, so "1807:0 0 0 2" is command 1807 with the four-byte
// number 2; taking them empties the list. SocialScreens does this for friends, card and mail on
// the recording context, while GmPanelPicture draws the developer panel on the headless GPU and
// taps its buttons.
VELMORA_FEATURE_MODULE_DECLARATION(social)

namespace {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using Config::ConfigManager;
using Module::friend_::FriendView;
using Module::friend_::control::FriendControler;
using Module::friend_::view::FriendInfoView;
using Module::friend_::view::LianXiRenCellRender;
using Module::mail::control::MailViewCtrl;
using Module::mail::view::MailView;
using Module::mail::view::component::MailCell;
using namespace Socket::friendCmd;
using namespace Socket::mailCmd;
using Strings = std::vector<std::string>;

// Accepts raw and shared pointers alike, since &*root turns either into a plain pointer; root must
// not be null.
template <class P>
engine::display::DisplayObject* find(const P& root, const std::string& name) {
    return tour::HeadlessTap::findNamed(&*root, name);
}
template <class P>
engine::text::TextField* label(const P& root, const std::string& name) {
    return dynamic_cast<engine::text::TextField*>(find(root, name));
}

// Pins the process's time zone for one test.
class ScopedZone {
public:
    // Copies the old value before setenv, which may invalidate the pointer from getenv. In a TZ
    // string the sign counts westwards, so "XXX+5" is five hours behind UTC and "XXX-8" eight
    // hours ahead. tzset makes the C library's local time pick the change up.
    explicit ScopedZone(const char* zone) {
        if (const char* before = std::getenv("TZ")) mSaved = before;
        setenv("TZ", zone, 1);
        tzset();
    }
    // Puts back the previous value, or removes the variable if there was none, so a zone nested in
    // another one returns to the outer zone.
    ~ScopedZone() {
        if (mSaved)
            setenv("TZ", mSaved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> mSaved;
};

class SocialScreens : public testsupport::FeatureStage {
protected:
    World world() const override {
        // The sample bundle's layouts and bitmap font on the recording context.
        World w;
        w.sampleBundle = VELMORA_SAMPLE_BUNDLE;
        w.skin = Skin::Bundle;
        // Each of these text ids reads as "T" and its number, so an expected "T705" names the
        // entry that must show.
        for (int32_t n : {410, 411, 702, 703, 704, 705, 1382, 1384, 1385, 1386, 1387, 1388, 1389, 1390, 1391, 1408,
                          1409, 1410, 1411})
            w.texts.emplace_back(n, "T" + std::to_string(n));
        w.uiLayer = Layer::OnStage;
        w.topLayer = Layer::OnStage;
        w.tipsLayer = Layer::OnStage;
        return w;
    }
    void SetUp() override {
        FeatureStage::SetUp();
        if (!ready()) return;
        velmora::features::install_social();
        ASSERT_TRUE(session.connect());
        FriendControler::instance()->onRegist();
        MailViewCtrl::getInstance();
        // Drops what connecting and registering sent, so a test's first sent() starts with its own
        // page's requests.
        session.takeSentText();
    }
    void TearDown() override { FeatureStage::TearDown(); }
    Strings sent() { return session.takeSentText(); }
    // The assertion leaves just this helper when the send fails; the test is marked failed but its
    // body goes on.
    void push(uint16_t id, const Socket::MessageBody& body) { ASSERT_TRUE(session.serverSends(id, body)); }
    void frames(int n = 5) {
        for (int i = 0; i < n; ++i) {
            session.clock().advance(40);
            engine().advanceTime(1.0 / 30);
            runtime::EventLoop::instance().runPending();
        }
    }

    // Level and queue follow from the id, so id 2 shows as level 22 and id 7 as level 27. A lingQu
    // of 1 moves the friend to the front of the list, and state 1 makes it a listed one; the
    // blocked entry below overrides that with 2.
    static std::shared_ptr<SCMDFriendVo> relation(int32_t id, const std::string& name, int32_t lingQu) {
        auto vo = std::make_shared<SCMDFriendVo>();
        vo->a_roleId = Socket::Int32(id);
        vo->b_sourceId = Socket::Int16(3);
        vo->c_roleName = name;
        vo->d_roleLevel = Socket::Int16(20 + id);
        vo->e_sex = Socket::Int8(0);
        vo->f_jiaohuTimes = Socket::Int32(0);
        vo->g_queue = Socket::Int32(100 + id);
        vo->h_state = Socket::Int8(1);
        vo->i_zengSongState = Socket::Int8(0);
        vo->j_lingQuState = Socket::Int8(lingQu);
        return vo;
    }
    // The skin loads in the background, so the loop runs until it is there. A failed expectation
    // does not stop the helper, so callers check the page themselves.
    std::shared_ptr<FriendView> openFriends() {
        GameDispatcher::sendNotify("evt_show_ui_400");
        auto page = FriendControler::instance()->view();
        EXPECT_TRUE(page && testsupport::runLoopUntil([&] { return page->skin() != nullptr; }));
        return page;
    }
    // Frames run first so that the grid can fill its cells, then the cell's own skin is awaited.
    // Gives null if no friend row is at that index; the pointer is borrowed from the grid.
    LianXiRenCellRender* row(const FriendView& page, int32_t index) {
        frames(10);
        auto* cell = dynamic_cast<LianXiRenCellRender*>(page.grid()->getCellAt(index).get());
        if (cell) {
            EXPECT_TRUE(testsupport::runLoopUntil([&] { return cell->skin() != nullptr; }));
        }
        return cell;
    }
    // Reads the grid's data rather than its cells, so the order can be checked right after a push
    // without running frames.
    static Strings names(const FriendView& page) {
        Strings out;
        for (const auto& item : page.grid()->data()->toArray()) out.push_back(item.get("nameTxt").toString());
        return out;
    }
    // Status 0 is unread and 1 is read. The fixed time 1394000000 is 2014-03-05 06:13:20 UTC,
    // which the rows show as a date.
    static std::shared_ptr<SCMD1400Mail> mail(int32_t id, int32_t type, int32_t status) {
        auto m = std::make_shared<SCMD1400Mail>();
        m->a_id = id;
        m->b_fromName = "GM";
        m->c_accountId = 1;
        m->c_type = Socket::Int8(type);
        m->cz_mininType = Socket::Int8(0);
        m->d_title = "Title " + std::to_string(id);
        m->e_content = "Body " + std::to_string(id);
        m->f_stauts = Socket::Int8(status);
        m->g_time = 1394000000;
        return m;
    }
    static std::shared_ptr<SCMD1400> mailbox(std::vector<std::shared_ptr<SCMD1400Mail>> mails) {
        auto msg = std::make_shared<SCMD1400>();
        msg->a_cPage = Socket::Int16(1);
        msg->b_type = Socket::Int8(0);
        msg->c_mails = std::move(mails);
        return msg;
    }
    std::shared_ptr<MailView> openMail() {
        GameDispatcher::sendNotify("evt_show_ui_8");
        auto page = MailViewCtrl::getInstance()->heldView();
        EXPECT_TRUE(page && testsupport::runLoopUntil([&] { return page->visible(); }));
        return page;
    }
    // Runs frames until the list has more than `index` rows on stage. The same condition is tested
    // again because the wait can run out, and indexing would then be out of range. The row is
    // found by its place among the items on stage, so look it up again after a refill instead of
    // keeping the pointer.
    MailCell* mailRow(const MailView& page, size_t index) {
        EXPECT_TRUE(testsupport::runLoopUntil([&] {
            frames(1);
            return page.list() && page.list()->onStageItems().size() > index;
        }));
        if (!page.list() || page.list()->onStageItems().size() <= index) return nullptr;
        return dynamic_cast<MailCell*>(page.list()->onStageItems()[index].DisplayItem.get());
    }

    testsupport::ServerSession session;
};

TEST_F(SocialScreens, FriendsPageListsFriendsWithGiftsFirstAndGivesOncePerPress) {
    auto page = openFriends();
    ASSERT_TRUE(page);
    EXPECT_EQ(sent(), (Strings{"1800:0"}));
    // No friends: the tip and the label.
    EXPECT_TRUE(names(*page).empty());
    ASSERT_TRUE(page->txtTip());
    EXPECT_EQ(page->txtTip()->parent(), page->grid().get());
    EXPECT_EQ(page->txtTip()->text(), "T705");

    // Al has the gift flag and moves ahead of Bo although delivered second. Cy has the flag too
    // but state 2, so it must not be listed.
    auto list = std::make_shared<SCMD1800>();
    list->a_list = {relation(1, "Bo", 0), relation(2, "Al", 1)};
    auto blocked = relation(3, "Cy", 1);
    blocked->h_state = Socket::Int8(2);
    list->a_list.push_back(blocked);
    push(1800, list);
    EXPECT_EQ(names(*page), (Strings{"Al", "Bo"}));
    EXPECT_EQ(page->txtTip()->parent(), nullptr);

    auto* waiting = row(*page, 0);
    ASSERT_TRUE(waiting);
    EXPECT_EQ(label(waiting, "_L_label_nametext")->text(), "Al");
    EXPECT_EQ(label(waiting, "_L_label_lvtext")->text(), "Lv.22");
    EXPECT_TRUE(waiting->buttonEnabled(LianXiRenCellRender::TAKE));
    EXPECT_TRUE(waiting->buttonEnabled(LianXiRenCellRender::GIVE));
    // Each press while enabled sends once; a button press is no row tap.
    tap(find(waiting, LianXiRenCellRender::GIVE_BUTTON));
    tap(find(waiting, LianXiRenCellRender::GIVE_BUTTON));
    EXPECT_EQ(sent(), (Strings{"1807:0 0 0 2", "1807:0 0 0 2"}));
    // It is the server's answer that disables the button, and for friend 2 alone; until it comes,
    // further presses keep sending.
    auto given = std::make_shared<SCMD1807>();
    given->a_friendId = Socket::Int32(2);
    push(1807, given);
    EXPECT_FALSE(waiting->buttonEnabled(LianXiRenCellRender::GIVE));
    EXPECT_TRUE(row(*page, 1)->buttonEnabled(LianXiRenCellRender::GIVE));
    EXPECT_EQ(names(*page), (Strings{"Al", "Bo"}));
    // A press on the disabled button must not fall through to the row either, which would show up
    // as an 1801 request.
    tap(find(waiting, LianXiRenCellRender::GIVE_BUTTON));
    EXPECT_TRUE(sent().empty());

    // The row's own touch asks for the card.
    tap(find(row(*page, 1), "_N_canvas_bg"));
    EXPECT_EQ(sent(), (Strings{"1801:0 0 0 1"}));
}

TEST_F(SocialScreens, SearchRefusesThePromptEmptyTextAndWhiteSpace) {
    auto page = openFriends();
    ASSERT_TRUE(page && page->input());
    sent();
    EXPECT_EQ(page->input()->maxChars(), FriendView::SEARCH_MAX_CHARS);
    EXPECT_EQ(page->input()->text(), "T702");
    auto* search = find(page, FriendView::SEARCH_BUTTON);
    auto* back = find(page, FriendView::BACK_BUTTON);
    ASSERT_TRUE(search && back);
    EXPECT_FALSE(back->visible());

    // Without `focus` the field keeps its prompt; with it, `text` replaces the prompt. An empty
    // `sent` stands for a refusal, which also means one more alert and no back button.
    struct Case {
        const char* name;
        bool focus;
        std::string text;
        Strings sent;
    };
    // The accepted text travels as a two-byte length and its bytes: 2, then 77 for M and 105 for
    // i. It has to be the last case, because it shows the back button and nothing in the loop
    // hides it again.
    const std::vector<Case> cases = {
        {"the prompt", false, "", {}},       {"empty", true, "", {}},
        {"a space inside", true, "M i", {}}, {"an ideographic space", true, "Mi\xE3\x80\x80", {}},
        {"a tab", true, "\tMi", {}},         {"two letters", true, "Mi", {"1804:0 2 77 105"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.focus) {
            engine::events::Event focus(textinput::events::InputEventType::FOCUS_IN);
            page->input()->dispatchEvent(focus);
            page->input()->setText(c.text);
        }
        // Refused searches leave their alerts open, so the count is compared with the one before
        // the tap.
        const size_t alerts = Alert::openAlerts().size();
        tap(search);
        EXPECT_EQ(sent(), c.sent);
        EXPECT_EQ(Alert::openAlerts().size(), alerts + (c.sent.empty() ? 1 : 0));
        if (c.sent.empty()) {
            EXPECT_EQ(Alert::openAlerts().back()->text(), "T703");
        }
        EXPECT_EQ(back->visible(), !c.sent.empty());
    }
    // A search answer without hits empties the list and hides the label; back shows the friends again.
    auto list = std::make_shared<SCMD1800>();
    list->a_list = {relation(1, "Bo", 0)};
    push(1800, list);
    back->setVisible(true);
    auto found = std::make_shared<SCMD1804>();
    found->a_list.clear();
    push(1804, found);
    EXPECT_TRUE(names(*page).empty());
    EXPECT_FALSE(find(page, FriendView::TIPS_LABEL)->visible());
    tap(back);
    EXPECT_FALSE(back->visible());
    // Bo is from the 1800 list pushed before the search answer, so that list must survive the
    // search.
    EXPECT_EQ(names(*page), (Strings{"Bo"}));
}

TEST_F(SocialScreens, CardShowsTheAnswerWithTheModelsPictureLevelAndLocalDate) {
    ScopedZone zone("XXX+5");
    auto page = openFriends();
    ASSERT_TRUE(page && page->info());
    auto card = page->info();
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return card->skin() != nullptr; }));
    auto list = std::make_shared<SCMD1800>();
    // Level 27 on the card comes from this relation; the search hit below claims 99 for the same
    // id.
    list->a_list = {relation(7, "Ivo", 0)};
    push(1800, list);
    // A search hit of the same id does not win over the relation.
    auto found = std::make_shared<SCMD1804>();
    auto hit = std::make_shared<SCMDSearchInfo>();
    hit->a_roleId = 7;
    hit->b_headId = Socket::Int16(5);
    hit->c_roleName = "Ivo";
    hit->d_level = Socket::Int16(99);
    hit->e_queue = Socket::Int32(0);
    hit->f_sex = Socket::Int8(0);
    hit->g_zengSong = Socket::Int8(0);
    hit->h_lingQu = Socket::Int8(0);
    found->a_list = {hit};
    push(1804, found);

    auto info = std::make_shared<SCMDFriendInfo>();
    info->a_roleId = Socket::Int32(7);
    info->b_currExp = Socket::Int32(50);
    info->c_totalExp = Socket::Int32(100);
    info->h_miGongNum = Socket::Int32(12);
    info->j_gongHui = "Ember Watch";
    // 2014-03-07 02:00 UTC is still the 6th five hours west.
    info->k_time = Socket::Int32(1394157600);
    info->l_name = "Ivo";
    info->m_rank = Socket::Int32(14);
    info->n_headmanName = "Aldric";
    push(1801, info);
    EXPECT_TRUE(card->isPop());
    EXPECT_EQ(label(card, "_N_label_zhujuename")->text(), "Ivo");
    EXPECT_EQ(label(card, "_N_label_paimingnum")->text(), "14");
    EXPECT_EQ(label(card, "_N_label_mgmztext")->text(), "12");
    EXPECT_EQ(label(card, "_N_label_ylnametext")->text(), "Aldric");
    EXPECT_EQ(label(card, "_N_label_ghmztext")->text(), "Ember Watch");
    EXPECT_EQ(label(card, "_N_label_timetext")->text(), "2014/3/6");
    EXPECT_EQ(label(card, "_lvtext")->text(), "27");
    // Half the experience gives half of the 283 track, 141.5. The cases below hold the limits: 300
    // of 100 stops at 283, and a zero total or a negative value gives 0.
    EXPECT_DOUBLE_EQ(find(card, FriendInfoView::EXP_BAR)->width(), 141.5);
    EXPECT_FALSE(find(card, FriendInfoView::ROB_BUTTON)->visible());

    // The bar is empty for a zero total and never wider than its track.
    for (auto [current, total, width] : {std::tuple{0, 0, 0.0}, {10, 0, 0.0}, {300, 100, 283.0}, {-5, 100, 0.0}})
        EXPECT_DOUBLE_EQ(FriendInfoView::barWidth(current, total), width) << current << "/" << total;
    {
        // Eight hours east the same moment is 10:00 on the 7th. Leaving the block returns to
        // "XXX+5".
        ScopedZone east("XXX-8");
        EXPECT_EQ(FriendInfoView::dateText(1394157600), "2014/3/7");
    }
    // Thirty frames are 1.2 s of clock time, enough for the card to finish opening before the tap
    // and closing after it.
    frames(30);
    tap(find(card, FriendInfoView::CLOSE_BUTTON));
    frames(30);
    EXPECT_FALSE(card->isPop());
}

TEST_F(SocialScreens, MailRowsReadAndDeleteWithOneRequestPerTouch) {
    // Fixes the day shown for the mails' time, which would otherwise fall on the 4th in zones far
    // to the west.
    ScopedZone zone("UTC0");
    auto page = openMail();
    ASSERT_TRUE(page);
    // The first byte is the filter, 2 for notices and 1 for the fight button; the rest is the same
    // for both.
    EXPECT_EQ(sent(), (Strings{"1400:2 0 1"}));  // the notices, chosen at first
    // Mail 1 is of type 2 and unread, mail 2 of type 1 and read; rows follow the delivery order,
    // which the ids in the requests below confirm.
    push(1400, mailbox({mail(1, 2, 0), mail(2, 1, 1), mail(3, 1, 0)}));
    auto* unread = mailRow(*page, 0);
    auto* read = mailRow(*page, 1);
    ASSERT_TRUE(unread && read);
    EXPECT_EQ(label(unread, "_N_label_type")->text(), "T410");
    EXPECT_EQ(label(read, "_N_label_type")->text(), "T411");
    EXPECT_EQ(label(read, "_N_label_time")->text(), "2014-3-5");
    EXPECT_EQ(label(read, "_N_label_title")->color(), MailCell::READ_TITLE_COLOR);
    EXPECT_EQ(label(unread, "_N_label_title")->color(), MailCell::UNREAD_COLOR);
    EXPECT_EQ(find(read, MailCell::ENVELOPE)->y(), MailCell::READ_ENVELOPE_Y);
    EXPECT_FALSE(find(unread, MailCell::DELETE_BUTTON)->visible());
    ASSERT_TRUE(find(read, MailCell::DELETE_BUTTON)->visible());

    // Refills recycle the rows; each touch still sends one deletion and opens nothing.
    for (int refill = 0; refill < 3; ++refill) {
        push(1400, mailbox({mail(1, 2, 0), mail(2, 1, 1), mail(3, 1, 0)}));
        // A refill may give the mail another cell, so the row is fetched again. Mail 2 is in every
        // refill, so its deletion is requested anew; a listener added once per refill would send
        // the request several times.
        read = mailRow(*page, 1);
        ASSERT_TRUE(read);
        tap(find(read, MailCell::DELETE_BUTTON));
        EXPECT_EQ(sent(), (Strings{"1402:0 0 0 2"})) << refill;
    }
    EXPECT_FALSE(page->heldContent());

    // Reading: the pop-up, 1401, and the row drawn read at once.
    tap(find(unread, "_N_canvas_bg"));
    EXPECT_EQ(sent(), (Strings{"1401:0 0 0 1"}));
    auto content = page->heldContent();
    ASSERT_TRUE(content && content->isPop());
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return content->skin() != nullptr && content->textScroller(); }));
    EXPECT_EQ(label(content, "_N_label_title")->text(), "Title 1");
    // No new mailbox was pushed since the tap, so the row turned to read on the client's side.
    EXPECT_TRUE(find(unread, MailCell::DELETE_BUTTON)->visible());
    frames(30);
    tap(find(content, "_N_btn_delete"));
    frames(30);
    EXPECT_EQ(sent(), (Strings{"1402:0 0 0 1"}));
    EXPECT_FALSE(content->isPop());

    // The filters: one is always chosen, and a reopening asks for the chosen one's mails.
    auto chosen = [&] {
        // Collects the selected ones of both filters, so comparing with a single name also proves
        // that the other is off.
        Strings names;
        for (const char* name : {MailView::FIGHT_BUTTON, MailView::BROADCAST_BUTTON})
            if (auto* button = dynamic_cast<::common::uiComponents::Scale9Button*>(find(page, name));
                button && button->selected())
                names.push_back(name);
        return names;
    };
    EXPECT_EQ(chosen(), Strings{MailView::BROADCAST_BUTTON});
    tap(find(page, MailView::FIGHT_BUTTON));
    EXPECT_EQ(chosen(), Strings{MailView::FIGHT_BUTTON});
    EXPECT_EQ(sent(), (Strings{"1400:1 0 1"}));
    // The page is already open with the fight filter; showing it again repeats the request with 1
    // and must not fall back to the notices.
    GameDispatcher::sendNotify("evt_show_ui_8");
    EXPECT_EQ(sent(), (Strings{"1400:1 0 1"}));
    EXPECT_TRUE(page->filterSelected(MailView::FIGHT_BUTTON));
    EXPECT_EQ(chosen(), Strings{MailView::FIGHT_BUTTON});
    tap(find(page, MailView::BROADCAST_BUTTON));
    EXPECT_EQ(chosen(), Strings{MailView::BROADCAST_BUTTON});
    EXPECT_EQ(sent(), (Strings{"1400:2 0 1"}));
}

}  // namespace

namespace {

using Module::gm::GmItem;
using Module::gm::GmView;

// The developer panel drawn by the headless GPU context from the sample bundle.
class GmPanelPicture : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w = testsupport::sampleBundleWorld();
        w.color = 0x203040;
        w.uiLayer = Layer::OnStage;
        w.topLayer = Layer::OnStage;
        w.tipsLayer = Layer::OnStage;
        return w;
    }
    void SetUp() override {
        FeatureStage::SetUp();
        if (!ready()) return;
        ASSERT_TRUE(session.connect());
        session.takeSentText();
    }
    void TearDown() override {
        // The fixture's reference and the singleton are both given up before the stage goes, so
        // the panel is not kept past it.
        panel.reset();
        GmView::resetInstance();
        FeatureStage::TearDown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            session.clock().advance(40);
            engine().advanceTime(1.0 / 30);
            runtime::EventLoop::instance().runPending();
        }
    }

    testsupport::ServerSession session;
    std::shared_ptr<GmView> panel;
};

}  // namespace

TEST_F(GmPanelPicture, EachLabelSendsItsCommandAndTheLoadersBytesStay) {
    panel = GmView::getInstance();
    panel->setIsPop(true);
    // Cells and skins arrive over several frames, so frames run inside the condition. An item
    // count other than 41 ends the round early, before the skins are inspected.
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        frames(1);
        if (panel->items().size() != 41) return false;
        for (const auto& item : panel->items())
            if (!item->skin()) return false;
        return true;
    }));
    frames(20);
    shoot("gm-panel", 200);

    // Cell 45 (text 672, the 38th button: the empty cells hold none) starts its row.
    const auto& items = panel->items();
    EXPECT_EQ(items[37]->label(), "体力+999");
    EXPECT_EQ(items[37]->x(), 0);
    EXPECT_EQ(items[37]->y(), 540);
    // Every button built its layout from the loader's bytes, which stay as the file has them.
    const auto cached =
        GameBase::LoadMgr::FileLoader::getInstance()->getStorage(ConfigManager::UI_FILE_PATH + GmItem::LAYOUT);
    ASSERT_TRUE(cached);
    // Compares the cached layout with the file byte for byte: the buttons share it, so one that
    // changed it while reading would spoil it for the next.
    EXPECT_EQ(std::string(cached->data().begin(), cached->data().end()),
              fileText(std::string(VELMORA_SAMPLE_BUNDLE) + "/" + ConfigManager::UI_FILE_PATH + GmItem::LAYOUT));

    // The sample labels: gold given and taken, a hero key, a check key.
    struct Case {
        const char* label;
        std::string sent;
    };
    // After the two-byte command comes a four-byte number: 3 232 is 3 * 256 + 232 = 1000. Taking
    // gold sends a positive 1000 under command 9, where giving uses 1.
    for (const Case& c :
         {Case{"金币+1000", "2801:0 1 0 0 3 232"}, Case{"金币-1000", "2801:0 9 0 0 3 232"},
          Case{"英灵 射手", "2801:0 5 0 0 0 3"}, Case{"开启副本", "2801:0 13 0 0 0 1"}, Case{"清空背包", "2801:0 7 0 0 0 1"}}) {
        SCOPED_TRACE(c.label);
        GmItem* item = nullptr;
        for (const auto& each : items)
            if (each->label() == c.label) item = each.get();
        ASSERT_TRUE(item);
        tap(item->skin().get());
        EXPECT_EQ(session.takeSentText(), (Strings{c.sent}));
    }
}
