/*
 * Exercises the child list of a container: adding, moving, removing, sorting, bounds, hit tests,
 * broadcasts, disposal and drawing. Most tests build a parent whose children are named by single
 * letters and compare the joined names with an expected string, so a wrong order is readable in
 * the failure. Events are checked through logs filled by listeners. Several tests change the tree
 * from inside a listener or a comparison, since the container has to stay consistent when its own
 * callbacks alter it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "display/core/RenderSupport.h"
#include "display/events/Event.h"
#include "platform/runtime/lang/Error.h"
#include "tests/display/display/TestDisplayObjects.h"

using namespace testdisplay;
using engine::events::Event;
using engine::events::EventListener;
using runtime::Point;
using runtime::Rectangle;

namespace {

// Joins the names in child order, back to front, so a whole list can be compared as one string
// such as "BCA".
std::string names(const DisplayObjectContainer& c) {
    std::string out;
    for (int32_t i = 0; i < c.numChildren(); ++i) out += c.getChildAt(i)->name();
    return out;
}

// Makes one 10 by 10 box per letter, in the order given. An empty string gives an empty container.
std::shared_ptr<Container> withChildren(const std::string& letters) {
    auto c = std::make_shared<Container>("parent");
    for (char ch : letters) c->addChild(std::make_shared<Box>(10, 10, std::string(1, ch)));
    return c;
}

// Checks the message as well as the type, which EXPECT_THROW cannot do. An error of another type
// is not caught here and fails the test by itself.
template <class E>
void expectError(const std::function<void()>& f, const char* message) {
    try {
        f();
        ADD_FAILURE() << "no error, expected: " << message;
    } catch (const E& e) {
        EXPECT_STREQ(e.what(), message);
    }
}

// Records "<currentTarget name>:<type>" for every event it is attached to.
struct EventLog {
    std::vector<std::string> entries;
    // The listeners keep a pointer to this log, so it must stay in place and alive for as long as
    // the watched objects can send events.
    void watch(DisplayObject& object, std::initializer_list<const char*> types) {
        for (const char* type : types)
            object.addEventListener(type, EventListener([this](Event* e) {
                // The current target is the object the listener sits on. A bubbling event is
                // therefore logged once for the child and once for each watched container it
                // passes.
                entries.push_back(static_cast<DisplayObject*>(e->currentTarget())->name() + ":" + e->type());
            }));
    }
};

const std::initializer_list<const char*> kMembershipEvents = {Event::ADDED, Event::REMOVED, Event::ADDED_TO_STAGE,
                                                               Event::REMOVED_FROM_STAGE};

}  // namespace

TEST(DisplayObjectContainer, AddingAChildAgainOnlyMovesIt) {
    auto c = withChildren("ABC");
    EventLog log;
    for (int32_t i = 0; i < 3; ++i) log.watch(*c->getChildAt(i), kMembershipEvents);
    // getChildAt() gives a plain pointer while addChild() wants shared ownership, hence the detour
    // through shared_from_this(). The child is already the last one, so nothing moves.
    c->addChild(std::static_pointer_cast<DisplayObject>(c->getChildAt(2)->shared_from_this()));
    EXPECT_EQ(names(*c), "ABC");
    c->addChild(std::static_pointer_cast<DisplayObject>(c->getChildAt(0)->shared_from_this()));
    EXPECT_EQ(names(*c), "BCA");
    // Reordering within the same parent is no change of membership, so no added or removed event
    // may be sent.
    EXPECT_TRUE(log.entries.empty());
}

TEST(DisplayObjectContainer, MembershipEventsInOrder) {
    struct Case {
        const char* name;
        bool onStage;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"on stage", true,
         {"child:removed", "old:removed", "child:removedFromStage", "child:added", "new:added",
          "child:addedToStage"}},
        {"off stage", false, {"child:removed", "old:removed", "child:added", "new:added"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto stage = std::make_shared<FakeStage>();
        auto top = std::make_shared<Container>("top");
        auto old = std::make_shared<Container>("old");
        auto fresh = std::make_shared<Container>("new");
        top->addChild(old);
        top->addChild(fresh);
        // The tree is put on the stage before the log exists, so the log holds only what the move
        // from one parent to the other sends.
        if (c.onStage) stage->addChild(top);
        auto child = std::make_shared<Box>(10, 10, "child");
        old->addChild(child);

        EventLog log;
        log.watch(*child, kMembershipEvents);
        log.watch(*old, {Event::ADDED, Event::REMOVED});
        log.watch(*fresh, {Event::ADDED, Event::REMOVED});
        // events reach the child attached, so it can still walk up to the stage
        bool attachedOnStageEvents = true;
        child->addEventListener(Event::REMOVED_FROM_STAGE, EventListener([&](Event*) {
            // The flag starts as true and off stage the listener never runs. That it does run on
            // stage is proved by the removedFromStage entry in the expected list.
            attachedOnStageEvents &= child->parent() == old.get() && child->stage() != nullptr;
        }));
        // One call does the whole move: the child leaves its old parent, with all the events of
        // that removal, before it is added to the new one.
        fresh->addChild(child);
        EXPECT_EQ(log.entries, c.expected);
        EXPECT_TRUE(attachedOnStageEvents);
        EXPECT_EQ(child->parent(), fresh.get());
        EXPECT_EQ(old->numChildren(), 0);
    }
}

TEST(DisplayObjectContainer, AttachingASubtreeBroadcastsAddedToStage) {
    auto stage = std::make_shared<FakeStage>();
    auto sub = std::make_shared<Container>("sub");
    auto child = std::make_shared<Container>("child");
    auto quiet = std::make_shared<Box>(1, 1, "quiet");
    auto grandchild = std::make_shared<Box>(1, 1, "grandchild");
    // This box has no listeners. It sits before the watched child and must not disturb the
    // delivery to those after it.
    sub->addChild(quiet);
    sub->addChild(child);
    child->addChild(grandchild);
    EventLog log;
    log.watch(*sub, {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE});
    log.watch(*child, {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE});
    log.watch(*grandchild, {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE});

    stage->addChild(sub);
    stage->removeChild(sub.get());
    // Both broadcasts go from the top down, so a parent hears of the stage before its children,
    // also on removal.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"sub:addedToStage", "child:addedToStage",
                                                      "grandchild:addedToStage", "sub:removedFromStage",
                                                      "child:removedFromStage", "grandchild:removedFromStage"}));
}

TEST(DisplayObjectContainer, IndexAndCycleErrors) {
    auto c = withChildren("AB");
    auto extra = std::make_shared<Box>(1, 1, "X");
    // With two children the valid places to insert are 0, 1 and 2, where 2 appends. Reading or
    // removing stops at 1, which is why index 2 fails there but works for addChildAt() further
    // down.
    expectError<runtime::RangeError>([&] { c->addChildAt(extra, 3); }, "Invalid child index");
    expectError<runtime::RangeError>([&] { c->addChildAt(extra, -1); }, "Invalid child index");
    expectError<runtime::RangeError>([&] { c->getChildAt(-1); }, "Invalid child index");
    expectError<runtime::RangeError>([&] { c->getChildAt(2); }, "Invalid child index");
    expectError<runtime::RangeError>([&] { c->removeChildAt(2); }, "Invalid child index");
    expectError<runtime::RangeError>([&] { c->removeChildAt(-1); }, "Invalid child index");
    expectError<runtime::RangeError>([&] { c->swapChildrenAt(0, 5); }, "Invalid child index");
    EXPECT_THROW(c->addChild(nullptr), runtime::TypeError);
    // None of the refused calls may leave a trace in the list.
    EXPECT_EQ(names(*c), "AB");
    c->addChildAt(extra, 2);
    EXPECT_EQ(names(*c), "ABX");

    const char* cycle =
        "An object cannot be added as a child to itself or one of its children (or children's children, etc.)";
    auto holder = std::make_shared<Container>("holder");
    auto inner = std::make_shared<Container>("inner");
    // The chain is now holder, c, inner. The three attempts below add an object to itself, to its
    // grandchild and to its child.
    holder->addChild(c);
    c->addChild(inner);
    expectError<runtime::ArgumentError>([&] { c->addChild(c); }, cycle);
    expectError<runtime::ArgumentError>([&] { inner->addChild(holder); }, cycle);
    expectError<runtime::ArgumentError>([&] { inner->addChild(c); }, cycle);
    // The refusal has to come before the child is taken from its old parent, otherwise c would
    // have lost its place in holder.
    EXPECT_EQ(c->parent(), holder.get());
    EXPECT_EQ(holder->parent(), nullptr);
    EXPECT_EQ(names(*c), "ABXinner");
    EXPECT_EQ(inner->numChildren(), 0);
}

// The end index is inclusive: 1 to 2 takes B and C. An end of -1 or one past the list means the
// last child, and a begin after the end removes nothing.
TEST(DisplayObjectContainer, RemoveChildren) {
    struct Case {
        int32_t begin, end;
        const char* left;
        const char* removedInOrder;
    };
    const Case cases[] = {
        {0, -1, "", "ABCDE"}, {3, 1, "ABCDE", ""}, {1, 99, "A", "BCDE"}, {1, 2, "ADE", "BC"},
    };
    for (const Case& c : cases) {
        auto parent = withChildren("ABCDE");
        std::string removed;
        // The listeners are attached before the removal, and each one adds its name as it goes,
        // which records the order: first to last.
        for (int32_t i = 0; i < 5; ++i)
            parent->getChildAt(i)->addEventListener(Event::REMOVED, EventListener([&](Event* e) {
                removed += static_cast<DisplayObject*>(e->target())->name();
            }));
        parent->removeChildren(c.begin, c.end);
        EXPECT_EQ(names(*parent), c.left) << c.begin << ".." << c.end;
        EXPECT_EQ(removed, c.removedInOrder);
    }
    auto parent = withChildren("AB");
    // A begin of -1 is not counted from the end as the end index is; it is an error.
    EXPECT_THROW(parent->removeChildren(-1, 1), runtime::RangeError);
}

TEST(DisplayObjectContainer, RemoveChildDisposesAfterTheEventsAndIgnoresStrangers) {
    auto parent = withChildren("");
    auto box = std::make_shared<Box>(1, 1, "A");
    parent->addChild(box);
    std::vector<std::string> log;
    box->addEventListener(Event::REMOVED, EventListener([&](Event*) { log.push_back("removed"); }));
    // The hook notes whether the child still has a parent when it is disposed. It must not:
    // disposal comes after the child is detached.
    box->onDispose = [&](DisplayObject* o) { log.push_back(o->parent() ? "dispose attached" : "dispose"); };
    auto returned = parent->removeChild(box.get(), true);
    EXPECT_EQ(returned, box);
    EXPECT_EQ(log, (std::vector<std::string>{"removed", "dispose"}));
    // Disposing also drops the listeners of the child.
    EXPECT_FALSE(box->hasEventListener(Event::REMOVED));

    auto stranger = std::make_shared<Box>(1, 1, "S");
    // A child of nobody is handed back without an error, and null gives null.
    EXPECT_EQ(parent->removeChild(stranger.get(), true), stranger);
    EXPECT_EQ(parent->removeChild(nullptr), nullptr);
}

// A removed child whose only owner was its container lives through the removal's events.
TEST(DisplayObjectContainer, RemovedChildSurvivesItsEvents) {
    auto parent = withChildren("A");
    // The container is the only owner, so this pointer is good only until the removal below has
    // finished. After that the test reads nothing but the flag.
    DisplayObject* child = parent->getChildAt(0);
    bool seen = false;
    child->addEventListener(Event::REMOVED, EventListener([&](Event* e) {
        seen = static_cast<DisplayObject*>(e->target())->name() == "A";
    }));
    parent->removeChildAt(0);
    EXPECT_TRUE(seen);
}

// The child is taken out first, and the index then applies to the three that remain. A negative
// index counts back from their end: D to -1 gives 3 - 1 = 2, so ABC becomes ABDC. Values beyond
// either end are clamped, as A to 10 and A to -10 show.
TEST(DisplayObjectContainer, SetChildIndexFollowsTheSpliceRule) {
    struct Case {
        const char* child;
        int32_t index;
        const char* expected;
    };
    const Case cases[] = {
        {"A", 10, "BCDA"}, {"D", -1, "ABDC"}, {"D", 3, "ABCD"}, {"A", -10, "ABCD"},
        {"B", 2, "ACBD"},  {"C", 0, "CABD"},  {"A", -2, "BACD"}, {"D", 4, "ABCD"},
    };
    for (const Case& c : cases) {
        auto parent = withChildren("ABCD");
        parent->setChildIndex(parent->getChildByName(c.child), c.index);
        EXPECT_EQ(names(*parent), c.expected) << c.child << " to " << c.index;
    }
    auto parent = withChildren("AB");
    auto stranger = std::make_shared<Box>();
    // An object that is not in the list is an argument error, unlike an index outside the range.
    expectError<runtime::ArgumentError>([&] { parent->setChildIndex(stranger.get(), 0); },
                                        "Not a child of this container");
    expectError<runtime::ArgumentError>([&] { parent->swapChildren(parent->getChildAt(0), stranger.get()); },
                                        "Not a child of this container");
}

TEST(DisplayObjectContainer, Swapping) {
    auto parent = withChildren("ABC");
    // Swapping a child with itself is allowed and changes nothing.
    parent->swapChildrenAt(1, 1);
    EXPECT_EQ(names(*parent), "ABC");
    parent->swapChildrenAt(0, 2);
    EXPECT_EQ(names(*parent), "CBA");
    // Starts from CBA, the result of the swap before, and exchanges the last two by object instead
    // of by index.
    parent->swapChildren(parent->getChildByName("A"), parent->getChildByName("B"));
    EXPECT_EQ(names(*parent), "CAB");
}

TEST(DisplayObjectContainer, SortIsStable) {
    auto parent = withChildren("ABCDEFG");
    // Three values spread over seven children, so each value has ties. Ascending, B and E (1) come
    // first, then D and G (2), then A, C and F (3), each group in its earlier order.
    const double ys[] = {3, 1, 3, 2, 1, 3, 2};
    for (int32_t i = 0; i < 7; ++i) parent->getChildAt(i)->setY(ys[i]);
    // All children compare equal here, so a stable sort must leave the list alone.
    parent->sortChildren([](DisplayObject*, DisplayObject*) { return 0.0; });
    EXPECT_EQ(names(*parent), "ABCDEFG");
    parent->sortChildren([](DisplayObject* a, DisplayObject* b) { return a->y() - b->y(); });
    EXPECT_EQ(names(*parent), "BEDGACF");
    // Sorts the result of the ascending sort, not the first order. The ties keep their order
    // although the direction is reversed.
    parent->sortChildren([](DisplayObject* a, DisplayObject* b) { return b->y() - a->y(); });
    EXPECT_EQ(names(*parent), "ACFDGBE");
    // a comparison that answers NaN takes the right element; the result is still a permutation
    parent->sortChildren([](DisplayObject*, DisplayObject*) { return std::nan(""); });
    // No order is promised for NaN, so the letters are sorted first. The comparison then shows
    // only that no child was lost or doubled.
    std::string sorted = names(*parent);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, "ABCDEFG");
}

TEST(DisplayObjectContainer, SortSurvivesMisbehavingComparisons) {
    auto other = withChildren("ZYX");
    auto parent = withChildren("DCBA");
    parent->sortChildren([&](DisplayObject* a, DisplayObject* b) {
        // Sorts a second container in the middle of sorting the first. Working storage shared by
        // both sorts would be overwritten here, so each must keep its own part intact.
        other->sortChildren([](DisplayObject* x, DisplayObject* y) { return x->name() < y->name() ? -1.0 : 1.0; });
        return a->name() < b->name() ? -1.0 : 1.0;
    });
    EXPECT_EQ(names(*parent), "ABCD");
    EXPECT_EQ(names(*other), "XYZ");

    // Changing the list from within its own comparison is refused with an error instead of
    // finishing on stale children.
    EXPECT_THROW(parent->sortChildren([&](DisplayObject*, DisplayObject*) {
        parent->removeChildAt(0);
        return 0.0;
    }),
                 runtime::IllegalOperationError);
    // One child is gone, so the comparison ran only once: the change was noticed right after it.
    // What the comparison did to the list is kept, and A is the one missing.
    EXPECT_EQ(parent->numChildren(), 3);
    // still a working list of distinct children
    parent->sortChildren([](DisplayObject* a, DisplayObject* b) { return a->name() < b->name() ? -1.0 : 1.0; });
    EXPECT_EQ(names(*parent), "BCD");
}

TEST(DisplayObjectContainer, LookupByNameAndContains) {
    auto parent = withChildren("xAx");
    parent->getChildAt(2)->setName("x");
    auto unnamed = std::make_shared<Box>();
    parent->addChild(unnamed);
    // Two children have this name, and the one with the lower index wins.
    EXPECT_EQ(parent->getChildByName("x"), parent->getChildAt(0));
    // A child that was given no name is found by the empty string.
    EXPECT_EQ(parent->getChildByName(""), unnamed.get());
    EXPECT_EQ(parent->getChildByName("missing"), nullptr);

    auto top = std::make_shared<Container>();
    top->addChild(parent);
    // The search covers the container itself and its descendants at any depth, but not its
    // ancestors, and null is never contained.
    EXPECT_TRUE(top->contains(unnamed.get()));
    EXPECT_TRUE(parent->contains(parent.get()));
    EXPECT_FALSE(parent->contains(top.get()));
    EXPECT_FALSE(parent->contains(nullptr));
}

TEST(DisplayObjectContainer, BoundsAreTheUnionOfTheChildren) {
    auto top = std::make_shared<Container>();
    auto empty = std::make_shared<Container>();
    empty->setX(10);
    empty->setY(20);
    top->addChild(empty);
    // Without children the result is a rectangle of no size at the container's origin, expressed
    // in the space asked for, hence (10, 20).
    EXPECT_EQ(empty->getBounds(top.get()), Rectangle(10, 20, 0, 0));

    auto two = std::make_shared<Container>();
    auto a = std::make_shared<Box>(10, 10);
    auto b = std::make_shared<Box>(10, 10);
    b->setX(20);
    b->setY(5);
    b->setVisible(false);  // counts all the same
    two->addChild(a);
    two->addChild(b);
    // One box spans 0 to 10 both ways, the other x 20 to 30 and y 5 to 15. Together they reach
    // from (0, 0) to (30, 15).
    EXPECT_EQ(two->getBounds(two.get()), Rectangle(0, 0, 30, 15));
    Rectangle scratch(1, 2, 3, 4);
    // The overload with a rectangle writes into it and returns that same object. Its earlier
    // values must not leak into the union.
    EXPECT_EQ(&two->getBounds(two.get(), scratch), &scratch);
    EXPECT_EQ(scratch, Rectangle(0, 0, 30, 15));

    two->removeChild(b.get());
    // Bounds follow the list and the positions as they are now: without b only x -5 to 5 remains.
    a->setX(-5);
    EXPECT_EQ(two->getBounds(two.get()), Rectangle(-5, 0, 10, 10));
}

TEST(DisplayObjectContainer, HitTestFrontToBack) {
    auto parent = std::make_shared<Container>();
    auto back = std::make_shared<Box>(20, 20, "back");
    auto front = std::make_shared<Box>(20, 20, "front");
    front->setX(10);
    parent->addChild(back);
    parent->addChild(front);
    // The boxes overlap from x 10 to 20. The child added last is drawn on top, so it is tried
    // first and wins there.
    EXPECT_EQ(parent->hitTest({15, 5}), front.get());
    EXPECT_EQ(parent->hitTest({5, 5}), back.get());
    EXPECT_EQ(parent->hitTest({35, 5}), nullptr);

    front->setTouchable(false);
    // The second argument says whether the test is for a touch. Only then do untouchable objects
    // drop out: the front box alone at first, then the whole parent.
    EXPECT_EQ(parent->hitTest({15, 5}, true), back.get());
    parent->setTouchable(false);
    EXPECT_EQ(parent->hitTest({15, 5}, true), nullptr);
    EXPECT_EQ(parent->hitTest({15, 5}, false), front.get());

    // a transformed nested child is tested in its own space
    auto outer = std::make_shared<Container>();
    auto nested = std::make_shared<Container>();
    auto leaf = std::make_shared<Box>(10, 10);
    nested->setX(100);
    // Doubling the 10 wide leaf makes it span x 100 to 120 outside. The point 119 maps to 9.5 in
    // the leaf and hits, while 121 maps to 10.5 and misses.
    nested->setScaleX(2);
    nested->addChild(leaf);
    outer->addChild(nested);
    EXPECT_EQ(outer->hitTest({119, 5}), leaf.get());
    EXPECT_EQ(outer->hitTest({121, 5}), nullptr);
    EXPECT_EQ(std::make_shared<Container>()->hitTest({0, 0}), nullptr);
}

// A flat child has a matrix that cannot be inverted: the determinant is 0, as in 1 * 1 - 1 * 1 for
// the columns alike, or NaN. No point can be mapped into its space, so it has to be skipped.
TEST(DisplayObjectContainer, AFlatChildIsNeverHit) {
    struct Case {
        const char* name;
        std::function<void(DisplayObject&)> flatten;
    };
    const std::vector<Case> cases = {
        {"scaleX 0", [](DisplayObject& o) { o.setScaleX(0); }},
        {"scaleY 0", [](DisplayObject& o) { o.setScaleY(0); }},
        {"both 0", [](DisplayObject& o) { o.setScaleX(0), o.setScaleY(0); }},
        {"columns alike", [](DisplayObject& o) { o.setTransformationMatrix(runtime::Matrix(1, 1, 1, 1, 0, 0)); }},
        {"NaN scale", [](DisplayObject& o) { o.setScaleX(std::nan("")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto parent = std::make_shared<Container>();
        // The box behind proves that the search goes on after the flat child is skipped, rather
        // than ending without a hit.
        auto back = std::make_shared<Box>(100, 100, "back");
        auto flat = std::make_shared<Box>(10, 10, "flat");
        parent->addChild(back);
        parent->addChild(flat);
        c.flatten(*flat);
        // Every point used to land on the flat child's origin, inside its bounds.
        EXPECT_EQ(parent->hitTest({50, 50}), back.get());
        // This is the flat child's own origin, and even here the box behind must answer.
        EXPECT_EQ(parent->hitTest({0, 0}), back.get());
        EXPECT_EQ(parent->hitTest({500, 500}), nullptr);
    }
}

TEST(DisplayObjectContainer, BroadcastReceiversAreFixedFirst) {
    auto top = withChildren("AB");
    std::string received;
    auto record = [&](const std::string& name) {
        // The name is copied into the listener, because the parameter is gone by the time the
        // event arrives. The result string is shared by reference.
        return EventListener([&received, name](Event*) { received += name; });
    };
    auto late = std::make_shared<Box>(1, 1, "L");
    late->addEventListener("ping", record("L"));
    top->addEventListener("ping", EventListener([&](Event*) {
        received += "T";
        // Runs while the broadcast is under way. The list of receivers was complete before the
        // first listener ran, so L, added now, has to wait for the next broadcast.
        top->addChild(late);
        top->removeChildAt(0);  // A: removed, still receives
    }));
    top->getChildAt(0)->addEventListener("ping", record("A"));
    top->getChildAt(1)->addEventListener("ping", record("B"));
    top->broadcastEventWith("ping");
    EXPECT_EQ(received, "TAB");
    received.clear();
    top->broadcastEventWith("ping");
    // The second broadcast starts with B and L as children. The first listener runs again and this
    // time removes B, which still receives the event for the same reason as A before.
    EXPECT_EQ(received, "TBL");

    Event bubbling("ping", true);
    // A bubbling event would climb back up from each receiver, so a broadcast refuses it before
    // anyone is called.
    expectError<runtime::ArgumentError>([&] { top->broadcastEvent(&bubbling); },
                                        "Broadcast of bubbling events is prohibited");
}

TEST(DisplayObjectContainer, NestedBroadcasts) {
    auto top = withChildren("AB");
    auto other = withChildren("C");
    std::string received;
    top->getChildAt(0)->addEventListener("outer", EventListener([&](Event*) {
        received += "A";
        // Starts a second broadcast while the first is still going through its receivers. The
        // inner one must leave the outer list untouched, or B would be missed.
        other->broadcastEventWith("inner");
    }));
    top->getChildAt(1)->addEventListener("outer", EventListener([&](Event*) { received += "B"; }));
    other->getChildAt(0)->addEventListener("inner", EventListener([&](Event*) { received += "c"; }));
    top->broadcastEventWith("outer");
    EXPECT_EQ(received, "AcB");
}

TEST(DisplayObjectContainer, DisposeGoesLastToFirstAndKeepsTheTree) {
    auto top = std::make_shared<Container>("top");
    auto a = std::make_shared<Box>(1, 1, "A");
    auto sub = std::make_shared<Container>("sub");
    auto c = std::make_shared<Box>(1, 1, "C");
    auto d = std::make_shared<Box>(1, 1, "D");
    top->addChild(a);
    top->addChild(sub);
    sub->addChild(c);
    sub->addChild(d);
    std::string order;
    for (auto* o : std::initializer_list<DisplayObject*>{top.get(), a.get(), sub.get(), c.get(), d.get()}) {
        o->addEventListener("x", EventListener([](Event*) {}));
        // Boxes add their bare name and containers a bracket before it, so the log shows where
        // each container begins.
        if (auto* box = dynamic_cast<Box*>(o)) box->onDispose = [&](DisplayObject* self) { order += self->name(); };
        if (auto* cont = dynamic_cast<Container*>(o))
            cont->onDispose = [&](DisplayObject* self) { order += "(" + self->name(); };
    }
    top->dispose();
    // A container's own hook runs before its children are disposed, and these go from last to
    // first: top, then sub with D and C, and A at the end.
    EXPECT_EQ(order, "(top(subDCA");
    for (auto* o : std::initializer_list<DisplayObject*>{top.get(), a.get(), sub.get(), c.get(), d.get()})
        EXPECT_FALSE(o->hasEventListener("x")) << o->name();
    // Disposal releases listeners but takes nothing apart: the parent links and child lists stay
    // as they were.
    EXPECT_EQ(c->parent(), sub.get());
    EXPECT_EQ(top->numChildren(), 2);
}

TEST(DisplayObjectContainer, ChildrenOutlivingTheirContainerLoseTheParent) {
    auto child = std::make_shared<Box>();
    {
        // The parent dies at the end of this block while the child is still owned outside. Its
        // link to the parent must be cleared, or it would point to a destroyed object.
        auto parent = std::make_shared<Container>();
        parent->addChild(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
    // Without a parent the child is the top of its own tree.
    EXPECT_EQ(child->base(), child.get());
}

// Listeners of the removal from the old parent run before the insertion: the
// index they leave behind must not reach past the list, nor may they make a cycle.
TEST(DisplayObjectContainer, RemovalListenersCannotBreakTheInsertion) {
    auto target = withChildren("AB");
    auto old = std::make_shared<Container>("old");
    auto child = std::make_shared<Container>("C");
    old->addChild(child);
    // Runs after index 2 was accepted for a list of two, and shortens that list to B alone.
    old->addEventListener(Event::REMOVED, EventListener([&](Event*) { target->removeChildAt(0); }));
    target->addChildAt(child, 2);
    // The old index now lies one past the end, so the child is appended instead: B, then C.
    EXPECT_EQ(names(*target), "BC");
    EXPECT_EQ(child->parent(), target.get());

    auto other = std::make_shared<Container>("other");
    auto looping = std::make_shared<Container>("L");
    other->addChild(looping);
    other->addEventListener(Event::REMOVED, EventListener([&](Event*) {
        // The listener takes itself off first, so it runs only once.
        other->removeEventListeners(Event::REMOVED);
        looping->addChild(target);  // target now lies inside looping
    }));
    // When the call begins the addition is harmless. The cycle appears only during the removal
    // from the old parent, so the check has to be made again after the listeners have run.
    EXPECT_THROW(target->addChild(looping), runtime::ArgumentError);
    EXPECT_EQ(names(*target), "BC");
    // The removal had already happened when the error was thrown and is not undone, so the child
    // ends up without a parent, while target stays where the listener put it.
    EXPECT_EQ(looping->parent(), nullptr);
    EXPECT_EQ(target->parent(), looping.get());
}

// Drawing hands each child the matrix its transform gives, whether the frame rebuilds it
// or finds it cached.
TEST(DisplayObjectContainer, ChildrenDrawWithTheirTransformationMatrix) {
    // Draws nothing, but keeps the model view matrix it finds on its render call, which is the
    // matrix the parent set up for it.
    struct Probe : Box {
        void render(engine::core::RenderSupport& support, double) override { drawn = support.modelViewMatrix(); }
        runtime::Matrix drawn;
    };
    struct Case {
        const char* name;
        std::function<void(DisplayObject&)> change;
    };
    const Case cases[] = {
        {"moved", [](DisplayObject& o) { o.setX(3.5); o.setY(-7.25); }},
        {"pivot and scale", [](DisplayObject& o) { o.setPivotX(4); o.setPivotY(6); o.setScaleX(2.5); o.setScaleY(0.3); o.setX(1); }},
        {"flipped", [](DisplayObject& o) { o.setScaleX(-1); o.setPivotX(10); }},
        {"rotated", [](DisplayObject& o) { o.setRotation(0.7); o.setPivotY(2); }},
        {"skewed", [](DisplayObject& o) { o.setSkewX(0.2); o.setX(9); }},
        {"matrix set", [](DisplayObject& o) { o.setTransformationMatrix(runtime::Matrix(0.5, 0.25, -0.75, 2, 10.5, -3.25)); }},
        {"rotation taken back", [](DisplayObject& o) { o.setRotation(0.7); o.setRotation(0); o.setY(5); }},
        {"named, then moved", [](DisplayObject& o) { o.setName("n"); o.setX(2); o.setScaleY(3); }},
        {"matrix asked, then moved", [](DisplayObject& o) { (void)o.transformationMatrix(); o.setX(6); }},
        {"matrix set, then moved", [](DisplayObject& o) { o.setTransformationMatrix(runtime::Matrix(0.5, 0.25, -0.75, 2, 10.5, -3.25)); o.setY(1.5); }},
        {"moved away and back", [](DisplayObject& o) { o.setX(4); (void)o.transformationMatrix(); o.setX(9); o.setX(4); }},
    };
    engine::core::RenderSupport support;
    for (const Case& c : cases) {
        Container parent;
        auto probe = std::make_shared<Probe>();
        parent.addChild(probe);
        // Renders once before the change, so that anything cached belongs to the untouched child
        // and the change has to invalidate it.
        parent.render(support, 1.0);
        c.change(*probe);
        // The first pass follows the change directly, and the second has nothing new to work out.
        // Both must hand over the same matrix.
        for (const char* frame : {"changed", "cached"}) {
            parent.render(support, 1.0);
            // Asked for only after the render. Asking earlier could bring the matrix up to date
            // and hide a render that used an old one.
            runtime::Matrix expected = probe->transformationMatrix();
            const runtime::Matrix& d = probe->drawn;
            // Compared exactly, without a tolerance: the drawing path must not compute a matrix
            // that differs even by rounding.
            EXPECT_TRUE(d.a == expected.a && d.b == expected.b && d.c == expected.c && d.d == expected.d &&
                        d.tx == expected.tx && d.ty == expected.ty)
                << c.name << ", " << frame;
        }
    }
}

// A child draws in its own blend mode; "auto", also set after another, keeps the parent's.
TEST(DisplayObjectContainer, ChildrenDrawInTheirBlendMode) {
    // Keeps the blend mode that is current in the render support at the moment the child is asked
    // to draw.
    struct Probe : Box {
        void render(engine::core::RenderSupport& support, double) override { drawn = support.blendMode(); }
        std::string drawn;
    };
    struct Case {
        // The modes are set one after the other, and the last one counts. An empty list leaves the
        // child as it was created.
        std::vector<const char*> set;
        const char* drawn;
    };
    const Case cases[] = {
        {{}, "normal"},
        {{"add"}, "add"},
        {{"add", "auto"}, "normal"},
        {{"auto", "multiply"}, "multiply"},
    };
    engine::core::RenderSupport support;
    for (const Case& c : cases) {
        Container parent;
        auto probe = std::make_shared<Probe>();
        parent.addChild(probe);
        for (const char* mode : c.set) probe->setBlendMode(mode);
        parent.render(support, 1.0);
        EXPECT_EQ(probe->drawn, c.drawn) << c.set.size();
        // The getter returns the mode as it was set. "auto" is replaced by the parent's mode only
        // while drawing, not in the child.
        EXPECT_EQ(probe->blendMode(), c.set.empty() ? "auto" : c.set.back());
        // The support is shared by all cases, so a mode left behind would also spoil the ones that
        // follow.
        EXPECT_EQ(support.blendMode(), "normal") << "the parent's mode is back after the child";
    }
}
