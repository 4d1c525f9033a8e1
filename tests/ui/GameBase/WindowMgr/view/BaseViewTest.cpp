// The view bases: a layout file built into a skin through the file loader,
// bad files refused without a skin, lookups by name, pattern and class, touch
// handlers found by name, the small setters, and the split status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameBase/LoadMgr/FileLoader.h"
#include "display/display/Image.h"
#include "display/display/Quad.h"
#include "display/events/Event.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/utils/ByteArray.h"
#include "tests/support/GameFolders.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TempDir.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/GameBase/WindowMgr/view/BaseView.h"
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/ButtonEx.h"

using common::uiComponents::BitmapEx;
using engine::display::DisplayObject;
using engine::display::Sprite;
using engine::events::TouchEvent;
using engine::events::TouchPhase;
using GameBase::LoadMgr::FileLoader;
using GameBase::WindowMgr::view::BaseView;
using GameBase::WindowMgr::view::SplitBaseView;
using GameBase::WindowMgr::view::TouchHandlerTable;

namespace {

constexpr const char* kLayout = "test/window.ui";

// The result is a string so that it can be written to the bundle as a file, cut short for the
// truncated case and compared byte for byte with what a buffer holds later.
std::string compress(const std::string& text) {
    runtime::ByteArray bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    bytes.compress();
    return std::string(bytes.data().begin(), bytes.data().end());
}

runtime::ByteArray bytesOf(const std::string& raw) {
    return runtime::ByteArray(reinterpret_cast<const uint8_t*>(raw.data()), raw.size());
}

// A window as a feature writes one: handlers by name, set-up once the skin is in.
class SampleView : public SplitBaseView {
public:
    // getOwner matches its pattern against class names, and the lookup test finds this view by the
    // name returned here.
    std::string className() const override { return "SampleView"; }
    // Noting whether an event came along shows that a handler reached through a pattern is still
    // given the touch event.
    void boxTouch(TouchEvent* event) { calls.push_back(std::string("_N_btn_ ") + (event ? "event" : "null")); }
    void firstTouch(TouchEvent*) { calls.push_back("_N_btn_1"); }
    void secondTouch() { calls.push_back("_N_btn_2"); }
    void firstMove(TouchEvent*) { calls.push_back("move _N_btn_1"); }
    void okTouch(TouchEvent*) { calls.push_back("okBtn"); }

    using BaseView::b;
    using BaseView::bindTouchEvent;
    using BaseView::bindTouchEventLike;
    using BaseView::c;
    using BaseView::getChildDeeply;
    using BaseView::getClassChildren;
    using BaseView::getDisplayObjectLike;
    using BaseView::getSkinChild;
    using BaseView::getSkinChildDeeply;
    using BaseView::initView;
    using BaseView::q;
    using BaseView::replaceElement;
    using BaseView::setText;
    using BaseView::setTextureByName;
    using BaseView::setVisible;
    using BaseView::t;
    using BaseView::texture;

    // Names the atlas that texture() looks in before it falls back to the store's single textures.
    void setAtlas(const std::string& name) { _atlasName = name; }
    void setSkin(std::shared_ptr<Sprite> skin) {
        _skin = skin;
        addChild(skin);
    }
    void lock() { _splitLock = true; }

    std::vector<std::string> calls;
    int inits = 0;
    // Recorded during the set-up itself, because children added afterwards could change which one
    // is on top.
    bool skinOnTopAtInit = false;

protected:
    void onInitView() override {
        ++inits;
        skinOnTopAtInit = _skin && getChildAt(numChildren() - 1) == _skin.get();
    }
    // The table starts as a copy of the base class's table, so inherited handlers stay reachable.
    // A key is the bound name or pattern followed by "TouchHandler", or by "MoveTouchHandler" for
    // moves: binding by the pattern "_N_btn_" finds "_N_btn_TouchHandler". Handlers may take the
    // event or nothing. Being static, the table is built once and the returned pointer stays
    // valid.
    const TouchHandlerTable* touchHandlers() const override {
        static const TouchHandlerTable table = TouchHandlerTable(SplitBaseView::touchHandlers())
                                                   .add("_N_btn_TouchHandler", &SampleView::boxTouch)
                                                   .add("_N_btn_1TouchHandler", &SampleView::firstTouch)
                                                   .add("_N_btn_2TouchHandler", &SampleView::secondTouch)
                                                   .add("_N_btn_1MoveTouchHandler", &SampleView::firstMove)
                                                   .add("okBtnTouchHandler", &SampleView::okTouch);
        return &table;
    }
};

class BaseViewTest : public testui::UiFixture {
protected:
    void SetUp() override {
        testsupport::enterGameFolders(bundle, user);
        startUi();
        // The same compressed bytes are kept in memory and written to the bundle, so tests that
        // pass a buffer and tests that load by path build the same skin.
        layout = compress(readFixture("window-view.xml"));
        bundle.write("Assets/Ui/" + std::string(kLayout), layout);
    }
    void TearDown() override {
        UiFixture::TearDown();
        testsupport::leaveGameFolders();
    }

    // A view on the stage with the fixture skin built.
    std::shared_ptr<SampleView> openView() {
        auto view = std::make_shared<SampleView>();
        stage().addChild(view);
        auto bytes = bytesOf(layout);
        view->initView(bytes);
        return view;
    }

    // Press and lift have their own positions, so a test can lift outside the child it pressed. No
    // move is sent in between.
    void tap(double x, double y, double liftX, double liftY) {
        touch(TouchPhase::BEGAN, x, y);
        touch(TouchPhase::ENDED, liftX, liftY);
    }

    bool traced(const std::string& part) const {
        for (const auto& line : traces)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    testsupport::TempDir bundle;
    testsupport::TempDir user;
    std::string layout;
};

std::vector<std::string> namesOf(const std::vector<DisplayObject*>& objects) {
    std::vector<std::string> names;
    for (auto* o : objects) names.push_back(o->name());
    return names;
}

}  // namespace

TEST_F(BaseViewTest, LayoutPathBuildsTheSkinOnceAndLeavesTheCachedFileAsDelivered) {
    auto view = std::make_shared<SampleView>();
    std::vector<std::string> order;
    // The listener writes down the set-up count at the moment it hears the event, so "complete 1"
    // shows that onInitView had already run, and the missing suffix that the event does not
    // bubble.
    view->addEventListener(
        engine::events::Event::COMPLETE, engine::events::EventListener([&](engine::events::Event* e) {
            order.push_back("complete " + std::to_string(view->inits) + (e->bubbles() ? " bubbles" : ""));
        }));
    // A child that is there before the skin gives the on-top check something to tell apart. It
    // holds index 0, which is why the two skins are expected at 1 and 2 further down.
    view->addChild(std::make_shared<Sprite>());
    view->setUiRPath(kLayout);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return view->skin() != nullptr; }, 2000))
        << ::testing::PrintToString(traces);
    EXPECT_EQ(view->inits, 1);
    EXPECT_TRUE(view->skinOnTopAtInit);
    EXPECT_EQ(order, (std::vector<std::string>{"complete 1"}));
    EXPECT_EQ(view->skin()->name(), "window");
    EXPECT_EQ(view->uiRPath(), kLayout);

    view->setUiRPath(kLayout);  // the same path loads nothing
    // Gives queued work its turn. Without this an unchanged count could simply mean that a second
    // load had not finished yet.
    runtime::EventLoop::instance().runPending();
    EXPECT_EQ(view->inits, 1);

    // A second view gets the loader's cached file inside the request.
    const std::string key = "Assets/Ui/" + std::string(kLayout);
    auto loader = FileLoader::getInstance();
    ASSERT_TRUE(loader->hasStorage(key));
    auto second = std::make_shared<SampleView>();
    second->setUiRPath(kLayout);
    // The loop is not run between the request and this check, so the skin must have been built
    // before setUiRPath returned.
    EXPECT_EQ(second->inits, 1);
    auto cached = loader->getStorage(key);
    // The stored file must still be the compressed one. If building a skin unpacked it in place,
    // the next view to use the cache would try to unpack plain XML.
    EXPECT_EQ(std::string(cached->data().begin(), cached->data().end()), layout);
    EXPECT_NE(second->skin(), view->skin());

    // Another path builds a second skin on top; the first stays a child.
    bundle.write("Assets/Ui/test/other.ui", layout);
    // The raw pointer stays usable after the view moves on to its new skin, because the old one is
    // still held as a child.
    auto* first = view->skin().get();
    view->setUiRPath("test/other.ui");
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return view->inits == 2; }));
    EXPECT_NE(view->skin().get(), first);
    EXPECT_EQ(view->getChildIndex(first), 1);
    EXPECT_EQ(view->getChildIndex(view->skin().get()), 2);
}

TEST_F(BaseViewTest, ABadLayoutFileLeavesTheViewWithoutSkinAndTheBufferUnchanged) {
    struct Case {
        const char* name;
        std::string raw;
    };
    // The cases fail at successive stages: the first three cannot be unpacked, the next unpacks
    // but is not well-formed, then comes a view with no component inside, and last a component
    // whose child asks for a style that does not exist.
    const std::vector<Case> cases = {
        {"not zlib", "<view><component/></view>"},
        {"empty", ""},
        {"truncated", layout.substr(0, layout.size() / 2)},
        {"bad xml", compress("<view><component></view>")},
        {"no view", compress("<view/>")},
        {"unknown style",
         compress(R"(<view><component><component type="Button" styleName="Nope"/></component></view>)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Traces pile up over the test, so a line left by the previous case would otherwise
        // satisfy the "not built" check.
        traces.clear();
        auto view = std::make_shared<SampleView>();
        int completes = 0;
        view->addEventListener(engine::events::Event::COMPLETE,
                               engine::events::EventListener([&](engine::events::Event*) { ++completes; }));
        auto bytes = bytesOf(c.raw);
        view->initView(bytes);
        EXPECT_EQ(view->skin(), nullptr);
        EXPECT_EQ(view->numChildren(), 0);
        EXPECT_EQ(view->inits, 0);
        EXPECT_EQ(completes, 0);
        EXPECT_TRUE(traced("not built")) << (traces.empty() ? "" : traces.back());
        // This matters most for the cases that do unpack and fail later: the caller's buffer must
        // hold the compressed bytes even then.
        EXPECT_EQ(std::string(bytes.data().begin(), bytes.data().end()), c.raw);
    }
}

TEST_F(BaseViewTest, AMissingLayoutFileNeverRunsTheSetUp) {
    auto view = std::make_shared<SampleView>();
    bool failed = false;
    auto sub = FileLoader::getInstance()->addEventListener(FileLoader::LOAD_ERROR,
                                                           runtime::Listener([&](runtime::Event*) { failed = true; }));
    view->setUiRPath("test/missing.ui");
    // Waiting for the loader's error gives the checks below their meaning, since right after the
    // request the skin would be null in any case.
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return failed; }));
    EXPECT_EQ(view->skin(), nullptr);
    EXPECT_EQ(view->inits, 0);
}

TEST_F(BaseViewTest, LookupsByNamePatternAndClass) {
    auto view = openView();
    auto* skin = view->skin().get();
    ASSERT_NE(skin, nullptr);

    auto* outer = view->t("title");
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->text(), "outer") << "a direct child wins over one deeper in an earlier subtree";
    EXPECT_EQ(view->getSkinChild("title"), outer);
    EXPECT_EQ(view->getSkinChild("_N_btn_3"), nullptr) << "only direct children of the skin";
    EXPECT_NE(view->getSkinChildDeeply("_N_btn_3"), nullptr);
    EXPECT_EQ(view->b("title"), nullptr) << "a child of another type";
    EXPECT_EQ(view->q("nothing"), nullptr);
    // The second argument is where the search starts. From the box it finds the inner title, which
    // the search from the skin passes over in favour of the direct child.
    EXPECT_EQ(view->getChildDeeply("title", static_cast<Sprite*>(view->q("_N_box")))->parent()->name(), "_N_box");

    // The order is that of the tree, not of the names: _N_btn_3 lies inside _N_box, so it comes
    // before _N_btn_1 and _N_btn_2, which follow the box.
    EXPECT_EQ(namesOf(SampleView::getDisplayObjectLike("_N_", skin)),
              (std::vector<std::string>{"_N_box", "_N_btn_3", "_N_btn_1", "_N_btn_2"}))
        << "a matching container and the matches inside it, each before its descendants";
    EXPECT_EQ(namesOf(SampleView::getDisplayObjectLike("btn_", skin)),
              (std::vector<std::string>{"_N_btn_3", "_N_btn_1", "_N_btn_2"}))
        << "a plain pattern matches anywhere in the name";
    EXPECT_EQ(namesOf(SampleView::getDisplayObjectLike("^_N_btn_[12]$", skin)),
              (std::vector<std::string>{"_N_btn_1", "_N_btn_2"}));
    EXPECT_TRUE(SampleView::getDisplayObjectLike("(", skin).empty()) << "a bad pattern matches nothing";

    auto bitmaps = view->getClassChildren<BitmapEx>();
    EXPECT_EQ(bitmaps.size(), 3u);
    // The search tests the skin itself first. As the skin is a Sprite it is the single match, and
    // the box below it, also a Sprite, is not reached.
    auto sprites = view->getClassChildren<Sprite>();
    ASSERT_EQ(sprites.size(), 1u) << "a match is not searched inside";
    EXPECT_EQ(sprites[0], skin);

    DisplayObject* deep = view->q("_N_btn_3");
    EXPECT_EQ(BaseView::getOwner(deep, "SampleView"), view.get());
    // The search climbs from the child and stops at the nearest match, so the box is found before
    // the skin, which is a Sprite as well.
    EXPECT_EQ(BaseView::getOwner(deep, "^Sprite$"), view->q("_N_box"));
    EXPECT_EQ(BaseView::getOwner(deep, "NoSuchClass"), nullptr);
    EXPECT_EQ(BaseView::getOwner(nullptr, "Sprite"), nullptr);
}

TEST_F(BaseViewTest, BoundChildrenCallTheirHandlersByName) {
    struct Case {
        const char* name;
        // The second argument is the view's own call list, so explicit functions and handlers
        // found by name write to one list and their order can be compared.
        std::function<void(SampleView&, std::vector<std::string>&)> bind;
        std::vector<std::string> expected;  // after taps on _N_btn_1 then _N_btn_2
    };
    const std::vector<Case> cases = {
        {"name, function, name",
         [](SampleView& v, std::vector<std::string>& log) {
             // The items are read from left to right. A function belongs to the name before it,
             // and a name with no function after it gets its handler from the table.
             v.bindTouchEvent(
                 "_N_btn_1", [&log](TouchEvent*) { log.push_back("explicit"); }, "_N_btn_2");
         },
         {"explicit", "_N_btn_2"}},
        {"missing name drops the function",
         [](SampleView& v, std::vector<std::string>& log) {
             // A name that is not found leaves no child for the function that follows. The
             // function is dropped, not passed on to the next name, and _N_btn_2 still binds its
             // own handler.
             v.bindTouchEvent(
                 "missing", [&log](TouchEvent*) { log.push_back("explicit"); }, "_N_btn_2");
         },
         {"_N_btn_2"}},
        {"a list keeps its own remembered child",
         [](SampleView& v, std::vector<std::string>& log) {
             // The failed lookup inside the nested list does not disturb the child remembered
             // outside it, so the function after the list still goes to _N_btn_1. The second tap
             // finds nothing bound, hence one entry.
             v.bindTouchEvent("_N_btn_1", std::vector<BaseView::TouchItem>{"missing"},
                              [&log](TouchEvent*) { log.push_back("explicit"); });
         },
         {"explicit"}},
        {"pattern decides the name",
         [](SampleView& v, std::vector<std::string>&) { v.bindTouchEventLike("_N_btn_"); },
         {"_N_btn_ event", "_N_btn_ event"}},
        {"explicit function wins over the pattern",
         [](SampleView& v, std::vector<std::string>& log) {
             // The later explicit binding replaces the one made through the pattern: the second
             // tap gives "explicit" alone, not both entries.
             v.bindTouchEventLike("_N_btn_");
             v.bindTouchEvent("_N_btn_2", [&log]() { log.push_back("explicit"); });
         },
         {"_N_btn_ event", "explicit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = openView();
        c.bind(*view, view->calls);
        tap(10, 10, 12, 12);
        tap(155, 5, 155, 5);
        EXPECT_EQ(view->calls, c.expected);
        // Takes the view off the stage so that the next case's taps meet only the view of that
        // case.
        stage().removeChild(view.get());
    }
}

TEST_F(BaseViewTest, OnlyAnEffectiveReleaseOrAMoveCallsAHandler) {
    auto view = openView();
    EXPECT_TRUE(view->bindTouchEvent("_N_btn_1", "okBtn"));
    tap(10, 10, 200, 300);
    EXPECT_TRUE(view->calls.empty()) << "lifted outside the child";

    touch(TouchPhase::BEGAN, 10, 10);
    // The move calls the handler with the "MoveTouchHandler" ending and does not use up the touch:
    // the lift, still inside the child, calls the ordinary handler after it.
    touch(TouchPhase::MOVED, 20, 20);
    touch(TouchPhase::ENDED, 20, 20);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"move _N_btn_1", "_N_btn_1"}));

    view->calls.clear();
    tap(10, 210, 10, 210);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"okBtn"}));
}

TEST_F(BaseViewTest, AHandlerMayCloseAndDropItsView) {
    auto view = openView();
    std::weak_ptr<engine::display::DisplayObject> watch = view;
    // The handler drops the test's only strong reference to the view while the view's own binding
    // is running, so the touch dispatch has to get through the rest of the call without relying on
    // that reference.
    view->bindTouchEvent("_N_btn_1", [this, &view]() {
        stage().removeChild(view.get());
        view.reset();
    });
    tap(10, 10, 10, 10);
    // Expiry shows that neither the stage, the touch handling nor the binding still holds the view
    // once the tap is over.
    EXPECT_TRUE(watch.expired());
    tap(10, 10, 10, 10);  // nothing left to hear it
}

TEST_F(BaseViewTest, PatternBindingNeedsASkin) {
    SampleView view;
    // The name fits the pattern, but this is a child of the view and not of a skin. With no skin
    // to search, the binding reports false and leaves the child without a listener.
    auto loose = std::make_shared<Sprite>();
    loose->setName("_N_btn_1");
    view.addChild(loose);
    EXPECT_FALSE(view.bindTouchEventLike("_N_btn_"));
    EXPECT_FALSE(loose->hasEventListener(TouchEvent::TOUCH));
}

TEST_F(BaseViewTest, DisposedViewHearsNoTouchOnAChildItGaveAway) {
    auto view = openView();
    view->bindTouchEvent("_N_btn_1");
    // This reference lets the child outlive the view's disposal. A listener left on it could then
    // call into a view that has been disposed.
    auto kept = std::static_pointer_cast<DisplayObject>(view->skin()->getChildByName("_N_btn_1")->shared_from_this());
    view->dispose();
    EXPECT_FALSE(kept->hasEventListener(TouchEvent::TOUCH));
}

TEST_F(BaseViewTest, TexturesTextsAndVisibility) {
    auto view = openView();
    // An atlas that lacks the name falls back to the store's single texture.
    auto single = engine::textures::Texture::empty(4, 4);
    store().addTexture("Lonely", single);
    view->setAtlas("ui");
    // The atlas "ui" has no such name, so this comes from the store, while CanvasSkin is found and
    // an entirely unknown name gives null.
    EXPECT_EQ(view->texture("Lonely"), single);
    EXPECT_NE(view->texture("CanvasSkin"), nullptr);
    EXPECT_EQ(view->texture("Nothing"), nullptr);

    view->setTextureByName("_N_btn_1", "Lonely");
    auto* bitmap = dynamic_cast<BitmapEx*>(view->q("_N_btn_1"));
    EXPECT_EQ(bitmap->texture(), single);
    EXPECT_EQ(bitmap->altasName(), "ui");
    EXPECT_EQ(bitmap->textureName(), "Lonely");
    view->setTextureByName("_N_btn_1", single);
    EXPECT_EQ(bitmap->textureName(), "") << "a texture given directly has no name";
    view->setTextureByName("missing", "Lonely");  // nothing to do

    view->setText("title", "changed");
    EXPECT_EQ(view->t("title")->text(), "changed");
    view->setText("okBtn", "Go");
    EXPECT_EQ(dynamic_cast<common::uiComponents::ButtonEx*>(view->q("okBtn"))->text(), "Go");
    view->setText("_N_btn_1", "ignored");  // no text property
    // The null entry shows that a list may hold lookups that found nothing.
    view->clearTxt({view->t("title"), nullptr});
    EXPECT_EQ(view->t("title")->text(), "");

    auto* first = view->q("_N_btn_1");
    auto* second = view->q("_N_btn_2");
    first->setAlpha(0.5);
    second->setAlpha(0.5);
    // Names and display objects can be mixed in one call. With arguments only those children are
    // hidden and the view stays visible; with none, as further down, the view itself is hidden.
    view->hide("_N_btn_1", second);
    EXPECT_TRUE(view->visible());
    EXPECT_FALSE(first->visible());
    EXPECT_FALSE(second->visible());
    EXPECT_EQ(first->alpha(), 0.5) << "a name does not reset alpha";
    EXPECT_EQ(second->alpha(), 1) << "a display object does";
    view->hide();
    EXPECT_FALSE(view->visible());
    std::shared_ptr<BaseView> asBase = view;
    asBase->setVisible(true);  // the display object's setter stays public
    EXPECT_TRUE(view->visible());
    view->hide();
    view->show();
    EXPECT_TRUE(view->visible());
    // Matches found by pattern are treated as display objects, not as names, so their alpha
    // returns from 0.5 to 1 as they are shown.
    view->showLike("_N_btn_");
    EXPECT_TRUE(first->visible());
    EXPECT_EQ(first->alpha(), 1);
    view->hideLike("_N_btn_[12]");
    EXPECT_FALSE(second->visible());
    EXPECT_TRUE(view->q("_N_btn_3")->visible());
}

TEST_F(BaseViewTest, ReplaceElementTakesPlaceAndIndex) {
    auto view = openView();
    auto* old = view->q("_N_btn_2");
    // The skin lets go of the old element when it is replaced. This reference keeps it alive for
    // the checks and for the second replacement below.
    auto keep = std::static_pointer_cast<DisplayObject>(old->shared_from_this());
    auto quad = std::make_shared<engine::display::Quad>(5, 5);
    view->replaceElement(quad, old);
    EXPECT_EQ(quad->x(), 150);
    // The replacement takes the old element's index instead of going on top, so the drawing order
    // of its neighbours stays as it was.
    EXPECT_EQ(view->skin()->getChildIndex(quad.get()), 2);
    EXPECT_EQ(old->parent(), nullptr);

    auto loose = std::make_shared<engine::display::Quad>(5, 5);
    view->replaceElement(loose, old);  // no parent: only the place
    EXPECT_EQ(loose->x(), 150);
    EXPECT_EQ(loose->parent(), nullptr);
}

TEST(SplitBaseViewTest, StatusSwitchesAtOnceAndALockRefuses) {
    SampleView view;
    EXPECT_EQ(view.splitStatus(), SplitBaseView::SPLIT_BORN);
    EXPECT_FALSE(view.isLock());
    EXPECT_TRUE(view.canSplit());

    std::vector<int> heard;
    view.addEventListener(SplitBaseView::SPLIT_COMPLETED, engine::events::EventListener([&](engine::events::Event* e) {
                              EXPECT_FALSE(e->bubbles());
                              // Reading the status inside the listener shows that it has already
                              // changed when the event goes out.
                              heard.push_back(view.splitStatus());
                          }));
    view.splitBack();
    view.splitBorn();
    view.splitBorn();
    // One entry for each call: splitBack gives 1, and both splitBorn calls give 0. The second one
    // changes nothing and is still announced.
    EXPECT_EQ(heard, (std::vector<int>{1, 0, 0}));

    view.lock();
    EXPECT_THROW(view.splitBack(), runtime::Error);
    try {
        view.splitBorn();
        FAIL();
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "should not splitBorn a lock view~!");
    }
    // The refusal comes before any change: neither failed call sent an event, and the status is
    // still the one set before the lock.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(view.splitStatus(), SplitBaseView::SPLIT_BORN);
}
