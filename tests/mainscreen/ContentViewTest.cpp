// Content pages: handed to the content area only once both the layout and the
// data are there, one data request per showing, and the pool keeping the
// page closed last.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "platform/runtime/utils/ByteArray.h"

using GameBase::Main::model::ViewPool;
using GameBase::Main::view::ContentView;
using GameBase::Main::view::MainContent;

namespace {

class Page : public ContentView {
public:
    explicit Page(int32_t key) { setKey(key); }
    void buildLayout() {
        runtime::ByteArray bytes;
        bytes.writeUTFBytes(R"(<view><component type="Sprite" name="page" x="0" y="0"/></view>)");
        bytes.compress();
        initView(bytes);
    }
    void onActive() override { ++actives; }
    int actives = 0;
};

class ContentPages : public ::testing::Test {
protected:
    void TearDown() override {
        ViewPool::resetInstance();
        MainContent::resetInstance();
    }
};

TEST_F(ContentPages, APageIsSwappedInOnceLayoutAndDataAreThere) {
    for (bool dataFirst : {false, true}) {
        MainContent::resetInstance();
        auto page = std::make_shared<Page>(63);
        int requests = 0;
        page->setDataRequester([&requests] { ++requests; });
        page->popView();
        page->popView();  // already asked: no second request
        EXPECT_EQ(requests, 1);
        if (dataFirst) page->onDataCompleted(); else page->buildLayout();
        EXPECT_EQ(MainContent::getInstance().current(), nullptr) << dataFirst;
        if (dataFirst) page->buildLayout(); else page->onDataCompleted();
        EXPECT_EQ(MainContent::getInstance().current(), page.get()) << dataFirst;
        EXPECT_EQ(page->actives, 1) << dataFirst;
        EXPECT_FALSE(ContentView::contentLock());
    }
}

TEST_F(ContentPages, ASwappedOutPageIsDeactivatedAndThePoolKeepsTheLastOne) {
    auto a = std::make_shared<Page>(63);
    auto b = std::make_shared<Page>(57);
    a->buildLayout();
    b->buildLayout();
    a->popView();
    b->popView();
    EXPECT_EQ(MainContent::getInstance().current(), b.get());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_FALSE(a->isPop());  // taken off: the next showing asks again
    EXPECT_EQ(b->parent(), &MainContent::getInstance().container());

    ViewPool::GetInstance().PushView(a);
    ViewPool::GetInstance().PushView(b);
    EXPECT_EQ(ViewPool::GetInstance().GetView(63), nullptr);
    EXPECT_EQ(ViewPool::GetInstance().GetView(57), b);
    EXPECT_EQ(ViewPool::GetInstance().GetView(57), nullptr);
}

}  // namespace
