/*
 * Tests a delegate that keeps several callables, calls them in subscription order and identifies
 * each subscription by an id. The listeners record into local variables, so the tests see how
 * often and in what order they ran.
 */
#include "core/events/multicast_delegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Norvale::Core::Runtime::Events::MulticastDelegate;

TEST(MulticastDelegateTest, CallsListenersInSubscriptionOrderWithTheArgument) {
    MulticastDelegate<int> delegate;
    EXPECT_FALSE(delegate.HasSubscribers());
    delegate.Invoke(1);  // no subscriber: skipped

    std::vector<std::string> calls;
    delegate.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    delegate.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    EXPECT_TRUE(delegate.HasSubscribers());
    delegate.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
}

TEST(MulticastDelegateTest, UnsubscribeRemovesExactlyTheSubscriptionWithThatId) {
    MulticastDelegate<> delegate;
    int calls = 0;
    auto listener = [&] { ++calls; };
    const auto first = delegate.Subscribe(listener);
    // The same callable subscribed twice makes two subscriptions with different ids. Removing one
    // leaves the other, so the next Invoke raises calls to 1, not 0 or 2.
    const auto second = delegate.Subscribe(listener);
    EXPECT_NE(first, second);

    EXPECT_TRUE(delegate.Unsubscribe(first));
    EXPECT_FALSE(delegate.Unsubscribe(first));
    delegate.Invoke();
    EXPECT_EQ(calls, 1);

    EXPECT_TRUE(delegate.Unsubscribe(second));
    EXPECT_FALSE(delegate.HasSubscribers());
    delegate.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(MulticastDelegateTest, RefusesAnEmptyListener) {
    MulticastDelegate<> delegate;
    // An empty callable is not stored, and the id that comes back matches no subscription, so
    // unsubscribing it returns false.
    const auto id = delegate.Subscribe(nullptr);
    EXPECT_EQ(id, MulticastDelegate<>::kNone);
    EXPECT_FALSE(delegate.HasSubscribers());
    EXPECT_FALSE(delegate.Unsubscribe(id));
}

TEST(MulticastDelegateTest, ChangesDuringAnInvokeApplyFromTheNextInvoke) {
    MulticastDelegate<> delegate;
    std::vector<std::string> calls;
    // Declared ahead because the first listener has to capture it by reference before the second
    // subscription, and so its id, exists.
    MulticastDelegate<>::SubscriptionId second = MulticastDelegate<>::kNone;
    delegate.Subscribe([&] {
        calls.push_back("first");
        // True only during the first Invoke, since an id works once. That keeps late from being
        // subscribed again on the second Invoke.
        if (delegate.Unsubscribe(second)) {
            delegate.Subscribe([&] { calls.push_back("late"); });
        }
    });
    second = delegate.Subscribe([&] { calls.push_back("second"); });

    delegate.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    delegate.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

}  // namespace
