// The analytics sink: one parseable JSON line per event in the data dir, names kept byte for byte, listeners
// and the debug log told of each event.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/services/AnalyticsSink.h"
#include "tests/engine/services/TestDataDir.h"

using namespace Engine;

namespace {

// Parses every line on its own, so a blank or half-written line makes the parser throw and fails
// the test. The one test below logs four events into a test data dir, with a listener attached for
// the first three and a log capture running throughout. It then checks the same events from three
// sides: the lines in the file, the copies the listener kept and the captured log.
std::vector<nlohmann::json> ReadLines(const std::string& path) {
    std::istringstream in(JbTest::ReadText(path));
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(AnalyticsSinkTest, EachEventIsOneLineWithTimeNameAndParameters) {
    Log::SetConsole(false);
    JbTest::TestDataDir dir;
    std::vector<AnalyticsEvent> heard;
    // The lambda holds heard by reference, so heard must outlive the registration.
    const int id = AnalyticsSink::AddListener([&](const AnalyticsEvent& e) { heard.push_back(e); });
    LogCapture log;

    AnalyticsSink::LogEvent("Base_Level_Complited 1");
    AnalyticsSink::LogEvent("First_Loaded_Time", {{"Loaded_time", 2.5}});
    AnalyticsSink::LogEvent("Design", {{"Upgrade", std::string("Health")}, {"level", 3.0}});
    AnalyticsSink::RemoveListener(id);
    // Still goes to the file but no longer to the listener, hence four lines below against three
    // events heard.
    AnalyticsSink::LogEvent("after removal");

    const auto lines = ReadLines(dir.File(AnalyticsSink::kFileName));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["name"], "Base_Level_Complited 1")
        << "the space before the number is part of the name";
    EXPECT_TRUE(lines[0]["parameters"].empty());
    EXPECT_EQ(lines[1]["parameters"]["Loaded_time"], 2.5);
    EXPECT_EQ(lines[2]["parameters"]["Upgrade"], "Health");
    EXPECT_EQ(lines[2]["parameters"]["level"], 3.0);
    const std::string time = lines[0]["time"];
    // The clock differs on each run, so only the shape is checked: 24 characters ending in Z.
    EXPECT_EQ(time.size(), std::string("2024-01-01T00:00:00.000Z").size()) << time;
    EXPECT_EQ(time.back(), 'Z');

    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[1].name, "First_Loaded_Time");
    EXPECT_TRUE(log.Contains("Base_Level_Complited 1"));
    EXPECT_EQ(AnalyticsSink::ToLine(heard[0]), JbTest::ReadText(dir.File(AnalyticsSink::kFileName))
                                                   .substr(0, AnalyticsSink::ToLine(heard[0]).size()));
}

}  // namespace
