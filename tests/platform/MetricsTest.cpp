/*
 * Checks the registry of named counters: Get registers a name at zero on first use and returns the
 * same metric from then on, while Find only looks and gives null for an unknown name. The tests
 * also cover what lets callers keep and bump a metric freely: a stable address and no allocation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AllocationCounter.h"
#include "platform/Metrics.h"
#include "platform/Runtime.h"

namespace zorvane {
namespace {

TEST(Metrics, ANameIsRegisteredOnceAtZero) {
  Metrics metrics;
  Metric& deaths = metrics.Get("deaths");
  EXPECT_EQ(deaths.Value(), 0);
  deaths.Add();
  deaths.Add(4);
  EXPECT_EQ(&metrics.Get("deaths"), &deaths);
  EXPECT_EQ(metrics.Get("deaths").Value(), 5);
  metrics.Get("high_score").Set(812);
  // Set overwrites even with a lower value; the metric doesn't keep a maximum by itself.
  metrics.Get("high_score").Set(640);
  EXPECT_EQ(metrics.Find("high_score")->Value(), 640);
  EXPECT_EQ(metrics.Find("never_registered"), nullptr);
  // Still two, so the failed Find above registered nothing.
  EXPECT_EQ(metrics.Count(), 2u);
}

TEST(Metrics, ReferencesSurviveLaterRegistrations) {
  Metrics metrics;
  Metric& first = metrics.Get("first");
  first.Add(3);
  // Enough new names to make the storage grow. If metrics moved when it did, `first` would dangle.
  for (int i = 0; i < 1000; ++i) metrics.Get("m" + std::to_string(i));
  first.Add();
  EXPECT_EQ(metrics.Find("first"), &first);
  EXPECT_EQ(first.Value(), 4);
}

TEST(Metrics, BumpingAndFindingDoNotAllocate) {
  Metrics metrics;
  Metric& coins = metrics.Get("coins_collected");
  // Registered before the count is read, because only later lookups are expected to be free of
  // allocations.
  metrics.Get("deaths");
  const std::uint64_t before = AllocationCount();
  for (int i = 0; i < 100; ++i) {
    coins.Add();
    metrics.Get("deaths").Add();
  }
  EXPECT_NE(metrics.Find("coins_collected"), nullptr);
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_EQ(coins.Value(), 100);
}

TEST(Metrics, VisitsInRegistrationOrder) {
  Metrics metrics;
  metrics.Get("runs_started").Add(2);
  metrics.Get("deaths").Add(1);
  metrics.Get("coins_collected").Add(30);
  std::vector<std::string> seen;
  metrics.ForEach([&](const Metric& m) { seen.push_back(m.Name() + "=" + std::to_string(m.Value())); });
  // Sorted by name, coins_collected would come first, so this order can only be that of
  // registration.
  EXPECT_EQ(seen, (std::vector<std::string>{"runs_started=2", "deaths=1", "coins_collected=30"}));
}

TEST(Metrics, EachRuntimeHasItsOwnRegistry) {
  Runtime a;
  Runtime b;
  a.GetMetrics().Get("deaths").Add();
  EXPECT_EQ(b.GetMetrics().Find("deaths"), nullptr);
}

}  // namespace
}  // namespace zorvane
