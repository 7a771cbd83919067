/*
 * Writes run reports into string streams, parses them back as JSON and compares the parsed members
 * with what went in. The tests share one sample summary and vary the metrics passed beside it. The
 * report goes to one stream and complaints to a second, so a test can tell a complete report from
 * one that dropped a metric. Where metrics are expected to follow, ReservedReportFields gives the
 * index at which they begin.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "app/MiniJson.h"
#include "app/RunReport.h"
#include "platform/Metrics.h"

namespace zorvane {
namespace {

using testing::JsonValue;
using testing::ParseJson;

// The fractions here (0.25, 0.375, 4.5 and so on) are exact in binary, so their shortest decimal
// text is known and the report can be compared as text.
RunSummary SampleSummary() {
  RunSummary s;
  s.frames = 300;
  s.gameSeconds = 4.5;
  s.wallSeconds = 0.25;
  s.frameCpuUsMean = 12.5;
  s.frameCpuUsP99 = 40.0;
  s.frameIntervalUsMedian = 16666.5;
  s.frameIntervalUsP99 = 17250;
  s.firstFrameMs = 48.25;
  s.cpuCoresPerSecond = 0.375;
  s.heapAllocationsAfterWarmup = 3;
  s.peakRssKb = 20480;
  s.scene = 2;
  // The largest unsigned 64-bit value. A writer that passed it through a double would print a
  // number ending in 616, and the text comparison would fail.
  s.seed = 18446744073709551615ULL;
  s.renderer = "cpu";
  return s;
}

TEST(RunReport, HoldsEveryFieldAsNumbersButTheRendererAsText) {
  std::ostringstream out;
  std::ostringstream diagnostics;
  WriteRunReport(SampleSummary(), Metrics(), out, diagnostics);
  const auto doc = ParseJson(out.str());
  ASSERT_TRUE(doc) << out.str();
  ASSERT_EQ(doc->kind, JsonValue::Kind::kObject);
  // The expected text is the shortest form: 40.0 is written as 40, with no trailing zero.
  const std::vector<std::pair<std::string, std::string>> expected = {{"frames", "300"},
                                                                     {"game_seconds", "4.5"},
                                                                     {"wall_seconds", "0.25"},
                                                                     {"frame_cpu_us_mean", "12.5"},
                                                                     {"frame_cpu_us_p99", "40"},
                                                                     {"frame_interval_us_median", "16666.5"},
                                                                     {"frame_interval_us_p99", "17250"},
                                                                     {"first_frame_ms", "48.25"},
                                                                     {"cpu_cores_per_second", "0.375"},
                                                                     {"heap_allocations_after_warmup", "3"},
                                                                     {"peak_rss_kb", "20480"},
                                                                     {"scene", "2"},
                                                                     {"seed", "18446744073709551615"}};
  // Fields are looked up by key, so this loop checks values and kinds but not the order in which
  // they are written.
  for (const auto& [key, text] : expected) {
    const JsonValue* field = doc->Find(key);
    ASSERT_NE(field, nullptr) << key;
    EXPECT_EQ(field->kind, JsonValue::Kind::kNumber) << key;
    EXPECT_EQ(field->numberText, text) << key;
  }
  const JsonValue* renderer = doc->Find("renderer");
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->kind, JsonValue::Kind::kString);
  EXPECT_EQ(renderer->text, "cpu");
  // With no metrics the report holds as many members as there are reserved names. A field added to
  // the writer alone, or to the list alone, fails here.
  EXPECT_EQ(doc->members.size(), ReservedReportFields().size());
  EXPECT_TRUE(diagnostics.str().empty());
}

TEST(RunReport, GameMetricsFollowInRegistrationOrder) {
  Metrics metrics;
  metrics.Get("runs_started").Add(2);
  metrics.Get("deaths").Add(1);
  // The quotes and the newline must be escaped in the output, or the document no longer parses;
  // parsing has to give back the same name.
  metrics.Get("odd \"name\"\n").Set(-7);
  std::ostringstream out;
  std::ostringstream diagnostics;
  WriteRunReport(SampleSummary(), metrics, out, diagnostics);
  const auto doc = ParseJson(out.str());
  ASSERT_TRUE(doc) << out.str();
  const std::size_t own = ReservedReportFields().size();
  ASSERT_EQ(doc->members.size(), own + 3);
  // These names are not in alphabetical order, so a writer that sorted its metrics would put
  // deaths first and fail.
  EXPECT_EQ(doc->members[own].first, "runs_started");
  EXPECT_EQ(doc->members[own].second.number, 2.0);
  EXPECT_EQ(doc->members[own + 1].first, "deaths");
  EXPECT_EQ(doc->members[own + 2].first, "odd \"name\"\n");
  EXPECT_EQ(doc->members[own + 2].second.number, -7.0);
}

TEST(RunReport, AListMetricIsAListOfNumbersAndAnEmptyOneAnEmptyList) {
  Metrics metrics;
  const std::int64_t durations[] = {15, 10, 60};
  metrics.Get("powerup_durations").SetList(durations);
  // Setting an empty list still makes the metric a list, so it is expected as an empty array
  // rather than as a number.
  metrics.Get("none").SetList({});
  // Registered last, to show that the member after an empty list is still written properly.
  metrics.Get("after").Set(4);
  std::ostringstream out;
  std::ostringstream diagnostics;
  WriteRunReport(SampleSummary(), metrics, out, diagnostics);
  const auto doc = ParseJson(out.str());
  ASSERT_TRUE(doc) << out.str();
  const JsonValue* list = doc->Find("powerup_durations");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->kind, JsonValue::Kind::kArray);
  ASSERT_EQ(list->items.size(), 3u);
  EXPECT_EQ(list->items[0].number, 15.0);
  EXPECT_EQ(list->items[2].number, 60.0);
  EXPECT_EQ(doc->Find("none")->kind, JsonValue::Kind::kArray);
  EXPECT_TRUE(doc->Find("none")->items.empty());
  EXPECT_EQ(doc->Find("after")->number, 4.0);
}

TEST(RunReport, AMetricNamedLikeAReportFieldIsLeftOutAndSaidSo) {
  Metrics metrics;
  // Takes the name of a field the summary fills with 300, but with the value 1, so the value in
  // the report shows which of the two was written.
  metrics.Get("frames").Set(1);
  metrics.Get("deaths").Set(4);
  std::ostringstream out;
  std::ostringstream diagnostics;
  WriteRunReport(SampleSummary(), metrics, out, diagnostics);
  const auto doc = ParseJson(out.str());  // rejects duplicate keys
  ASSERT_TRUE(doc) << out.str();
  EXPECT_EQ(doc->Find("frames")->numberText, "300");
  EXPECT_EQ(doc->Find("deaths")->number, 4.0);
  // The dropped metric is named in quotes on the diagnostics stream, while the report itself stays
  // valid JSON.
  EXPECT_NE(diagnostics.str().find("'frames'"), std::string::npos);
}

}  // namespace
}  // namespace zorvane
