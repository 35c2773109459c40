/*
 * Checks what happens to a listener list that is changed while it is being walked, and that
 * UiEvent follows the same rule. A removal counts at once, so an entry whose turn has not come is
 * skipped, while an added entry waits for the next walk. Listeners append letters to a string,
 * which turns the order of calls into something to compare. The remaining tests remove entries
 * outside a walk, by condition or by id, and check that the rest keep their order.
 */
#include "engine/core/ListenerList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UiEvent.h"

using namespace engine;

namespace {

// One row: what listener `actor` does to the list during the first of two walks, and who is called in each.
struct Row {
    const char* what;
    // Runs inside listener b, with the ids of a, b and c at 0, 1 and 2. Removing ids[2] gives "ab"
    // in the first walk, as c has not had its turn; removing ids[0] still gives "abc", as a has,
    // and shows only in the second walk.
    std::function<void(ListenerList<std::function<void()>>&, std::vector<ListenerId>&, std::string&)> act;
    std::string firstWalk, secondWalk;
};

TEST(ListenerList, OneRuleForChangesDuringAWalk) {
    const std::vector<Row> rows = {
        {"nothing", [](auto&, auto&, auto&) {}, "abc", "abc"},
        {"removes a later entry", [](auto& l, auto& ids, auto&) { l.remove(ids[2]); }, "ab", "ab"},
        {"removes an earlier entry", [](auto& l, auto& ids, auto&) { l.remove(ids[0]); }, "abc", "bc"},
        {"removes itself", [](auto& l, auto& ids, auto&) { l.remove(ids[1]); }, "abc", "ac"},
        {"adds an entry", [](auto& l, auto&, auto& log) { l.add([&log] { log += 'd'; }); }, "abc", "abcd"},
        {"clears the list", [](auto& l, auto&, auto&) { l.clear(); }, "ab", ""},
        {"walks again inside", [](auto& l, auto&, auto& log) {
             // The brackets mark where the inner walk begins and ends within the outer one.
             log += '(';
             l.forEach([](auto& f) { f(); });
             log += ')';
         }, "ab(abc)c", "abc"},  // b does not act again inside, so the inner walk runs to its end
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ListenerList<std::function<void()>> list;
        std::vector<ListenerId> ids;
        std::string log;
        // Lets b act only once. Otherwise the row that walks again inside would recurse without
        // end, and the second walk would change the list again instead of showing the result of
        // the first.
        bool acted = false;
        ids.push_back(list.add([&] { log += 'a'; }));
        ids.push_back(list.add([&] {
            log += 'b';
            if (!acted) {
                acted = true;
                row.act(list, ids, log);
            }
        }));
        ids.push_back(list.add([&] { log += 'c'; }));
        list.forEach([](auto& f) { f(); });
        std::string first = std::exchange(log, {});
        list.forEach([](auto& f) { f(); });
        EXPECT_EQ(first, row.firstWalk);
        EXPECT_EQ(log, row.secondWalk);
        // Holds after the nested walk too: the end of an inner walk must not upset the count of
        // those still open.
        EXPECT_FALSE(list.walking());
    }
}

TEST(ListenerList, CompactsOnlyWhenNoWalkRuns) {
    ListenerList<int> list;
    ListenerId a = list.add(1);
    list.add(2);
    list.forEach([&](int&) {
        // Runs for 1, which removes itself, and then for 2, where the id is already gone and the
        // size stays 1.
        list.remove(a);
        EXPECT_EQ(list.size(), 1u);  // counted out at once ...
    });
    EXPECT_FALSE(list.remove(a));  // ... and gone for good
    std::vector<int> seen;
    list.forEach([&](int& v) { seen.push_back(v); });
    EXPECT_EQ(seen, std::vector<int>{2});
}

TEST(UiEventRule, AListenerRemovedDuringARaiseIsNotCalled) {
    // A button that closes a popup: the popup's other listener on the same click must not run.
    UiEvent<> onClick;
    std::string log;
    // Captured by reference below, because the id is known only once the second listener is added,
    // and that has to come second so that the closing one is called first. Until then it is 0,
    // which is no listener's id.
    ListenerId popupListener = 0;
    onClick.addListener([&] {
        log += "close;";
        onClick.removeListener(popupListener);
    });
    popupListener = onClick.addListener([&] { log += "popup;"; });
    onClick.invoke();
    EXPECT_EQ(log, "close;");
}

}  // namespace

namespace {

TEST(ListenerList, RemovingManyOutsideAWalkLeavesTheRestInOrder) {
    ListenerList<int> list;
    for (int i = 0; i < 8; ++i) list.add(i);
    // Returns how many entries went: 0, 2, 4 and 6 match, so four.
    EXPECT_EQ(list.removeIf([](int v) { return v % 2 == 0; }), 4u);
    std::vector<int> seen;
    list.forEach([&](int& v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 5, 7}));
    list.clear();
    EXPECT_TRUE(list.empty());
}

}  // namespace

namespace {

TEST(ListenerList, RemovesByIdInAnyOrderOutsideAWalk) {
    ListenerList<int> list;
    std::vector<ListenerId> ids;
    for (int i = 0; i < 6; ++i) ids.push_back(list.add(i));
    EXPECT_TRUE(list.remove(ids[3]));
    EXPECT_TRUE(list.remove(ids[0]));
    EXPECT_TRUE(list.remove(ids[5]));
    EXPECT_FALSE(list.remove(ids[3])) << "already gone";
    EXPECT_FALSE(list.remove(ids[5] + 1)) << "never added";
    EXPECT_FALSE(list.remove(0));
    // Added after three removals, it still goes to the end. From 0 to 5, taking out 3, 0 and 5
    // leaves 1, 2, 4; adding 6 and removing 2 gives 1, 4, 6.
    const ListenerId late = list.add(6);
    EXPECT_TRUE(list.remove(ids[2]));
    EXPECT_EQ(list.size(), 3u);
    std::vector<int> seen;
    list.forEach([&](int& v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{1, 4, 6}));
    EXPECT_TRUE(list.remove(late));
    EXPECT_FALSE(list.remove(late));
}

}  // namespace
