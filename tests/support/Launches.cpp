#include "tests/support/Launches.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "desktop/host/ChildProcess.h"
#include "tests/support/ChildRuns.h"

namespace support {
namespace {

constexpr char kLaunchVariable[] = "PAWFALL_TEST_LAUNCH";
constexpr char kFolderVariable[] = "PAWFALL_TEST_FOLDER";

std::optional<std::filesystem::path> SharedFolder() {
    if (const char* folder = std::getenv(kFolderVariable)) return folder;
    return std::nullopt;
}

}  // namespace

void RunLaunches(const std::vector<std::function<void()>>& launches) {
    if (const char* launch = std::getenv(kLaunchVariable)) return launches.at(std::stoul(launch))();

    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    const TempFolder folder;
    for (std::size_t i = 0; i < launches.size(); ++i) {
        desktop::ChildProcess launch({"env", WithoutLeakCheck(), kLaunchVariable + ("=" + std::to_string(i)),
                                      kFolderVariable + ("=" + folder.Path().string()),
                                      std::filesystem::read_symlink("/proc/self/exe"), filter});
        const int status = launch.Wait();
        ASSERT_EQ(status, 0) << "launch " << i + 1 << " failed, with " << HowItEnded(status) << "; its log is above";
    }
}

void Remember(const std::string& name, const std::string& value) {
    if (const auto folder = SharedFolder()) WriteFile(*folder / "remembered" / name, value);
}

std::string Recall(const std::string& name) {
    const auto folder = SharedFolder();
    return folder ? ReadFile(*folder / "remembered" / name) : "";
}

DataFolder::DataFolder() {
    const auto shared = SharedFolder();
    path_ = shared ? *shared : fresh_.emplace().Path();
}

}  // namespace support
