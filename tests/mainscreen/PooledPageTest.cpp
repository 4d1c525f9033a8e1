// A controller's hold on a pooled page: taken once or readied on every showing,
// and let go of without pooling.
#include "mainscreen/GameBase/Main/model/PooledPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "mainscreen/Module/testcontent/view/TestContentView.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"

using GameBase::Main::model::PooledPage;
using GameBase::Main::model::ViewPool;

namespace {

// A sample page that counts how often it is readied and handed back.
class CountedPage : public Module::testcontent::view::TestContentView {
public:
    void OnGetFromPool() override {
        ++readied;
        TestContentView::OnGetFromPool();
    }
    void OnPutIntoPool() override {
        ++pooled;
        TestContentView::OnPutIntoPool();
    }
    int readied = 0, pooled = 0;
};

class PooledPageTest : public testui::UiFixture {
protected:
    void SetUp() override { startUi(); }
    void TearDown() override {
        ViewPool::resetInstance();
        testui::UiFixture::TearDown();
    }
};

}  // namespace

TEST_F(PooledPageTest, TakeReadiesOnceRetakeOnEveryCall) {
    PooledPage<CountedPage> page(CountedPage::KEY);
    CountedPage& taken = page.take();
    page.take();
    EXPECT_EQ(taken.readied, 1);
    EXPECT_EQ(&page.retake(), &taken);
    page.retake();
    EXPECT_EQ(taken.readied, 3);

    PooledPage<CountedPage> fresh(CountedPage::KEY);
    EXPECT_EQ(fresh.retake().readied, 1);  // nothing held: as take()
    page.dispose();
    fresh.dispose();
}

TEST_F(PooledPageTest, AReleasedPageIsNeitherPooledNorFollowed) {
    PooledPage<CountedPage> page(CountedPage::KEY);
    page.take();
    std::shared_ptr<CountedPage> held = page.page();
    page.release();
    EXPECT_EQ(page.page(), nullptr);
    held->splitBack();  // gone back: nobody hands it to the pool now
    EXPECT_EQ(held->pooled, 0);
    EXPECT_EQ(ViewPool::GetInstance().GetView(CountedPage::KEY), nullptr);

    // Held and gone back, it is pooled once.
    auto& again = page.take();
    EXPECT_NE(&again, held.get());
    again.splitBack();
    EXPECT_EQ(page.page(), nullptr);
    auto pooled = ViewPool::GetInstance().GetView(CountedPage::KEY);
    ASSERT_NE(pooled, nullptr);
    EXPECT_EQ(std::static_pointer_cast<CountedPage>(pooled)->pooled, 1);
}

TEST_F(PooledPageTest, AMakerStandsInForThePagesOwnConstructor) {
    int made = 0;
    std::shared_ptr<GameBase::Main::view::ContentView> next = std::make_shared<CountedPage>();
    PooledPage<GameBase::Main::view::ContentView> page(CountedPage::KEY, [&] {
        ++made;
        return std::exchange(next, nullptr);
    });
    auto* first = page.tryTake();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(static_cast<CountedPage*>(first)->readied, 1);
    page.release();
    EXPECT_EQ(page.tryTake(), nullptr) << "the maker has nothing more";
    EXPECT_EQ(page.page(), nullptr);
    EXPECT_EQ(made, 2);
}

TEST_F(PooledPageTest, APooledPageOfAnotherClassUnderTheKeyStaysPooled) {
    // Another class showing under the same key (two pages may share one).
    auto other = std::make_shared<Module::testcontent::view::TestContentView>();
    ViewPool::GetInstance().PushView(other);
    PooledPage<CountedPage> page(CountedPage::KEY);
    CountedPage& taken = page.take();
    EXPECT_NE(static_cast<void*>(&taken), static_cast<void*>(other.get()));
    EXPECT_EQ(ViewPool::GetInstance().GetView(CountedPage::KEY), other);
    page.dispose();
}
