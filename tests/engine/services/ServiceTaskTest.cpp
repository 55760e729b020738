/*
 * Checks how service tasks hand their results to the main thread queue, and how that queue orders
 * its work. Settling a task does not call its continuations; they run when RunPending drains the
 * queue, which the tests call by hand, once for each frame they want to pass.
 */
#include "engine/services/ServiceTask.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/ProcessState.h"

namespace engine {
namespace {

class ServiceTaskTest : public ::testing::Test {
protected:
    // The queue is reached through static functions and shared by the whole process, so state is
    // reset on both sides of each test.
    void SetUp() override { ProcessState::ResetAll(); }
    void TearDown() override { ProcessState::ResetAll(); }
};

TEST_F(ServiceTaskTest, ContinuationRunsAtTheNextDrainNeverInsideComplete) {
    ServiceTask<int> task;
    std::vector<int> seen;
    task.ContinueWithOnMainThread([&](const ServiceTask<int>& done) { seen.push_back(done.Result()); });
    task.Complete(7);
    EXPECT_TRUE(seen.empty());
    MainThreadQueue::RunPending();
    EXPECT_EQ(seen, std::vector<int>{7});
    // A second drain shows that the continuation is not run again.
    MainThreadQueue::RunPending();
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(ServiceTaskTest, AContinuationAddedAfterCompletionStillRunsOnTheMainThread) {
    auto task = ServiceTask<bool>::Completed(true);
    bool ran = false;
    task.ContinueWithOnMainThread([&](const ServiceTask<bool>& done) { ran = done.Result(); });
    EXPECT_FALSE(ran);
    MainThreadQueue::RunPending();
    EXPECT_TRUE(ran);
}

TEST_F(ServiceTaskTest, ATaskSettlesOnceAndReportsHowItEnded) {
    ServiceTask<> faulted;
    // The first outcome wins: the later Complete and Cancel change neither the state nor the error
    // text.
    faulted.Fault("no network");
    faulted.Complete();
    faulted.Cancel();
    EXPECT_TRUE(faulted.IsFaulted());
    EXPECT_EQ(faulted.Error(), "no network");

    ServiceTask<> cancelled;
    cancelled.Cancel();
    cancelled.Complete();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(cancelled.IsCompletedSuccessfully());
}

TEST_F(ServiceTaskTest, ChainedContinuationsAdvanceOneStepPerDrain) {
    ServiceTask<> first;
    std::vector<int> steps;
    // The returned task completes once its continuation has run. That happens inside a drain, so
    // step 2 is queued for the following one.
    ServiceTask<> afterFirst =
        first.ContinueWithOnMainThread([&](const ServiceTask<>&) { steps.push_back(1); });
    afterFirst.ContinueWithOnMainThread([&](const ServiceTask<>&) { steps.push_back(2); });
    first.Complete();
    MainThreadQueue::RunPending();
    EXPECT_EQ(steps, std::vector<int>{1});
    EXPECT_TRUE(afterFirst.IsCompletedSuccessfully());
    MainThreadQueue::RunPending();
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
}

TEST_F(ServiceTaskTest, CompletionFromAWorkerThreadContinuesOnTheDrainingThread) {
    ServiceTask<int> task;
    std::thread::id ranOn;
    task.ContinueWithOnMainThread([&](const ServiceTask<int>&) { ranOn = std::this_thread::get_id(); });
    // The worker completes a copy of the task, so copies must share one state for the continuation
    // to run. Joining first means ranOn is read without a race.
    std::thread worker([task]() mutable { task.Complete(1); });
    worker.join();
    // A default thread id belongs to no running thread, so it means "not run yet".
    EXPECT_EQ(ranOn, std::thread::id());
    MainThreadQueue::RunPending();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(ServiceTaskTest, DelayedWorkWaitsItsFramesInPostingOrder) {
    std::vector<char> order;
    // Posted first but runs last: a delay of 2 skips two drains and runs in the third. The -5
    // below counts as no delay, so 'b' runs in the first drain, behind 'a'.
    MainThreadQueue::PostAfterFrames(2, [&] { order.push_back('c'); });
    MainThreadQueue::Post([&] { order.push_back('a'); });
    MainThreadQueue::PostAfterFrames(-5, [&] { order.push_back('b'); });
    MainThreadQueue::RunPending();
    EXPECT_EQ(order, (std::vector<char>{'a', 'b'}));
    MainThreadQueue::RunPending();
    EXPECT_EQ(order.size(), 2u);
    MainThreadQueue::RunPending();
    EXPECT_EQ(order, (std::vector<char>{'a', 'b', 'c'}));
    EXPECT_EQ(MainThreadQueue::PendingCount(), 0u);
}

TEST_F(ServiceTaskTest, WorkPostedWhileDrainingWaitsForTheNextFrame) {
    int runs = 0;
    // Each run posts a copy of itself, so a drain that also took new work would never end. One
    // copy is still queued after the last drain and refers to these locals, so it must not run
    // once the test has returned.
    std::function<void()> repost = [&] {
        ++runs;
        MainThreadQueue::Post(repost);
    };
    MainThreadQueue::Post(repost);
    MainThreadQueue::RunPending();
    EXPECT_EQ(runs, 1);
    MainThreadQueue::RunPending();
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace engine
