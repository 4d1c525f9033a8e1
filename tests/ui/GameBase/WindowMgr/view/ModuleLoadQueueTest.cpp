// The module load queue: batches one after another in the order given, held
// files inside the call, the loading mask from the first batch that asks until
// the queue runs empty, failures that end their own batch and bring the mask
// down, and the class-template registry.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "platform/runtime/utils/ByteArray.h"
#include "tests/ui/GameBase/WindowMgr/view/support/ModuleViewFixture.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/common/uiComponents/Loading.h"

using common::uiComponents::Loading;
using GameBase::WindowMgr::view::ModuleLoadQueue;

namespace {

// Fixture whose batches write into shared vectors as they end, so a test can compare the order of
// arrivals and failures. The callbacks hold a bare this and must not run after the test object is
// gone.
class ModuleLoadQueueTest : public testui::ModuleViewFixture {
protected:
    void SetUp() override {
        ModuleViewFixture::SetUp();
        // GTEST_SKIP in the base only returns from the base SetUp, so the skip has to be asked for
        // again before anything more is set up.
        if (IsSkipped()) return;
        // One small picture per name, so several batches in a test can each wait for a file that
        // is not held yet.
        for (const char* name : {"a", "b", "c", "d"})
            bundle.write(std::string("Assets/fx/") + name + ".png", pngOf(2, 2));
    }

    // A batch of textures that notes its name when it arrives.
    ModuleLoadQueue::Batch textures(const std::string& name, std::vector<std::string> urls, bool mask = false) {
        ModuleLoadQueue::Batch batch;
        batch.urls = std::move(urls);
        batch.showLoading = mask;
        // The name is captured by value because the callback can run long after this call has
        // returned.
        batch.onArrived = [this, name](const std::vector<std::string>&) {
            arrived.push_back(name);
            // Sampled inside the callback, so masked[i] tells whether the mask was up when
            // arrived[i] came in.
            masked.push_back(Loading::isPlaying());
        };
        // Joins batch name and path, as in "layout:Assets/Ui/missing.ui", so one string shows
        // which batch failed and on which file.
        batch.onError = [this, name](const std::string& path) { failed.push_back(name + ":" + path); };
        return batch;
    }

    // The view name is the key the template registers under. The child name only marks which file
    // a tree was built from, so two files can share a key and still be told apart.
    static std::string templateXml(const std::string& name, const std::string& child) {
        return "<view name='" + name + "'><component type='Sprite' name='" + child + "'/></view>";
    }

    // Batch names in the order their onArrived ran; a failed batch adds nothing here.
    std::vector<std::string> arrived;
    std::vector<std::string> failed;
    std::vector<bool> masked;
};

}  // namespace

// The atlas is first loaded through the store alone, so the batch finds both of its files held.
// Its callback must then run before enqueue returns.
TEST_F(ModuleLoadQueueTest, HeldTexturesArriveInsideTheCallAndCountTheirAtlasOnce) {
    store().enqueue(std::string(kAtlas) + ".png", std::string(kAtlas) + ".xml");
    store().loadQueue();
    ASSERT_TRUE(settle());
    ASSERT_TRUE(store().hasTextureAltas(kAtlas));
    // Taken after the first load, so the check below measures only what the batch adds.
    int32_t before = count(kAtlas);

    std::vector<std::string> counted;
    ModuleLoadQueue::Batch batch;
    // The picture and the description share one name once the extension is gone. Two urls
    // therefore give one entry in names and raise the count by 1, not by 2.
    batch.urls = {std::string(kAtlas) + ".png", std::string(kAtlas) + ".xml"};
    batch.onArrived = [&](const std::vector<std::string>& names) { counted = names; };
    ModuleLoadQueue::enqueue(batch);
    // No turn of the loop lies between enqueue and this check, which is what proves that the
    // callback ran inside the call.
    EXPECT_EQ(counted, std::vector<std::string>{kAtlas});
    EXPECT_EQ(count(kAtlas), before + 1);
    EXPECT_FALSE(ModuleLoadQueue::moduleLoading());
}

// A starts at once while B and C wait. D is added from A's callback, when B and C are already in
// line, so the order has to be A, B, C, D.
TEST_F(ModuleLoadQueueTest, BatchesStartInOrderEachAfterThePreviousCallback) {
    auto first = textures("A", {"Assets/fx/a.png"});
    // Copies the recording callback before onArrived is replaced, so the new one can still note
    // the arrival.
    auto note = first.onArrived;
    // A batch enqueued from a callback goes behind those already waiting.
    first.onArrived = [&, note](const std::vector<std::string>& names) {
        note(names);
        // The queue still counts as loading while a callback runs, even though the files of that
        // batch are done.
        EXPECT_TRUE(ModuleLoadQueue::moduleLoading());
        ModuleLoadQueue::enqueue(textures("D", {"Assets/fx/d.png"}));
    };
    ModuleLoadQueue::enqueue(first);
    ModuleLoadQueue::enqueue(textures("B", {"Assets/fx/b.png"}));
    ModuleLoadQueue::enqueue(textures("C", {"Assets/fx/c.png"}));
    // The batch in flight is not counted as waiting: three were enqueued and A has started, which
    // leaves 2.
    EXPECT_EQ(ModuleLoadQueue::waitingBatches(), 2u);
    ASSERT_TRUE(idle());
    EXPECT_EQ(arrived, (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_TRUE(failed.empty());
}

// Only C asks for the mask. A arrives without it although C is already in line, and B is covered
// although it asked for nothing, hence false, true, true.
TEST_F(ModuleLoadQueueTest, TheMaskCoversFromTheFirstAskingBatchUntilTheQueueRunsEmpty) {
    startMask();
    ModuleLoadQueue::enqueue(textures("A", {"Assets/fx/a.png"}));
    EXPECT_FALSE(Loading::isPlaying());
    ModuleLoadQueue::enqueue(textures("B", {"Assets/fx/b.png"}));
    ModuleLoadQueue::enqueue(textures("C", {"Assets/fx/c.png"}, true));
    ASSERT_TRUE(idle());
    EXPECT_EQ(arrived, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(masked, (std::vector<bool>{false, true, true}));
    EXPECT_FALSE(Loading::isPlaying());

    // Closed: no batch shows it, whatever it asks.
    ModuleLoadQueue::OPEN_LOAD_MASK = false;
    // Drops the three entries from above, so the comparison below sees only batch E.
    masked.clear();
    // This picture has not been used in the test yet, so the batch has a real load during which a
    // mask could show.
    ModuleLoadQueue::enqueue(textures("E", {"Assets/fx/d.png"}, true));
    ASSERT_TRUE(idle());
    EXPECT_EQ(masked, std::vector<bool>{false});
}

// Each case puts a broken batch between two good ones. The neighbours must arrive, the broken one
// must report a single error, and the mask it asked for must be down at the end.
TEST_F(ModuleLoadQueueTest, AFailedFileEndsItsBatchWithAnErrorAndTheMaskComesDown) {
    struct Case {
        const char* name;
        std::vector<std::string> urls;
    };
    // The broken file stands last in each list, because the check below takes urls.back() as the
    // path the error must name.
    const std::vector<Case> cases = {
        {"texture", {"Assets/fx/a.png", "Assets/fx/missing.png"}},
        {"layout", {"Assets/Ui/missing.ui"}},
        {"undecodable picture", {"Assets/fx/a.png", "Assets/fx/broken.png"}},
        {"undecodable atlas", {"Assets/fx/a.png", "Assets/fx/broken.xml"}},
        {"undecodable compressed picture", {"Assets/fx/a.png", "Assets/fx/broken.atf"}},
        {"truncated compressed picture", {"Assets/fx/a.png", "Assets/fx/cut.atf"}},
    };
    bundle.write("Assets/fx/broken.png", "not a picture");
    bundle.write("Assets/fx/broken.xml", "<TextureAtlas imagePath='gone.png'");
    bundle.write("Assets/fx/broken.atf", "not a texture");
    // The length is given because the data holds zero bytes. Built from the bare literal, the
    // string would end after "ATF".
    bundle.write("Assets/fx/cut.atf", std::string("ATF\0\0\0\x10\x02\x08\x08\x01", 11));
    startMask();
    for (const auto& c : cases) {
        arrived.clear();
        failed.clear();
        // Makes the store forget the good picture, so a case does not begin with it held from the
        // case before.
        store().removeForLoadDic("Assets/fx/a.png");
        auto broken = textures(c.name, c.urls, true);
        ModuleLoadQueue::enqueue(textures("before", {"Assets/fx/b.png"}));
        ModuleLoadQueue::enqueue(broken);
        ModuleLoadQueue::enqueue(textures("after", {"Assets/fx/c.png"}));
        // Waits for the queue alone, so a broken batch that never ended would show up here under
        // the name of its case.
        ASSERT_TRUE(turnUntil([] { return !ModuleLoadQueue::moduleLoading(); })) << c.name;
        EXPECT_EQ(arrived, (std::vector<std::string>{"before", "after"})) << c.name;
        // One error per batch, however many files it lists. In the first case the only entry is
        // "texture:Assets/fx/missing.png".
        ASSERT_EQ(failed.size(), 1u) << c.name;
        EXPECT_EQ(failed[0], std::string(c.name) + ":" + c.urls.back()) << c.name;
        EXPECT_FALSE(Loading::isPlaying()) << c.name;
    }
}

// The same failing urls are enqueued twice in a row from four starting states. Both batches must
// end with an error and the good batch behind them must still arrive.
TEST_F(ModuleLoadQueueTest, AFailedPictureNeverHoldsUpTheWindowsBehindIt) {
    struct Case {
        const char* name;
        std::vector<std::string> urls;
        // Puts the store into the state the case is about; it is null where the case needs no
        // preparation.
        std::function<void()> before;
    };
    const std::vector<Case> cases = {
        {"outside the asset folder", {"fx/missing.png"}, nullptr},
        {"asked twice", {"Assets/fx/missing.png", "Assets/fx/missing.png"}, nullptr},
        {"loading for someone else",
         {"Assets/fx/missing2.png"},
         [this] {
             // The store has already been asked for the file when the batches come, and no turn
             // has been taken, so they meet a load that someone else began.
             store().enqueue("Assets/fx/missing2.png");
             store().loadQueue();
         }},
        {"failed before",
         {"Assets/fx/missing3.png"},
         [this] {
             store().enqueue("Assets/fx/missing3.png");
             store().loadQueue();
             // Lets the failure finish first, so the batches ask for a file that has already
             // failed once. A failing ASSERT here leaves only this lambda, not the test.
             ASSERT_TRUE(idle());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        arrived.clear();
        failed.clear();
        if (c.before) c.before();
        ModuleLoadQueue::enqueue(textures("broken", c.urls));
        ModuleLoadQueue::enqueue(textures("broken again", c.urls));
        ModuleLoadQueue::enqueue(textures("after", {"Assets/fx/c.png"}));
        ASSERT_TRUE(idle());
        EXPECT_EQ(arrived, std::vector<std::string>{"after"});
        // One error for each broken batch, also in the case that lists its missing file twice: 2
        // batches give 2 errors, not 4.
        EXPECT_EQ(failed.size(), 2u);
        // Forgets the good picture, so "after" does not find it held in the next case.
        store().removeForLoadDic("Assets/fx/c.png");
    }
}

// A batch of held files ends while the store is busy for another caller. It must neither wait for
// that file nor disturb the store for the batches that follow.
TEST_F(ModuleLoadQueueTest, ABatchOfHeldFilesLeavesTheStoreReadyForTheNextBatch) {
    store().enqueue("Assets/fx/a.png");
    store().loadQueue();
    ASSERT_TRUE(settle());
    // Another caller's file is still loading when the held batch ends inside its call.
    store().enqueue("Assets/fx/b.png");
    store().loadQueue();
    ModuleLoadQueue::enqueue(textures("held", {"Assets/fx/a.png"}));
    // Checked before any turn, so the batch cannot have waited for b.png.
    EXPECT_EQ(arrived, std::vector<std::string>{"held"});
    ASSERT_TRUE(settle());
    // Needs a real load, so it arrives only if the store still takes new work after the held
    // batch.
    ModuleLoadQueue::enqueue(textures("next", {"Assets/fx/c.png"}));
    ASSERT_TRUE(idle());
    EXPECT_EQ(arrived, (std::vector<std::string>{"held", "next"}));
}

// Every callback enqueues the next batch of a file that is already held, so the whole chain runs
// inside the first call to next.
TEST_F(ModuleLoadQueueTest, AChainOfHeldBatchesRunsInALoop) {
    store().enqueue("Assets/fx/a.png");
    store().loadQueue();
    ASSERT_TRUE(settle());
    // Deep enough that a batch-by-batch recursion would overflow the stack.
    constexpr int kChain = 20000;
    int done = 0;
    // Captures itself and the counter by reference. That works because both outlive the chain,
    // which is over before this test goes on.
    std::function<void()> next = [&] {
        ModuleLoadQueue::Batch batch;
        batch.urls = {"Assets/fx/a.png"};
        batch.onArrived = [&](const std::vector<std::string>&) {
            // Counts first and then decides: at 19999 one more batch is enqueued, at 20000 the
            // chain stops.
            if (++done < kChain) next();
        };
        // After the first round this runs inside a callback, where it has to hand the batch to the
        // running loop and return instead of working through it here.
        ModuleLoadQueue::enqueue(batch);
    };
    next();
    EXPECT_EQ(done, kChain);
    EXPECT_FALSE(ModuleLoadQueue::moduleLoading());
}

// Two files carry the name mailCell and the same delegate waits on both requests. It must run
// once, and the request it makes while running must be served too.
TEST_F(ModuleLoadQueueTest, TemplatesRegisterByTheirOwnNameAndReleaseWaitingFunctionsOnce) {
    writeLayout("cells/mail.ui", templateXml("mailCell", "first"));
    writeLayout("cells/mail_copy.ui", templateXml("mailCell", "second"));
    writeLayout("cells/head.ui", templateXml("commonheadicon", "head"));

    std::vector<std::string> calls;
    // Declared before ready, which captures it by reference.
    runtime::Delegate<> later([&] { calls.push_back("later"); });
    runtime::Delegate<> ready([&] {
        calls.push_back("ready");
        // Runs in this same pass, before its own template has arrived.
        ModuleLoadQueue::loadClass({"cells/head.ui"}, later);
    });
    ModuleLoadQueue::loadClass({"cells/mail.ui"}, ready);
    // Passes the delegate of the first request again; run once per request, it would put "ready"
    // into calls twice.
    ModuleLoadQueue::loadClass({"cells/mail_copy.ui"}, ready);
    EXPECT_EQ(ModuleLoadQueue::classNum(), 2);
    ASSERT_TRUE(idle());
    EXPECT_EQ(calls, (std::vector<std::string>{"ready", "later"}));
    EXPECT_EQ(ModuleLoadQueue::classNum(), 0);
    // The key comes from the name inside the XML, not from the path cells/head.ui.
    EXPECT_TRUE(ModuleLoadQueue::hasClass("commonheadicon"));

    // The first template of a name stays; each request builds a tree of its own.
    auto one = ModuleLoadQueue::getClassSprite("mailCell");
    auto two = ModuleLoadQueue::getClassSprite("mailCell");
    ASSERT_NE(one, nullptr);
    EXPECT_NE(one, two);
    // The template from mail.ui, requested first, is the one kept; mail_copy.ui would have given
    // "second".
    EXPECT_EQ(one->name(), "first");
    // A name that was never registered gives null, so callers have to check the result.
    EXPECT_EQ(ModuleLoadQueue::getClassSprite("nothing"), nullptr);
}

// Runs once with a file that does not exist and once with one that cannot be unpacked. Each time a
// good template stands in the same request, and it must not make the request succeed.
TEST_F(ModuleLoadQueueTest, AFailedTemplateEndsItsWaitersWithAnErrorAndLaterLoadsGoOn) {
    writeLayout("cells/mail.ui", templateXml("mailCell", "first"));
    // Written straight to the bundle because writeLayout would compress the text and so make it
    // readable.
    bundle.write(Config::ConfigManager::UI_FILE_PATH + "cells/broken.ui", "not compressed at all");
    for (const char* bad : {"cells/missing.ui", "cells/broken.ui"}) {
        std::vector<std::string> errors;
        int done = 0;
        ModuleLoadQueue::loadClass({bad, "cells/mail.ui"}, runtime::Delegate<>([&] { ++done; }),
                                   [&](const std::string& what) { errors.push_back(what); });
        ASSERT_TRUE(idle()) << bad;
        EXPECT_EQ(done, 0) << bad;
        ASSERT_EQ(errors.size(), 1u) << bad;
        // A failed request must leave nothing waiting, or later loads would carry its waiters
        // along.
        EXPECT_EQ(ModuleLoadQueue::classNum(), 0) << bad;

        // The good template is asked for again on its own, and done going from 0 to 1 shows that
        // loading still works after the failure.
        ModuleLoadQueue::loadClass({"cells/mail.ui"}, runtime::Delegate<>([&] { ++done; }));
        ASSERT_TRUE(idle()) << bad;
        EXPECT_EQ(done, 1) << bad;
    }
}

// Another caller's file fails in the shared file loader while a layout batch is waiting there. The
// batch must ignore that failure and still get its own bytes.
TEST_F(ModuleLoadQueueTest, OnlyTheBatchesOwnFailureEndsIt) {
    writeLayout("cells/mail.ui", templateXml("mailCell", "first"));
    auto loader = GameBase::LoadMgr::FileLoader::getInstance();
    loader->load("Assets/fx/a.png", {}, 3);  // keeps the loader busy, so the next two wait
    std::vector<std::string> files;
    ModuleLoadQueue::Batch layout;
    layout.urls = {Config::ConfigManager::UI_FILE_PATH + "cells/mail.ui"};
    layout.onFile = [&](const std::shared_ptr<runtime::ByteArray>& bytes) {
        // Notes null bytes as "none", so a failure passed on as an empty file would not be
        // mistaken for an arrival.
        files.push_back(bytes ? "bytes" : "none");
    };
    layout.onError = [&](const std::string& path) { failed.push_back(path); };
    ModuleLoadQueue::enqueue(layout);
    loader->load("Assets/fx/someone_elses.png", {}, 1);  // fails before the layout arrives
    ModuleLoadQueue::enqueue(textures("next", {"Assets/fx/b.png"}));
    ASSERT_TRUE(idle());
    EXPECT_EQ(files, std::vector<std::string>{"bytes"});
    // The layout's onError writes here as well, so an error meant for the other caller would be
    // seen.
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(arrived, std::vector<std::string>{"next"});
}

// A has started and B waits when the queue is cleared. B must never report, A's callback still
// comes, and C starts without waiting for A.
TEST_F(ModuleLoadQueueTest, ClearingDropsWaitingBatchesWhileTheOneInFlightStillReports) {
    ModuleLoadQueue::enqueue(textures("A", {"Assets/fx/a.png"}));
    ModuleLoadQueue::enqueue(textures("B", {"Assets/fx/b.png"}));
    ModuleLoadQueue::clearModuleLoad();
    // Idle at once, although A's file is still on its way.
    EXPECT_FALSE(ModuleLoadQueue::moduleLoading());
    EXPECT_EQ(ModuleLoadQueue::waitingBatches(), 0u);
    ModuleLoadQueue::enqueue(textures("C", {"Assets/fx/c.png"}));  // starts at once: the queue is idle
    ASSERT_TRUE(idle());
    EXPECT_EQ(arrived, (std::vector<std::string>{"A", "C"}));
}
