#pragma once
// A controller's hold on one pooled content page: taken from the content-page
// pool (or made) when first shown, shown again while held, and handed back to
// the pool once the content area has taken it away ("SPLIT_COMPLETED" with the
// page back).
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "display/events/EventDispatcher.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"

namespace GameBase::Main::model {

template <class Page>
class PooledPage {
public:
    explicit PooledPage(int32_t key) : mKey(key) {}
    // For a page the holder cannot make itself (its class lives in a later
    // library): `make` gives a new page, or null when none can be made.
    PooledPage(int32_t key, std::function<std::shared_ptr<Page>()> make) : mKey(key), mMake(std::move(make)) {}
    PooledPage(const PooledPage&) = delete;
    PooledPage& operator=(const PooledPage&) = delete;
    ~PooledPage() { mClosed.cancel(); }

    // The held page, taken (or made) first when none is held.
    Page& take() { return *tryTake(); }
    // As take(), but null when the pool has none and none can be made.
    Page* tryTake() {
        if (!mPage) {
            // A pooled page of another class under the key stays in the pool.
            mPage = std::dynamic_pointer_cast<Page>(ViewPool::GetInstance().GetView(
                mKey, [](const view::ContentView& pooled) {
                    const view::ContentView* held = &pooled;
                    return dynamic_cast<const Page*>(held) != nullptr;
                }));
            if (!mPage) mPage = make();
            if (!mPage) return nullptr;
            mPage->OnGetFromPool();
            mClosed = mPage->addEventListener(WindowMgr::view::SplitBaseView::SPLIT_COMPLETED,
                                              engine::events::EventListener([this] { onClosed(); }));
        }
        return mPage.get();
    }
    // As take(), but a page already held is readied again too (OnGetFromPool),
    // for pages that set up their listeners on every showing.
    Page& retake() {
        if (!mPage) return take();
        mPage->OnGetFromPool();
        return *mPage;
    }
    // Takes the page and shows it in the content area.
    Page& show() {
        Page& page = take();
        page.popView();
        return page;
    }
    const std::shared_ptr<Page>& page() const { return mPage; }
    // Back to the pool when the page has gone back; any other completion keeps it.
    void onClosed() {
        if (!mPage || mPage->splitStatus() != WindowMgr::view::SplitBaseView::SPLIT_BACK) return;
        mClosed.cancel();
        auto page = std::move(mPage);
        mPage.reset();
        page->OnPutIntoPool();
        ViewPool::GetInstance().PushView(page);
    }
    // Lets go of the held page: neither pooled nor disposed.
    void release() {
        mClosed.cancel();
        mPage.reset();
    }
    // Disposes the held page without pooling it (the controller's teardown).
    void dispose() {
        mClosed.cancel();
        if (auto page = std::move(mPage)) page->dispose();
        mPage.reset();
    }

private:
    std::shared_ptr<Page> make() {
        if (mMake) return mMake();
        if constexpr (std::is_default_constructible_v<Page>) return std::make_shared<Page>();
        return nullptr;
    }

    int32_t mKey;
    std::function<std::shared_ptr<Page>()> mMake;
    std::shared_ptr<Page> mPage;
    runtime::Subscription mClosed;
};

}  // namespace GameBase::Main::model
