/*
 * Changes a ListenerList while its own Invoke is walking it: one listener adds another, one
 * destroys the list, one clears it. The listeners write to locals captured by reference, so the
 * expectations read off exactly which calls happened and in what order.
 */
#include "engine/core/ListenerList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

TEST(ListenerListTest, CallsInOrderAndAddsDuringACallWaitForTheNextCall)
{
    ListenerList<int> list;
    std::vector<int> calls;
    list.Add([&](int v) { calls.push_back(v); });
    list.Add(
        [&](int v)
        {
            calls.push_back(v * 10);
            // Without this guard Invoke(2) would add a listener too and the final count would be 4
            // instead of 3.
            if (v == 1)
                list.Add([&](int w) { calls.push_back(w * 100); });
        });
    list.Invoke(1);
    list.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 2, 20, 200}));
    EXPECT_EQ(list.Count(), 3u);
}

TEST(ListenerListTest, StopsWhenDestroyedByItsOwnListenerAndCopiesAreIndependent)
{
    // Held by pointer so that a listener can destroy the list in the middle of its own Invoke.
    auto list = std::make_unique<ListenerList<>>();
    int after = 0;
    list->Add([&] { list.reset(); });
    // Listeners of a destroyed list usually die with its owner: they are not called any more.
    list->Add([&] { ++after; });
    list->Invoke();
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(after, 0);

    ListenerList<> original;
    original.Add([&] { ++after; });
    {
        ListenerList<> copy(original);
        copy.Invoke();
    }
    original.Invoke(); // the copy's end leaves the original listening
    // One call came through the copy and one through the original.
    EXPECT_EQ(after, 2);
}

TEST(ListenerListTest, ClearStopsTheRestOfACall)
{
    ListenerList<> list;
    int second = 0;
    list.Add([&] { list.Clear(); });
    list.Add([&] { ++second; });
    list.Invoke();
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(list.Empty());
}
