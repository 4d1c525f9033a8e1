// The dungeon-selection pages through their controller and the content area:
// the one-slot pool, refusals, the chapter list and its hint, and the road
// from the adventure content to a started or swept dungeon.
#include <gtest/gtest.h>

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Entry/model/AreaVo.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "display/text/TextField.h"
#include "features/copy/Module/Copy/controller/CopyContentCtrl.h"
#include "features/copy/Module/Copy/view/CopyChapterItem.h"
#include "features/copy/Module/Copy/view/CopyChapterList.h"
#include "features/copy/Module/Copy/view/CopyChapterView.h"
#include "features/copy/Module/Copy/view/CopyFlagListView.h"
#include "features/copy/Module/Copy/view/CopyInfoView.h"
#include "features/copy/Module/Copy/view/YSCopyInfoView.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/copy/support/CopyEnv.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace copytest {
namespace {

using GameBase::Main::view::MainContent;
using Module::Copy::controller::CopyContentCtrl;
using Module::Copy::view::CopyChapterItem;
using Module::Copy::view::CopyChapterView;
using Ids = std::vector<uint16_t>;
using Texts = std::vector<std::string>;

// Tests here send window events through the content controller and then read which page it holds.
// The event carries a page key alone (2000 chapter list, 2001 flags, 2002 dungeon information), so
// the chosen area or dungeon must be set in the catalogue beforehand. progress() feeds explored
// percentages into that catalogue, which decides the areas that are open. Controller, catalogue
// and view pool are shared objects, so the order of steps inside a test matters: a page that
// slides away changes what the next event returns.
class CopyScreens : public CopyEnv {
protected:
    // Looks the instance up on every call, because after disposeStatic() getInstance() returns a
    // different controller. Don't keep the reference across that call.
    static CopyContentCtrl& ctrl() { return *CopyContentCtrl::getInstance(); }
    // Shows the page of the window event and waits until it is the content area's page.
    static void show(int32_t key, int32_t pageKey) {
        windowEvent(key);
        ASSERT_TRUE(until([pageKey] {
            auto* page = MainContent::getInstance().current();
            return page && page->key() == pageKey;
        })) << key;
    }
    // The area ids the chapter list shows, in order.
    static std::vector<int32_t> chapters() {
        std::vector<int32_t> ids;
        // No page, no list and no data all give an empty result, so an empty list here does not
        // prove that a page is open.
        auto* list = ctrl().chapterView() ? ctrl().chapterView()->list() : nullptr;
        if (!list || !list->DataProvider()) return ids;
        for (const auto& item : *list->DataProvider()->data())
            ids.push_back(item.as<Module::Copy::Entry::model::AreaVo>()->id);
        return ids;
    }
};

TEST_F(CopyScreens, PagesComeFromTheOneSlotPoolAndGoBackWhenTheyHaveSlidAway) {
    // Each pair is a dungeon id and its explored percentage; 100 counts as done.
    progress({{kFirstA, 40}, {kFirstB, 0}});
    windowEvent(2001);  // no area chosen yet
    EXPECT_EQ(ctrl().flagView(), nullptr);
    windowEvent(2002);  // no dungeon chosen yet
    EXPECT_EQ(ctrl().infoView(), nullptr);

    catalogue().copyVo = catalogue().getCopyVo(kFirstA);
    // The same event that was ignored above now opens a page, since the catalogue has a chosen
    // dungeon.
    windowEvent(2002);
    auto info = ctrl().infoView();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->copyVo()->id, kFirstA);
    info->splitBorn();  // the opening slide: the page stays
    EXPECT_EQ(ctrl().infoView(), info);
    // Sliding away hands the page to the pool, and the controller stops reporting it.
    info->splitBack();
    EXPECT_EQ(ctrl().infoView(), nullptr);

    catalogue().copyVo = catalogue().getCopyVo(kFirstB);
    windowEvent(2002);
    EXPECT_EQ(ctrl().infoView(), info);  // the pooled page again
    // A reused page must be filled again: it last showed kFirstA, and now has to follow the
    // catalogue's new choice.
    EXPECT_EQ(info->copyVo()->id, kFirstB);

    // Pooling the chapter page disposes the information page pooled before.
    info->splitBack();
    windowEvent(2000);
    auto chapter = ctrl().chapterView();
    // The pool has one slot, so storing the chapter page here pushes out the information page that
    // went in two steps earlier.
    chapter->splitBack();
    catalogue().copyVo = catalogue().getCopyVo(kFirstA);
    windowEvent(2002);
    EXPECT_NE(ctrl().infoView(), info);
    // Asking for a page the pool doesn't hold builds a new one and leaves the slot's present
    // occupant alone.
    EXPECT_EQ(GameBase::Main::model::ViewPool::GetInstance().GetView(CopyChapterView::KEY), chapter);
}

TEST_F(CopyScreens, KeyMazesOpenOnlyInTheNewestAreaOnTheirOwnLastingPage) {
    progress({{kFirstA, 100}, {kFirstB, 100}, {kFirstKey, 0}});
    progress({{kSecondA, 0}, {kSecondKey, 0}});  // area 2 opens: the fresh area
    // Both key mazes stand at 0 percent, so the area is what separates the refused maze from the
    // accepted one further down.
    catalogue().copyVo = catalogue().getCopyVo(kFirstKey);
    windowEvent(2002);
    EXPECT_EQ(tip(), "WarnTip: t778");
    EXPECT_EQ(ctrl().ysCopyInfoView(), nullptr);
    // A refused maze must not fall back to the ordinary information page either.
    EXPECT_EQ(ctrl().infoView(), nullptr);

    catalogue().copyVo = catalogue().getCopyVo(kSecondKey);
    windowEvent(2002);
    auto page = ctrl().ysCopyInfoView();
    ASSERT_NE(page, nullptr);
    page->splitBack();  // never pooled
    // The key maze page stays with the controller after sliding away, so a second event returns
    // the same object. The ordinary page would have gone through the pool.
    windowEvent(2002);
    EXPECT_EQ(ctrl().ysCopyInfoView(), page);
    // Event 2002 serves both kinds of dungeon; the chosen dungeon decides the page, and the other
    // one stays unset.
    EXPECT_EQ(ctrl().infoView(), nullptr);

    // The flag tap's own refusal text.
    catalogue().copyVo = catalogue().getCopyVo(kFirstKey);
    // Takes the flag tap's path instead of the window event. The same old maze is refused on both,
    // but with text 994 here and 778 there, so the two checks are separate.
    GameBase::MinorFight::controller::MinorController::getInstance()->openCopyInfoUI();
    EXPECT_EQ(tip(), "WarnTip: t994");
}

TEST_F(CopyScreens, LogoutForgetsTheFlagPageAndDisposalEndsTheListeners) {
    progress({{kFirstA, 40}});
    catalogue().areaVo(catalogue().getAreaList().front());
    windowEvent(2001);
    auto flags = ctrl().flagView();
    ASSERT_NE(flags, nullptr);
    // Logout drops the page without a slide, so the next event has to build a new one instead of
    // finding the old one again.
    ctrl().disposeWhenLogout();
    EXPECT_EQ(ctrl().flagView(), nullptr);
    windowEvent(2001);
    EXPECT_NE(ctrl().flagView(), flags);

    auto old = CopyContentCtrl::getInstance();
    old->disposeViewResource();
    old->disposeStatic();
    // Must be sent before the next getInstance(), which creates a fresh controller that would
    // answer the event. Until then a page could come only from the disposed one.
    windowEvent(2000);
    // Read through old, not ctrl(), because ctrl() would create the new controller at this point.
    EXPECT_EQ(old->chapterView(), nullptr);
    auto fresh = CopyContentCtrl::getInstance();
    EXPECT_NE(fresh, old);
    windowEvent(2000);
    EXPECT_NE(fresh->chapterView(), nullptr);
}

TEST_F(CopyScreens, ChapterRowsAndTheNextChapterHint) {
    struct Case {
        const char* name;
        // An empty list means no copy list is sent at all, not one without entries.
        std::vector<State> states;
        int32_t limit;  // 0: no level limit received
        // Expected area ids from top to bottom, newest area first.
        std::vector<int32_t> rows;
        bool hint;
        // Checked even when the hint is hidden: the text must then still be the raw template, with
        // {1} not replaced.
        std::string hintText;
    };
    const std::string tpl = "达到{1}级开启下一章";
    // The hint needs the newest open area done and a further chapter to come. With area 1 at 100
    // and a limit of 30, {1} becomes 30; without a limit the hint shows the template as it is. A
    // key maze at 0 doesn't hold the area back, while kSecondA at 20 does. Area 3 is the last, so
    // finishing it shows no hint although a limit was sent.
    const Case cases[] = {
        {"nothing open", {}, 0, {}, false, tpl},
        {"newest done, next closed, limit 30",
         {{kFirstA, 100}, {kFirstB, 100}},
         30,
         {1},
         true,
         "达到30级开启下一章"},
        {"newest done, no limit", {{kFirstA, 100}, {kFirstB, 100}}, 0, {1}, true, tpl},
        {"key maze left unexplored still counts as done",
         {{kFirstA, 100}, {kFirstB, 100}, {kFirstKey, 0}},
         30,
         {1},
         true,
         "达到30级开启下一章"},
        {"newest not done", {{kFirstA, 100}, {kFirstB, 100}, {kSecondA, 20}}, 30, {2, 1}, false, tpl},
        {"the last chapter done", {{kFirstA, 100}, {kSecondA, 100}, {kThirdA, 100}}, 30, {3, 2, 1}, false, tpl},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The catalogue outlives a case, so areas and limit from the previous row must go first;
        // otherwise a later case would list areas it never opened.
        catalogue().dispose();
        catalogue().copyLevLimit(nullptr);
        if (!c.states.empty()) progress(c.states);
        if (c.limit) levelLimit(kFirstB, c.limit);
        // Built directly, without the controller, so the pool can't supply a page that an earlier
        // case filled.
        auto page = std::make_shared<CopyChapterView>();
        // The list and hint belong to the loaded layout, so nothing is read before the skin is
        // there.
        ASSERT_TRUE(until([&] { return page->skin() != nullptr; }));
        std::vector<int32_t> rows;
        for (const auto& item : *page->list()->DataProvider()->data())
            rows.push_back(item.as<Module::Copy::Entry::model::AreaVo>()->id);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(page->hintText()->visible(), c.hint);
        EXPECT_EQ(page->hintBackground()->visible(), c.hint);
        EXPECT_EQ(textOf(page->hintText()), c.hintText);
        page->dispose();
    }
}

TEST_F(CopyScreens, AChapterRowShowsItsNumberNameAndMark) {
    // Area 1 has its two listed dungeons at 100 and gets the passed mark; area 2 stands at 40 and
    // gets the new mark.
    progress({{kFirstA, 100}, {kFirstB, 100}, {kSecondA, 40}});
    struct Case {
        int32_t area;
        std::string number, name;
        bool passed;
    };
    for (const auto& c : {Case{1, "t7711t772", "First", true}, Case{2, "t7712t772", "Second", false}}) {
        // The row starts on the list's last area and is then switched to the tested one. As the
        // two cases test different areas, at least one has to overwrite another area's content.
        auto row = std::make_shared<CopyChapterItem>(catalogue().getAreaList().back());
        ASSERT_TRUE(until([&] { return row->skin() != nullptr; }));
        for (const auto& area : catalogue().getAreaList())
            if (area->id == c.area) row->UpdateInfo(area);
        // The number label joins text 771, the chapter number and text 772, so chapter 1 reads
        // t771, 1, t772.
        EXPECT_EQ(textOf(row.get(), "_N_label_copy_chapternumber"), c.number);
        EXPECT_EQ(textOf(row.get(), "_N_label_copy_chaptername"), c.name);
        // Each mark is a label with its canvas; one pair shows and the other hides, so a row never
        // carries both marks.
        EXPECT_EQ(shown(row.get(), "_N_label_pass_2"), c.passed) << c.area;
        EXPECT_EQ(shown(row.get(), "_N_canvas_pass_1"), c.passed) << c.area;
        EXPECT_EQ(shown(row.get(), "_N_label_new_2"), !c.passed) << c.area;
        EXPECT_EQ(shown(row.get(), "_N_canvas_new_1"), !c.passed) << c.area;
        // Both captions are set whatever the state, including the one on the hidden mark.
        EXPECT_EQ(textOf(row.get(), "_N_label_new_2"), "t1332");
        EXPECT_EQ(textOf(row.get(), "_N_label_pass_2"), "t1333");
        row->dispose();
    }
}

TEST_F(CopyScreens, TheChapterPageAsksForProgressAndAChapterTapOpensItsFlags) {
    progress({{kFirstA, 100}, {kFirstB, 40}, {kSecondA, 0}});
    windowEvent(2000);
    auto page = ctrl().chapterView();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(until([&] { return page->skin() != nullptr; }));
    EXPECT_EQ(chapters(), (std::vector<int32_t>{2, 1}));
    // Every activation asks for the run counts, the copy list and the level limit.
    EXPECT_EQ(sentIds(3), (Ids{2013, 2001, 2011}));
    page->onActive();
    // The sent ids add up over the test, so a second activation gives six: the same three requests
    // in the same order, twice.
    EXPECT_EQ(sentIds(6), (Ids{2013, 2001, 2011, 2013, 2001, 2011}));

    // A copy list that opens an area redraws the list while the page is out of the pool.
    progress({{kThirdA, 0}});
    EXPECT_EQ(chapters(), (std::vector<int32_t>{3, 2, 1}));

    // Empties the record of content notifications, so the next read holds just what the tap sends.
    takeContent();
    page->onItemSelectedHandler(runtime::Value(catalogue().getAreaList()[1]));
    EXPECT_EQ(catalogue().areaVo()->id, 2);
    // The tap stores the area and sends the notification, but opens no page itself; the test plays
    // the window's part with the event that follows.
    EXPECT_EQ(takeContent(), Texts{"evt_show_content_2001 2001"});
    windowEvent(2001);
    ASSERT_NE(ctrl().flagView(), nullptr);
    EXPECT_EQ(ctrl().flagView()->areaVo()->id, 2);

    // In the pool the page hears nothing.
    page->splitBack();
    ASSERT_EQ(ctrl().chapterView(), nullptr);
    progress({{kThirdA, 100}});
    // Without this the check would prove nothing, as the catalogue would still hold three areas.
    // Now it holds area 1 alone, so a page that still listened would drop to one row instead of
    // keeping its 3.
    catalogue().dispose();
    progress({{kFirstA, 100}});
    EXPECT_EQ(page->list()->DataProvider()->data()->size(), 3u);
}

}  // namespace
}  // namespace copytest
