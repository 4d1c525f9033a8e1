/*
 * Drives BatchLoadTask by sending "Event_RequestLoadTask" on the dispatcher and recording the
 * item, error and completion events that come back as short text lines. A request holds an id and
 * a list of items with urls; the task gets the files through the shared FileLoader, one batch
 * after the other. Files not yet cached need the event loop, so most tests send requests, call
 * idle() and then compare the whole event list. The dispatcher and the task instance outlive a
 * single test, so the fixture clears them before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameBase/LoadMgr/BatchLoadTask.h"
#include "core/GameBase/LoadMgr/CommonLoader.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/LoadMgr/Loadlevel.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/core/CoreEnv.h"

using common::Events::GameDispatcher;
using common::Events::ParamEvent;
using GameBase::LoadMgr::BatchLoadTask;
using GameBase::LoadMgr::CommonLoader;
using GameBase::LoadMgr::FileLoader;
using GameBase::LoadMgr::Loadlevel;
using runtime::Value;

namespace {

// Turns bus events into lines such as "item:7:Assets/a.txt=A", "error:one:" and "all:7", so that
// one vector comparison checks content and order together.
class Batches : public CoreEnv {
protected:
    void SetUp() override {
        CoreEnv::SetUp();
        GameDispatcher::dispose();
        BatchLoadTask::resetInstance();
        // This decoder accepts whatever bytes it gets. A result of "picture" therefore proves that
        // an item went through decoding, and a refusal must come from a check made before the
        // decoder.
        provideDecoder([](const runtime::ByteArray&) { return Value("picture"); });
        listen("Event_ItemLoadComplete", [](const Value& p) {
            // Undecoded content arrives as a ByteArray; decoded content is another kind of value,
            // for which the cast gives null and the value's own text is used.
            auto bytes = p.get("content").as<runtime::ByteArray>();
            return "item:" + p.get("id").toString() + ":" + p.get("url").toString() + "=" +
                   (bytes ? bytes->toString() : p.get("content").toString());
        });
        listen("Event_AllLoadComplete", [](const Value& p) { return "all:" + p.get("id").toString(); });
        listen("Event_LoadError",
               [](const Value& p) { return "error:" + p.get("id").toString() + ":" + p.get("url").toString(); });
        task = BatchLoadTask::instance();
        // Registration makes the task listen for requests; without it, request() would have no
        // effect.
        task->onRegist();
    }
    void TearDown() override {
        // The fixture gives up its own reference first, so that it does not keep the old instance
        // alive past the reset.
        task.reset();
        BatchLoadTask::resetInstance();
        GameDispatcher::dispose();
        common::Seams::Seam<GameBase::LoadMgr::CommonLoaderAsks>::withdraw();
        CoreEnv::TearDown();
    }
    template <class F>
    void listen(const std::string& type, F describe) {
        GameDispatcher::addNotify(type, runtime::Listener([this, describe](ParamEvent* e) {
                                      std::string line = describe(e->param);
                                      events.push_back(line);
                                      debugLines.push_back("bus " + line);  // one trail with the loader's lines
                                  }));
    }
    static void request(const Value& id, const std::vector<std::string>& urls) {
        runtime::Array list;
        for (const std::string& u : urls) list.push_back(Value::object({{"url", u}, {"tag", "extra"}}));
        GameDispatcher::sendNotify("Event_RequestLoadTask", Value::object({{"id", id}, {"list", Value::array(list)}}));
    }
    void file(const std::string& name, const std::string& content) { bundle.write("Assets/" + name, content); }
    void idle() { runtime::EventLoop::instance().runUntilIdle(); }
    // Gives the index of the first trail line containing the needle, or debugLines.size() if there
    // is none, so a missing line compares as later than any found one.
    ptrdiff_t at(const std::string& needle) const {
        auto it = std::find_if(debugLines.begin(), debugLines.end(),
                               [&](const std::string& l) { return l.find(needle) != std::string::npos; });
        return it - debugLines.begin();
    }

    std::shared_ptr<BatchLoadTask> task;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(Batches, OneBatchAtATimeInRequestOrder) {
    file("a.txt", "A");
    file("b.txt", "B");
    file("c.txt", "C");
    runtime::Array list{Value::object({{"url", "Assets/a.txt"}}), Value::object({{"url", "Assets/b.txt"}})};
    Value payload = Value::object({{"id", 7}, {"list", Value::array(list)}});
    GameDispatcher::sendNotify("Event_RequestLoadTask", payload);
    list[0].set("url", "Assets/c.txt");  // the sender's items are copied, not shared
    request("two", {"Assets/c.txt"});
    // The id was sent as the number 7 and reads back as text. The first batch is already current
    // when the request returns, though its files still wait for the loop.
    EXPECT_EQ(task->getTaskId(), "7");
    EXPECT_TRUE(events.empty());

    idle();
    EXPECT_EQ(events, (std::vector<std::string>{"item:7:Assets/a.txt=A", "item:7:Assets/b.txt=B", "all:7",
                                                "item:two:Assets/c.txt=C", "all:two"}));
    EXPECT_LT(at("bus all:7"), at("Assets/c.txt"));  // the second batch is asked for only after the first ended
    // An empty id means that no batch is running.
    EXPECT_EQ(task->getTaskId(), "");
}

// The url is split at its dots and the second piece decides, in upper or lower case.
// "Assets/p/a.png" gives "png" and is decoded; "Assets/p/a.b.png" gives "b" and stays raw,
// although it ends in ".png"; "noext" has no second piece.
TEST_F(Batches, PicturesAreDecodedByTheSecondDottedPiece) {
    struct Case {
        const char* url;
        bool decoded;
    };
    const Case cases[] = {
        {"Assets/p/a.png", true}, {"Assets/p/A.PNG", true},   {"Assets/p/c.jpeg", true}, {"Assets/p/d.Jpg", true},
        {"Assets/p/b.xml", false}, {"Assets/p/a.b.png", false}, {"Assets/p/noext", false},
    };
    // The eight bytes are the PNG signature. All cases get the same content, so only the url can
    // make the difference.
    const std::string png("\x89PNG\r\n\x1a\n", 8);
    // The expected raw text goes through ByteArray::toString as well, so both sides of the
    // comparison are converted alike.
    const std::string raw = runtime::ByteArray(reinterpret_cast<const uint8_t*>(png.data()), png.size()).toString();
    std::vector<std::string> urls, expected;
    for (const Case& c : cases) {
        // substr(7) cuts off "Assets/", which file() puts in front again.
        file(std::string(c.url).substr(7), png);
        urls.push_back(c.url);
        expected.push_back(std::string("item:pics:") + c.url + "=" + (c.decoded ? "picture" : raw));
    }
    expected.push_back("all:pics");
    request("pics", urls);
    idle();
    EXPECT_EQ(events, expected);
}

TEST_F(Batches, CachedFilesFinishInsideTheRequest) {
    file("a.txt", "A");
    auto loader = FileLoader::getInstance();
    // Reading the file once puts it into the loader's cache. The requests below then finish before
    // sendNotify returns, which is why this test never calls idle(). A url listed twice is
    // reported twice.
    loader->readFile("Assets/a.txt");
    request("cached", {"Assets/a.txt", "Assets/a.txt"});
    EXPECT_EQ(events, (std::vector<std::string>{"item:cached:Assets/a.txt=A", "item:cached:Assets/a.txt=A",
                                                "all:cached"}));

    // However long the batch, the stack stays flat.
    events.clear();
    request("long", std::vector<std::string>(5000, "Assets/a.txt"));
    // 5000 items and one closing "all:long".
    ASSERT_EQ(events.size(), 5001u);
    EXPECT_EQ(events.back(), "all:long");
}

TEST_F(Batches, RequestsWithoutWorkOrWithAWaitingIdAreDropped) {
    file("a.txt", "A");
    file("b.txt", "B");
    file("c.txt", "C");
    // Four requests without work: no payload, no list, an empty list, and a list that is text
    // instead of an array. None of them may become the current batch, since it would have no item
    // to finish it.
    GameDispatcher::sendNotify("Event_RequestLoadTask");
    GameDispatcher::sendNotify("Event_RequestLoadTask", Value::object({{"id", "x"}}));
    GameDispatcher::sendNotify("Event_RequestLoadTask", Value::object({{"id", "x"}, {"list", Value::array()}}));
    GameDispatcher::sendNotify("Event_RequestLoadTask", Value::object({{"id", "x"}, {"list", "Assets/a.txt"}}));
    EXPECT_EQ(task->getTaskId(), "");

    request("one", {"Assets/a.txt"});
    request("two", {"Assets/b.txt"});
    // An id that is already waiting ("two") or running ("one") is refused, not merged or replaced:
    // c.txt appears in no event, and b.txt is still loaded for "two".
    request("two", {"Assets/c.txt"});
    request("one", {"Assets/c.txt"});
    idle();
    EXPECT_EQ(events, (std::vector<std::string>{"item:one:Assets/a.txt=A", "all:one", "item:two:Assets/b.txt=B",
                                                "all:two"}));
}

TEST_F(Batches, AFailedItemIsReportedAndEveryBatchGoesOn) {
    file("a.txt", "A");
    file("b.txt", "B");
    // The stub decoder would accept these bytes, so the error shows that the content is checked
    // for being an image first.
    file("bad.png", "not a picture");
    // A failed item counts as finished. The missing file, the item without a url (reported with an
    // empty one) and the bad picture each give an error line; then a.txt loads and the batch still
    // ends with "all:one", which lets "two" start.
    runtime::Array list{Value::object({{"url", "Assets/missing.txt"}}), Value::object({{"tag", "no url"}}),
                        Value::object({{"url", "Assets/bad.png"}}), Value::object({{"url", "Assets/a.txt"}})};
    GameDispatcher::sendNotify("Event_RequestLoadTask", Value::object({{"id", "one"}, {"list", Value::array(list)}}));
    request("two", {"Assets/b.txt"});
    idle();
    EXPECT_EQ(events, (std::vector<std::string>{"error:one:Assets/missing.txt", "error:one:", "error:one:Assets/bad.png",
                                                "item:one:Assets/a.txt=A", "all:one", "item:two:Assets/b.txt=B",
                                                "all:two"}));
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(),
                            [](const std::string& l) { return l.find("Assets/missing.txt") != std::string::npos; }));
}

TEST_F(Batches, OtherFeaturesFilesAreNotTakenForTheBatchs) {
    file("a.txt", "A");
    file("b.txt", "B");
    file("other.txt", "O");
    auto loader = FileLoader::getInstance();
    std::vector<std::string> completes;
    loader->addEventListener("complete", runtime::Listener([&](ParamEvent* e) {
                                 completes.push_back(e->param.get("url").toString());
                             }));
    request("one", {"Assets/a.txt", "Assets/b.txt"});
    // Without a callback, other.txt ends in the same "complete" event as the batch's own files.
    // The task has to match the url it is waiting for; otherwise "O" would be reported as an item
    // of "one" and the batch would end early.
    loader->load("Assets/other.txt", FileLoader::Callback(), Loadlevel::HIGHT);  // runs before b.txt
    idle();
    EXPECT_EQ(completes, (std::vector<std::string>{"Assets/a.txt", "Assets/other.txt", "Assets/b.txt"}));
    EXPECT_EQ(events, (std::vector<std::string>{"item:one:Assets/a.txt=A", "item:one:Assets/b.txt=B", "all:one"}));
}

TEST_F(Batches, RemovalDropsTheBatchesAndLateFilesAreIgnored) {
    file("a.txt", "A");
    file("c.txt", "C");
    request("one", {"Assets/a.txt"});
    request("two", {"Assets/c.txt"});
    // a.txt is already in flight here and "two" is waiting. Removal forgets both batches but does
    // not call back the read, so its late result must find nothing to report to.
    task->onRemove();
    EXPECT_FALSE(task->isRegistered());
    idle();  // a.txt arrives after the removal
    EXPECT_TRUE(events.empty());
    request("ignored", {"Assets/a.txt"});
    EXPECT_TRUE(events.empty());

    // Registered again, the service starts its next request at once.
    task->onRegist();
    // Were "one" still held as the current batch, "three" would queue behind it and never start.
    request("three", {"Assets/c.txt"});
    idle();
    EXPECT_EQ(events, (std::vector<std::string>{"item:three:Assets/c.txt=C", "all:three"}));
}

TEST_F(Batches, OneInstanceOnly) {
    try {
        // The fixture already holds the instance, so direct construction throws, and the failed
        // attempt leaves that instance in place.
        BatchLoadTask second;
        ADD_FAILURE() << "a second instance was built";
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "single instance error !");
    }
    EXPECT_EQ(BatchLoadTask::instance(), task);
}
