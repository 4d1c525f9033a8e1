// The codex's pages over the sample bundle against the loopback peer: the
// older album's controller (3000, 3001, 1504, the pooled page and its 3010),
// its group list, the bond codex page's order, kinds and rows, and the hero
// share card's queue, delay and fade.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/display/Sprite.h"
#include "display/events/EnterFrameEvent.h"
#include "display/text/TextField.h"
#include "features/codex/Module/tujian/control/TuJianControl.h"
#include "features/codex/Module/tujian/message/TuJianMessage.h"
#include "features/codex/Module/tujian/model/TuJianProxy.h"
#include "features/codex/Module/tujian/model/TuJianZuHeVo.h"
#include "features/codex/Module/tujian/view/TuJian.h"
#include "features/codex/Module/tujian/view/TuJianMenu.h"
#include "features/codex/Module/tujian2/controller/Tujian2Ctrl.h"
#include "features/codex/Module/tujian2/manager/Tujian2Mgr.h"
#include "features/codex/Module/tujian3/view/Tujian3Item.h"
#include "features/codex/Module/tujian3/view/Tujian3View.h"
#include "features/codex/Module/yingLingShare/controller/YingLingShareController.h"
#include "features/codex/Module/yingLingShare/view/YingLingCombo.h"
#include "features/codex/Module/yingLingShare/view/YingLingComboList.h"
#include "features/codex/Module/yingLingShare/view/YingLingShareView.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/common/YLSMercView.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "net/Socket/tujian/SCMD3000.h"
#include "net/Socket/tujian/SCMD3001.h"
#include "net/Socket/yinglingCmd/SCMD1504.h"
#include "net/Socket/yinglingCmd/SCMD1542.h"
#include "net/Socket/yinglingCmd/SCMD1542Info.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ServerSession.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace codex_pages {

using ::common::Events::GameDispatcher;
using Module::tujian::control::TuJianControl;
using Module::tujian::model::TuJianProxy;
using Module::tujian::view::TuJian;
using Module::tujian2::manager::Tujian2Mgr;
using Module::tujian3::view::Tujian3Item;
using Module::tujian3::view::Tujian3View;
using Module::YingLingNew::Start::model::YLStartManager;
using Module::yingLingShare::controller::YingLingShareController;

// The casts narrow without a check, so ids have to fit 16 bits and states 8.
std::shared_ptr<Socket::tujian::SCMD3001> albumEntry(int32_t id, int32_t state) {
    auto msg = std::make_shared<Socket::tujian::SCMD3001>();
    msg->a_id = Socket::Int16(static_cast<int16_t>(id));
    msg->d_state = Socket::Int8(static_cast<int8_t>(state));
    return msg;
}

class CodexPages : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w;
        // The pages run on the sample bundle's own tables, so the hero, group and bond ids and the
        // texts expected below come from there and change with it.
        w.sampleBundle = VELMORA_SAMPLE_BUNDLE;
        w.skin = Skin::Bundle;
        w.uiLayer = w.topLayer = w.tipsLayer = Layer::OnStage;
        w.atlases = {{"main", "Assets/Ui/main/main"}};
        return w;
    }
    void SetUp() override {
        FeatureStage::SetUp();
        if (!ready()) return;
        // The session has to be up before the controllers are made. If this fails, gtest skips the
        // test body, so tests can take the connection and control as given.
        ASSERT_TRUE(session.connect());
        Module::tujian2::controller::Tujian2Ctrl::getInstance();
        control = TuJianControl::instance();
        // Binds the album controller's handlers; the tests count on them for the server messages
        // and for the event that opens the page.
        control->registListener();
    }
    void TearDown() override {
        // Listeners added by a test capture its local variables by reference, and those are gone
        // once the body has returned. They have to be dropped before anything in the base teardown
        // can notify them.
        mBus.clear();
        control.reset();
        FeatureStage::TearDown();
    }
    // Each round advances the engine by 1/30 s and then runs the event loop's pending work, so the
    // default of 3 covers 0.1 s of engine time.
    void frames(int n = 3) {
        for (int i = 0; i < n; ++i) {
            engine().advanceTime(1.0 / 30);
            runtime::EventLoop::instance().runPending();
        }
    }
    template <class View>
    bool built(View& view) {
        // A view gets its skin some time after it is put on the stage. Each poll steps one frame,
        // and the result is false if the wait gives up, so callers assert on it before touching
        // children.
        return testsupport::runLoopUntil([&] {
            frames(1);
            return view.skin() != nullptr;
        });
    }
    // A bond row from the sample bond table, as the hero store gives it.
    static Tujian3View::Entry bond(int32_t rowId, int32_t own, std::vector<int32_t> stars) {
        Tujian3View::Entry e;
        // With an unknown row id vo stays null, so a test that reads it has to check first.
        for (const auto& row : YLStartManager::getInstance()->getComboCfg())
            if (row->id == rowId) e.vo = row;
        // The row texts below show the states in use: 2 adds "可激活" to the effect, 3 adds "已激活",
        // and 0 adds neither.
        e.own = own;
        e.starArr = std::move(stars);
        return e;
    }

    testsupport::ServerSession session;
    std::shared_ptr<TuJianControl> control;
    runtime::Subscriptions mBus;
};

TEST_F(CodexPages, TheAlbumsFramesFillTheModelAndTheBadge) {
    std::vector<double> badges;
    runtime::Value watched;
    mBus += GameDispatcher::addNotify(GameBase::Main::event::MainStatusEvent::MAIN_TAB_MSG_CHANGE,
                                      runtime::Listener([&](::common::Events::ParamEvent* e) {
                                          // The tab message is shared by other badges, so the key
                                          // picks out the album's.
                                          if (e && e->param.get("key").toInt() == 301)
                                              badges.push_back(e->param.get("msgNum").toNumber());
                                      }));
    mBus += GameDispatcher::addNotify(Module::tujian::message::TuJianMessage::tuJianInfoWatch,
                                      runtime::Listener([&](::common::Events::ParamEvent* e) {
                                          if (e) watched = e->param;
                                      }));
    auto list = std::make_shared<Socket::tujian::SCMD3000>();
    // The count of 7 differs from the two entries sent, which proves that totalCount is taken from
    // the message and not from the list's size.
    list->a_count = Socket::Int16(7);
    list->b_list = {albumEntry(101, 1), albumEntry(201, 0)};
    ASSERT_TRUE(session.serverSends(3000, list));
    auto& model = *TuJianProxy::instance();
    EXPECT_EQ(model.totalCount, 7);
    EXPECT_EQ(model.getList().size(), 2u);
    EXPECT_TRUE(badges.empty()) << "the list is no news";

    // 201 is already listed with state 0 and gets its state changed, while 301 is new and gets
    // added. Both arrive with state 1, so each raises the badge by one.
    ASSERT_TRUE(session.serverSends(3001, albumEntry(201, 1)));
    ASSERT_TRUE(session.serverSends(3001, albumEntry(301, 1)));
    EXPECT_EQ(model.getItem(201)->d_state->value, 1);
    EXPECT_TRUE(model.getItem(301));
    EXPECT_EQ(badges, (std::vector<double>{1, 2}));

    auto info = std::make_shared<Socket::yinglingCmd::SCMD1504>();
    ASSERT_TRUE(session.serverSends(1504, info));
    // The payload is unboxed as the very message type that was sent; the controller does not
    // repack it.
    ASSERT_TRUE(watched.unbox<std::shared_ptr<Socket::yinglingCmd::SCMD1504>>()) << "passed on as it came";

    // SetUp's instance is still alive, and making a second one directly throws.
    EXPECT_THROW(TuJianControl(), std::exception);
}

TEST_F(CodexPages, TheAlbumOpensPooledAsksTheCodexAndClearsTheBadge) {
    ASSERT_TRUE(session.serverSends(3001, albumEntry(101, 1)));
    ASSERT_EQ(TuJianProxy::instance()->newCount(), 1u);
    // Throws away what was sent so far, so that the next take holds just the frames caused by
    // opening the page.
    session.takeSentText();
    GameDispatcher::sendNotify(GameBase::WindowMgr::model::PopKey::showEvent(TuJian::KEY));
    auto first = control->view();
    ASSERT_TRUE(first);
    // Opening sends one 3010 with an empty body and, as the next check shows, also sets the badge
    // count back to zero.
    EXPECT_EQ(session.takeSentText(), (std::vector<std::string>{"3010:"}));
    EXPECT_EQ(TuJianProxy::instance()->newCount(), 0u);
    first->dispatchEventWith(GameBase::WindowMgr::view::SplitBaseView::SPLIT_COMPLETED);
    EXPECT_EQ(control->view(), first) << "the opening's end keeps it";
    // Closing makes the controller let go of the page. The test's own pointer keeps the object
    // alive, so the comparison after reopening is between live objects.
    first->splitBack();
    EXPECT_FALSE(control->view());
    GameDispatcher::sendNotify(GameBase::WindowMgr::model::PopKey::showEvent(TuJian::KEY));
    EXPECT_EQ(control->view(), first) << "taken from the pool";
}

TEST_F(CodexPages, TheAlbumListsGroupsByCollectedCountAndKind) {
    auto page = std::make_shared<TuJian>();
    stage().addChild(page);
    ASSERT_TRUE(built(*page));
    // The page was made directly and not through the pool, so the call that fills it on taking it
    // out is made by hand.
    page->OnGetFromPool();
    auto ids = [&] {
        std::vector<uint32_t> out;
        for (const auto& group : page->shown()) out.push_back(group->id);
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<uint32_t>{1, 2})) << "nothing collected: by id";
    EXPECT_EQ(page->countText(), "0/2");
    // 102 and 202 of group 2, only 101 of group 1.
    Tujian2Mgr::getInstance()->_hasArrMain = {101, 102, 202};
    // Assigning the collected list notifies nobody, so the page has to be told to sort and count
    // again.
    page->onListUpdate();
    EXPECT_EQ(ids(), (std::vector<uint32_t>{2, 1}));
    // Completes group 1, while group 2 is left with 101 at most from this set, so group 1 leads
    // and the count reads 1/2.
    Tujian2Mgr::getInstance()->_hasArrMain = {101, 201, 301};
    page->onListUpdate();
    EXPECT_EQ(page->countText(), "1/2");
    EXPECT_EQ(ids(), (std::vector<uint32_t>{1, 2}));

    // Kinds come from the menu's entries by name; a foreign name chooses nothing.
    Module::tujian::view::TuJianMenu::choose("_N_btn_panelchoose_4");
    // The number in the button's name is one above the kind: "_4" selects 3. "_9" matches no entry
    // and leaves 3 selected.
    EXPECT_EQ(page->selectType(), 3);
    EXPECT_EQ(ids(), (std::vector<uint32_t>{2})) << "health only";
    EXPECT_EQ(page->countText(), "1/2") << "the count is over every group";
    Module::tujian::view::TuJianMenu::choose("_N_btn_panelchoose_9");
    EXPECT_EQ(page->selectType(), 3);
    // Mirrors the OnGetFromPool call above: the page is put back first and disposed of after that.
    page->OnPutIntoPool();
    page->dispose();
}

TEST_F(CodexPages, BondPageOrdersAndFiltersAndCountsOverAll) {
    // Oathbound (attack), Veil Scholars (health), Bulwark (defence).
    const std::vector<Tujian3View::Entry> fixture = {bond(1, 0, {0, 0}), bond(5, 2, {4, 5}), bond(9, 3, {3, 3})};
    auto order = [](const std::vector<Tujian3View::Entry>& entries, int32_t kind) {
        std::vector<int32_t> ids;
        // Sorting runs before filtering. The fixture's states 0, 2 and 3 for bonds 1, 5 and 9 come
        // out highest first as 9, 5, 1, and each kind then picks from that order: 3 attack, 4
        // health, 5 defence. Kind 1 keeps every entry, and 2 and 6 keep none of these.
        for (const auto& e : Tujian3View::sorted(entries))
            if (Tujian3View::keeps(kind, e)) ids.push_back(e.vo->id);
        return ids;
    };
    struct Case {
        int32_t kind;
        std::vector<int32_t> ids;
    };
    for (const Case& c : {Case{1, {9, 5, 1}}, Case{2, {}}, Case{3, {1}}, Case{4, {5}}, Case{5, {9}}, Case{6, {}}})
        EXPECT_EQ(order(fixture, c.kind), c.ids) << "kind " << c.kind;
    EXPECT_EQ(order({bond(9, 1, {}), bond(1, 1, {})}, 1), (std::vector<int32_t>{1, 9})) << "equal state: by id";
    EXPECT_EQ(Tujian3View::kindLabel(4), "加生命");
    EXPECT_EQ(Tujian3View::kindLabel(0), "");

    auto page = std::make_shared<Tujian3View>();
    stage().addChild(page);
    ASSERT_TRUE(built(*page));
    // Only the chosen kind's button shows it is chosen.
    auto chosen = [&] {
        // The cast gives null for a missing child as well as for one of another type, and such a
        // kind is left out instead of failing here.
        std::vector<int32_t> kinds;
        for (int32_t kind = 1; kind <= 5; ++kind)
            if (auto* button = dynamic_cast<::common::uiComponents::Scale9Button*>(
                    tour::HeadlessTap::findNamed(page.get(), "_N_btn_choose_" + std::to_string(kind)));
                button && button->selected())
                kinds.push_back(kind);
        return kinds;
    };
    // A freshly built page starts on kind 1 without a call to setType.
    EXPECT_EQ(chosen(), std::vector<int32_t>{1});
    page->setType(3);
    EXPECT_EQ(chosen(), std::vector<int32_t>{3});
    const auto all = YLStartManager::getInstance()->get_combo_info();
    size_t owned = 0;
    // States 2 and 3 both count as collected, so a bond that can be activated but is not yet
    // active is included.
    for (const auto& e : all) owned += (e.own == 2 || e.own == 3) ? 1 : 0;
    // Attack covers two type codes, the flat "att" and the rate "att_rate"; a filter on one of
    // them would lose rows.
    for (const auto& e : page->shown()) EXPECT_TRUE(e.vo->type == "att" || e.vo->type == "att_rate");
    auto* count = dynamic_cast<engine::text::TextField*>(tour::HeadlessTap::findNamed(page.get(), "_N_label_group_2"));
    ASSERT_TRUE(count);
    // The page is on kind 3 at this point, yet both numbers run over the whole store, so the
    // filter must not leak into the count.
    EXPECT_EQ(count->text(), std::to_string(owned) + "/" + std::to_string(all.size()));
    auto* label = dynamic_cast<engine::text::TextField*>(tour::HeadlessTap::findNamed(page.get(), "_N_label_text_2"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "加攻击");
    // Kind 9 has no button, label or rows: the chosen mark goes away and the list empties, while
    // the label keeps the text of kind 3.
    page->setType(9);
    EXPECT_EQ(label->text(), "加攻击") << "an unknown kind keeps the label";
    EXPECT_TRUE(page->shown().empty());
    EXPECT_TRUE(chosen().empty());
}

TEST_F(CodexPages, BondRowTextsAndHeads) {
    auto row = std::make_shared<Tujian3Item>();
    stage().addChild(row);
    ASSERT_TRUE(built(*row));
    struct Case {
        int32_t rowId, own;
        std::vector<int32_t> stars;
        std::string effect, next;
    };
    // The lowest star among the members sets the level: {4, 5} gives the 4-star effect with the
    // 5-star one as next. {0, 0} is below the first level and shows the 3-star effect. {5, 5} is
    // at the top, so the next text is empty.
    const Case cases[] = {
        {1, 0, {0, 0}, "3星：攻击+5%", "4星：攻击+8%"},
        {5, 2, {4, 5}, "4星：生命+9%(可激活)", "5星：生命+14%"},
        {11, 3, {5, 5}, "5星：防御+14%(已激活)", ""},
    };
    for (const Case& c : cases) {
        row->setInfo(bond(c.rowId, c.own, c.stars));
        EXPECT_EQ(row->effectText()->text(), c.effect) << c.rowId;
        EXPECT_EQ(row->nextText()->text(), c.next) << c.rowId;
    }
    // The row still holds the last case, the one with 5 stars.
    EXPECT_EQ(row->effectText()->color(), ::common::Consts::Color::StarColor(5));
    // A star of 0 means the hero is not owned: slot 1 with 4 stars has no mark and slot 2 carries
    // it.
    row->setInfo(bond(1, 1, {4, 0}));
    auto shown = [&](int32_t slot, const char* name) {
        // A missing child and a hidden one both count as not shown, so a false result does not
        // tell which of the two it was.
        auto* child = tour::HeadlessTap::findNamed(row->head(slot), name);
        return child && child->visible();
    };
    EXPECT_FALSE(shown(1, "_N_bitmap_whd"));
    EXPECT_TRUE(shown(2, "_N_bitmap_whd")) << "not owned";
    EXPECT_TRUE(shown(2, "_L_icon_yingling_1"));
    // This bond has two members, so slots 3 to 5 lose the hero icon but keep the frame.
    for (int32_t slot = 3; slot <= 5; ++slot) {
        EXPECT_FALSE(shown(slot, "_L_icon_yingling_1")) << slot;
        EXPECT_TRUE(shown(slot, "_L_canvas_yingling_1")) << "an empty frame stays " << slot;
    }
    // An empty optional and an entry without a bond row both leave the row as it was. The text
    // checked below is still that of bond 1 with stars {4, 0}, where the 0 leads to the 3-star
    // effect.
    row->setInfo(std::nullopt);
    Tujian3View::Entry missing;
    row->setInfo(missing);  // no bond row: nothing to show, nothing breaks
    EXPECT_EQ(row->effectText()->text(), "3星：攻击+5%");
}

TEST_F(CodexPages, TheShareCardShowsEachNewHeroInTurn) {
    auto share = YingLingShareController::getInstance();
    // From here time moves just by clock->advance, which makes the 1200 ms delay testable to the
    // millisecond. Due work still needs runPending after each advance.
    runtime::ScopedManualClock clock;
    auto heroes = [](std::vector<int16_t> ids) {
        auto msg = std::make_shared<Socket::yinglingCmd::SCMD1542>();
        msg->a_arr.clear();
        for (int16_t id : ids) {
            auto one = std::make_shared<Socket::yinglingCmd::SCMD1542Info>();
            one->a_yinglingId = Socket::Int16(id);
            msg->a_arr.push_back(one);
        }
        return msg;
    };
    // Sent at 0 ms, so its display falls due at 1200. The second message comes at 600 and is due
    // at 1800, but it replaces the waiting heroes at once.
    ASSERT_TRUE(session.serverSends(1542, heroes({202})));
    clock->advance(600);
    ASSERT_TRUE(session.serverSends(1542, heroes({101, 201, 301})));
    // Brings the clock to 1199 ms, one short of the first display; the next advance of 1 reaches
    // it.
    clock->advance(599);
    runtime::EventLoop::instance().runPending();
    EXPECT_FALSE(share->shareView()) << "not before 1200 ms";
    clock->advance(1);
    runtime::EventLoop::instance().runPending();
    ASSERT_TRUE(share->shareView());
    // A plain reference that owns nothing; the card used below is the one the controller holds,
    // and it stays the same object from hero to hero.
    auto& card = *share->shareView();
    ASSERT_TRUE(built(card));
    frames(1);
    EXPECT_EQ(share->currentCfgId, 101) << "the waiting 202 made way for the newer heroes";
    EXPECT_TRUE(card.isPop());
    // The second message's own display comes while the card is up: the next hero, faded in anew.
    clock->advance(600);
    runtime::EventLoop::instance().runPending();
    EXPECT_EQ(share->currentCfgId, 201);
    // The card's hero and its bond lines get their skins separately, so the wait covers each of
    // them. An empty list counts as not ready, since otherwise the wait could end before the lines
    // exist.
    EXPECT_TRUE(testsupport::runLoopUntil([&] {
        frames(1);
        const auto cells = card.comboList()->getCells();
        bool all = !cells.empty() && card.merc()->skin();
        for (const auto& cell : cells)
            all = all && static_cast<Module::yingLingShare::view::YingLingCombo*>(cell.get())->skin();
        return all;
    })) << "201's card, its hero and its bond lines built";
    // Makes the card invisible, so the alpha of 1 checked below has to come from the fade. The
    // count is still short of its end here, which shows that the fade is under way.
    card.skin()->setAlpha(0);
    const int before = card.fadeCount();
    EXPECT_LT(before, Module::yingLingShare::view::YingLingShareView::FADE_FRAMES);
    // Frame events go straight to the skin, so the fade moves without engine time. The count ends
    // at exactly FADE_FRAMES after the 25 events.
    for (int i = 0; i < 25; ++i) {
        engine::events::EnterFrameEvent frame(engine::events::EnterFrameEvent::ENTER_FRAME, 1.0 / 30);
        card.skin()->dispatchEvent(frame);
    }
    EXPECT_EQ(card.fadeCount(), Module::yingLingShare::view::YingLingShareView::FADE_FRAMES);
    EXPECT_EQ(card.skin()->alpha(), 1.0);

    // Sharing does not move the queue on: the same hero stays until closeHandler is called.
    card.shareHandler();
    EXPECT_EQ(share->currentCfgId, 201);
    // Closing shows the next waiting hero on the same card, from 201 to 301, and hides the card
    // once none is left.
    card.closeHandler();
    EXPECT_EQ(share->currentCfgId, 301);
    EXPECT_TRUE(card.isPop());
    EXPECT_EQ(card.skin()->alpha(), 1.0) << "the next hero comes without a new fade";
    auto third = YLStartManager::getInstance()->getMercInitCfgVo(301);
    ASSERT_TRUE(third);
    // The expected text is built from the hero's table row, star number first, and the label on
    // the card has to match it.
    EXPECT_EQ(card.shareDescribe(), std::to_string(third->star) + "星" + third->name);
    auto* name =
        dynamic_cast<engine::text::TextField*>(tour::HeadlessTap::findNamed(card.skin().get(), "_N_label_name"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), card.shareDescribe());
    card.closeHandler();
    EXPECT_FALSE(card.isPop()) << "hidden after the last";

    // Even after the full 1200 ms delay an empty list must not bring back the card that was hidden
    // above.
    ASSERT_TRUE(session.serverSends(1542, heroes({})));
    clock->advance(1200);
    runtime::EventLoop::instance().runPending();
    EXPECT_FALSE(card.isPop()) << "nothing to show";
}

TEST_F(CodexPages, ShareCardBondLinesColourPartnersByOwnedStar) {
    auto share = YingLingShareController::getInstance();
    // Set by hand, as no 1542 arrives in this test. The line takes it as the hero being shown and
    // lists the bond's other members.
    share->currentCfgId = 102;
    // The helper serves here just to look up the table row; its state and stars are not used.
    auto scholars = bond(4, 0, {}).vo;
    ASSERT_TRUE(scholars);
    auto line = std::make_shared<Module::yingLingShare::view::YingLingCombo>(scholars);
    stage().addChild(line);
    ASSERT_TRUE(built(*line));
    const auto& parts = line->parts();
    // The checks index the first two parts, the word "与" and the partner's name, so a shorter line
    // has to stop the test here.
    ASSERT_GE(parts.size(), 2u);
    EXPECT_EQ(parts[0].get("text").toString(), "与");
    EXPECT_EQ(parts[1].get("text").toString().empty(), false) << "the partner, not the shown hero";
    EXPECT_EQ(line->titleRuns().at(0).get("text").toString(), "帷幕学者");
    // The expected colour is derived from the star the store reports for 302, so the check holds
    // whether or not the sample data owns that hero.
    const int32_t partner = YLStartManager::getInstance()->get_main_id_star(302);
    EXPECT_EQ(parts[1].get("color").toNumber(), Module::yingLingShare::view::YingLingCombo::getColor(partner));
    // The grey title is checked just when the partner is not owned; with another star the title's
    // colour is left open.
    if (partner == 0) {
        EXPECT_EQ(line->titleRuns().at(0).get("color").toNumber(), 0xAAAAAA) << "a member not owned greys the name";
    }

    // A bond the table has no level of: its name alone, no line.
    auto unknown = std::make_shared<Module::YingLingNew::Start::model::vo::MercComboVo>(*scholars);
    // Works on a copy, because scholars points at the row shared with the bond table and a change
    // there would reach other readers.
    unknown->name = "Nobody's";
    unknown->role_arr = {102, 9999};
    line->setInfo(unknown);
    // The same line object is reused, so this also checks that the parts of the earlier bond are
    // cleared and not left standing.
    EXPECT_EQ(line->titleRuns().at(0).get("text").toString(), "Nobody's");
    EXPECT_TRUE(line->parts().empty());
}

}  // namespace codex_pages
