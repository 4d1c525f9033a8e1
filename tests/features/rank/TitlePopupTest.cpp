// The titles pop-up built from the sample bundle's layouts and title table:
// made once on the tips layer and asking 4800 and 4803 byte for byte on each
// opening, the own titles and their attributes, the holder rows of places 1
// to 3 and the band row, and the band's detail opened and closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/core/Engine.h"
#include "display/core/RenderSupport.h"
#include "platform/runtime/display3D/Context3D.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/text/TextField.h"
#include "features/rank/Module/title/controller/TitleCtrl.h"
#include "features/rank/Module/title/manager/TitleMgr.h"
#include "features/rank/Module/title/view/TitleItem.h"
#include "features/rank/Module/title/view/TitleItemBig.h"
#include "features/rank/Module/title/view/TitleList.h"
#include "features/rank/Module/title/view/TitleView.h"
#include "net/Socket/title/SCMD4800.h"
#include "net/Socket/title/SCMD4800Info.h"
#include "net/Socket/title/SCMD4803.h"
#include "net/Socket/title/SCMD4803Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ServerSession.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace titlepopuptest {

using engine::display::DisplayObject;
using Module::title::controller::TitleCtrl;
using Module::title::view::TitleItem;
using Module::title::view::TitleView;
using testsupport::runLoopUntil;
using Bytes = std::vector<uint8_t>;
using Strings = std::vector<std::string>;

// Length 2 covers the command alone, high byte first: 0x12C0 is 4800 and 0x12C3 is 4803. Neither
// request has a body.
const Bytes ASK_4800{0, 2, 0x12, 0xC0};
const Bytes ASK_4803{0, 2, 0x12, 0xC3};

struct Holder {
    int32_t type, rank, id;
    std::string name;
};

// Builds a 4803 reply with its rows in the given order. Player ids are counted up from 1, so rows
// never share a player, even if their names were equal.
std::shared_ptr<Socket::title::SCMD4803> holders(const std::vector<Holder>& rows) {
    auto m = std::make_shared<Socket::title::SCMD4803>();
    m->a_titleRankList.clear();
    int32_t player = 1;
    for (const auto& r : rows) {
        auto info = std::make_shared<Socket::title::SCMD4803Info>();
        info->a_titleType = Socket::Int8(r.type);
        info->b_rank = Socket::Int16(r.rank);
        info->c_titleId = Socket::Int16(r.id);
        info->d_playerId = Socket::Int32(player++);
        info->e_playerName = r.name;
        m->a_titleRankList.push_back(info);
    }
    return m;
}

// Builds a 4800 reply from pairs of type and title id, kept in the given order because the titles
// line depends on it.
std::shared_ptr<Socket::title::SCMD4800> own(const std::vector<std::pair<int32_t, int32_t>>& titles) {
    auto m = std::make_shared<Socket::title::SCMD4800>();
    m->a_myTitleLis.clear();
    for (const auto& [type, id] : titles) {
        auto info = std::make_shared<Socket::title::SCMD4800Info>();
        info->a_titleType = Socket::Int8(type);
        info->b_titleId = Socket::Int16(id);
        m->a_myTitleLis.push_back(info);
    }
    return m;
}

// Every text shown below `root`, depth first.
void collect(DisplayObject* root, Strings& out) {
    // Looks at the field's own visible flag and not at its parents', so text inside a hidden
    // container is still collected.
    if (auto* field = dynamic_cast<engine::text::TextField*>(root); field && !field->text().empty() && field->visible())
        out.push_back(field->text());
    if (auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(root))
        for (int32_t i = 0; i < box->numChildren(); ++i) collect(box->getChildAt(i), out);
}
// A null root gives an empty list, the same as a root that shows no text.
Strings textsIn(DisplayObject* root) {
    Strings out;
    if (root) collect(root, out);
    return out;
}
// The holder rows below `root` once `count` are built, top to bottom.
std::vector<TitleItem*> rowsOnceBuilt(engine::core::Engine& engine, DisplayObject* root, size_t count) {
    std::vector<TitleItem*> found;
    // Held in a std::function so that the lambda can call itself by name.
    std::function<void(DisplayObject*)> walk = [&](DisplayObject* at) {
        // Rows are created before their layout has loaded, so a row counts once it has both its
        // skin and its data.
        if (auto* row = dynamic_cast<TitleItem*>(at); row && row->skin() && row->vo()) found.push_back(row);
        if (auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(at))
            for (int32_t i = 0; i < box->numChildren(); ++i) walk(box->getChildAt(i));
    };
    // If the wait ends before `count` rows are built, the shorter list is returned; callers check
    // the size before they index into it.
    runLoopUntil([&] {
        engine.advanceTime(0.05);
        // The condition runs many times, and without this the rows of earlier passes would be
        // counted again.
        found.clear();
        walk(root);
        return found.size() >= count;
    });
    // Tree order need not be screen order, so the rows are sorted by height; rows at the same
    // height keep their tree order.
    std::stable_sort(found.begin(), found.end(), [](TitleItem* a, TitleItem* b) { return a->y() < b->y(); });
    return found;
}
std::string textOf(DisplayObject* root, const std::string& name) {
    auto* field = dynamic_cast<engine::text::TextField*>(testsupport::namedIn(root, name));
    return field ? field->text() : "<none>";
}

class TitlePopup : public testsupport::FeatureStage {
protected:
    // The pop-up is parented to the tips layer, so this world needs that layer on the stage.
    World world() const override {
        World w = testsupport::sampleBundleWorld();
        w.tipsLayer = Layer::OnStage;
        return w;
    }
    void SetUp() override {
        FeatureStage::SetUp();
        // Without a ready stage the set-up ends here, before the session is connected and the
        // controller fetched.
        if (!ready()) return;
        ASSERT_TRUE(session.connect());
        ctrl = TitleCtrl::getInstance();
        session.takeSent();
    }
    void TearDown() override {
        // Gives up the test's hold on the controller before the stage is taken down.
        ctrl.reset();
        FeatureStage::TearDown();
    }
    // Frames are not filtered by id, so an unexpected one of any command makes a comparison fail.
    std::vector<Bytes> sent() {
        std::vector<Bytes> out;
        for (const auto& f : session.takeSent()) out.push_back(f.frame);
        return out;
    }
    // Opens the pop-up through its event, as the game does, and keeps the loop running until it is
    // up, because the layout loads after the event. Returns null if there is no view or it does
    // not come up in time.
    std::shared_ptr<TitleView> opened() {
        ::common::Events::GameDispatcher::sendNotify("evt_show_ui_324");
        auto pop = ctrl->titleView();
        if (!pop || !runLoopUntil([&] {
                engine().advanceTime(0.05);
                return pop->isPop();
            }))
            return nullptr;
        return pop;
    }
    // The two multi-colour lines of the own titles and their attributes.
    static std::vector<common::Consts::ColorTxt*> ownLines(TitleView& pop) {
        // The two lines are found by type among the siblings of the title label, so their order is
        // the parent's child order: index 0 is the titles, index 1 the attributes.
        std::vector<common::Consts::ColorTxt*> out;
        auto* parent = pop.element("_N_label_title")->parent();
        for (int32_t i = 0; i < parent->numChildren(); ++i)
            if (auto* line = dynamic_cast<common::Consts::ColorTxt*>(parent->getChildAt(i))) out.push_back(line);
        return out;
    }

    testsupport::ServerSession session;
    std::shared_ptr<TitleCtrl> ctrl;
};

TEST_F(TitlePopup, MadeOnceOnTheTipsLayerAndAskingOnEveryOpening) {
    // Rendering once before counting puts the buffers of the bare stage into the baseline.
    engine().render();
    const uint32_t buffersBefore = engine::core::Engine::context()->liveVertexBuffers();
    auto pop = opened();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(sent(), (std::vector<Bytes>{ASK_4800, ASK_4803}));
    EXPECT_EQ(pop->skin()->parent(), GameBase::LayerMgr::LayerMgr::TipsLayer.get());
    auto* close = dynamic_cast<common::uiComponents::Scale9Button*>(pop->element("_N_btn_close"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "关闭");
    EXPECT_EQ(textsIn(ownLines(*pop)[1]), Strings{"无"}) << "before the first answer";
    engine().render();
    EXPECT_GT(engine::core::Engine::context()->liveVertexBuffers(), buffersBefore);
    // Closing takes the skin off its layer but keeps the view, which is why the next opening must
    // give back the same pointer.
    pop->closeHandler();
    EXPECT_FALSE(pop->isPop());
    EXPECT_EQ(pop->skin()->parent(), nullptr);
    // What is left are the frame's own batches.
    EXPECT_LE(engine::core::Engine::context()->liveVertexBuffers(), buffersBefore + engine().support().numQuadBatches())
        << "kept, it holds no buffers";
    EXPECT_EQ(opened(), pop) << "the same pop-up again";
    EXPECT_EQ(sent(), (std::vector<Bytes>{ASK_4800, ASK_4803}));
}

TEST_F(TitlePopup, OwnTitlesWithTheirAttributesOrTheNoTitleText) {
    // Sent before the pop-up exists, so the titles have to come from the stored reply and not from
    // a change event heard by the view.
    ASSERT_TRUE(session.serverSends(4800, own({{1, 2}})));
    auto pop = opened();
    ASSERT_NE(pop, nullptr);
    auto lines = ownLines(*pop);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(textsIn(lines[0]), Strings{"冠军"}) << "titles that came while the layout loaded";
    EXPECT_EQ(textsIn(lines[1]).size(), 1u);
    ASSERT_TRUE(session.serverSends(4800, own({})));
    // An empty answer is not the same as no answer: the titles line shows its no-title text and
    // the attribute line is blank, where before the first answer it reads "无".
    EXPECT_EQ(textsIn(lines[0]), Strings{"暂无称号"});
    EXPECT_EQ(textsIn(lines[1]), Strings{});
    EXPECT_FALSE(pop->element(TitleView::BONUS_CAPTION)->visible()) << "no bonus caption without a bonus";
    ASSERT_TRUE(session.serverSends(4800, own({{3, 1}, {1, 2}})));
    EXPECT_TRUE(pop->element(TitleView::BONUS_CAPTION)->visible());
    // The titles keep the order received, 3 then 1, while the attributes go by type. getMyAttrs
    // sorts the stored list in place, so the titles must be read before it for this order to
    // appear.
    EXPECT_EQ(textsIn(lines[0]), (Strings{"英灵大师\xC2\xB7 ", "冠军"}));
    ASSERT_EQ(textsIn(lines[1]).size(), 2u);
    EXPECT_NE(textsIn(lines[1])[0].find("40"), std::string::npos) << "sorted by type: the type-1 title's attack first";
    // rfind with position 0 can match only at the start, so the result 0 means that the text
    // begins with the gap.
    EXPECT_EQ(textsIn(lines[1])[1].rfind(TitleView::ATTR_GAP, 0), 0u) << "the second attribute stands apart from the first";
}

TEST_F(TitlePopup, HolderRowsAndTheBandDetail) {
    auto pop = opened();
    ASSERT_NE(pop, nullptr);
    // Five of the seven holders get a row: Marla, Aldric, Sefa, Ivo and Ghost. Quill at place 5
    // and Pell at 9 wait for the band's detail. Title 9 of type 1 is not in the table, so Ghost's
    // row is built but stays blank.
    ASSERT_TRUE(session.serverSends(4803, holders({{1, 1, 1, "Marla"},
                                                   {1, 2, 2, "Aldric"},
                                                   {1, 4, 4, "Sefa"},
                                                   {1, 5, 4, "Quill"},
                                                   {2, 4, 4, "Ivo"},
                                                   {1, 9, 4, "Pell"},
                                                   {1, 3, 9, "Ghost"}})));
    auto rows = rowsOnceBuilt(engine(), pop->list().get(), 5);
    ASSERT_EQ(rows.size(), 5u) << "places 1 to 4 only, in the order received";
    struct Row {
        std::string place, name;
        bool hint;
    };
    // The place words are the language table's; the title types' words are the sample table's.
    const std::string band = "战力" + TitleItem::placeText("", TitleItem::BAND_RANK);
    // The row of place 4 speaks for its whole band: it has the band's place text, the first
    // holder's name followed by "等人", and the visible hint that it can be opened.
    const std::vector<Row> want = {{"战力" + TitleItem::placeText("", 1), "Marla", false},
                                   {"战力" + TitleItem::placeText("", 2), "Aldric", false},
                                   {band, "Sefa等人", true},
                                   {"等级" + TitleItem::placeText("", TitleItem::BAND_RANK), "Ivo等人", true},
                                   {"", "", false}};
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        const Strings texts = textsIn(rows[i]);
        if (want[i].place.empty())
            EXPECT_EQ(texts, Strings{}) << "a title missing from the table shows nothing";
        else
            EXPECT_NE(std::find(texts.begin(), texts.end(), want[i].place), texts.end());
        EXPECT_EQ(textOf(rows[i], "_N_label_name"), want[i].name);
        EXPECT_EQ(testsupport::namedIn(rows[i], "_N_label_tip")->visible(), want[i].hint);
    }

    rows[0]->changeState();
    EXPECT_EQ(pop->itemBig(), nullptr) << "a row of places 1 to 3 opens nothing";
    // The detail is made on the first opening of a band row, and its name list is null until its
    // layout has loaded, hence the wait.
    rows[2]->changeState();
    auto big = pop->itemBig();
    ASSERT_NE(big, nullptr);
    ASSERT_TRUE(runLoopUntil([&] {
        engine().advanceTime(0.05);
        return big->nameListTF() != nullptr;
    }));
    EXPECT_FALSE(pop->list()->visible());
    // Ivo holds place 4 too, but of type 2, so he is missing here. Each name ends with a line
    // break, the last one included.
    EXPECT_EQ(big->nameListTF()->text(), "Sefa\nQuill\nPell\n") << "that type's places 4 to 10";
    EXPECT_EQ(textOf(big.get(), "_N_label_titlename"), "利刃");
    EXPECT_EQ(textOf(big.get(), "_N_label_rank_2"), band);
    EXPECT_EQ(textOf(big.get(), "_N_label_name"), "Sefa等人");
    big->changeState();
    EXPECT_TRUE(pop->list()->visible());
    EXPECT_EQ(big->parent(), nullptr);
    // Closed on the detail, it opens again on its list.
    rows[2]->changeState();
    // A parent again on the same object shows that the detail is put back and not built anew.
    ASSERT_NE(big->parent(), nullptr);
    pop->closeHandler();
    EXPECT_EQ(opened(), pop);
    EXPECT_TRUE(pop->list()->visible());
    EXPECT_EQ(big->parent(), nullptr);

    // Place 7 alone gives the list nothing to show, and the rows already built must survive such
    // an answer.
    ASSERT_TRUE(session.serverSends(4803, holders({{1, 7, 4, "Late"}})));
    const auto after = rowsOnceBuilt(engine(), pop->list().get(), 5);
    ASSERT_EQ(after.size(), 5u) << "no rows of places 1 to 4: the list stays";
    EXPECT_EQ(textOf(after[0], "_N_label_name"), "Marla");
    // Row 2 showed "Sefa等人" with its hint; given the data of the title without a table row, it has
    // to clear those texts and not merely skip the update.
    after[2]->setInfo(rows[4]->vo());
    EXPECT_EQ(textsIn(after[2]), Strings{}) << "a reused row keeps nothing of the holder it showed";
}

}  // namespace titlepopuptest
