/*
 * Lets one test span several processes. The parent starts its own executable again, filtered to
 * the current test, and environment variables tell the child its launch number and the shared
 * folder. The child enters the same test body, finds the number and runs just that launch.
 * Remembered values and the request for another launch travel as files in the folder.
 */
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
constexpr char kAnotherLaunch[] = "another-launch";

std::optional<std::filesystem::path> SharedFolder() {
    if (const char* folder = std::getenv(kFolderVariable)) return folder;
    return std::nullopt;
}

// Each launch runs this test alone, in a process of its own, until the next is not wanted. False when one failed.
bool RunEachLaunch(const std::function<bool(std::size_t)>& wanted) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    const TempFolder folder;
    const std::filesystem::path another = folder.Path() / "remembered" / kAnotherLaunch;
    // Removing the file uses up the request. If launch 0 asks, the removal succeeds and launch 1
    // runs; if that one does not ask, there is nothing to remove and the loop ends.
    for (std::size_t i = 0; wanted(i) || std::filesystem::remove(another); ++i) {
        // The variables are set through env for the child alone, so the parent never takes itself
        // for a launch.
        desktop::ChildProcess launch({"env", WithoutLeakCheck(), kLaunchVariable + ("=" + std::to_string(i)),
                                      kFolderVariable + ("=" + folder.Path().string()),
                                      std::filesystem::read_symlink("/proc/self/exe"), filter});
        const int status = launch.Wait();
        if (status != 0) {
            ADD_FAILURE() << "launch " << i + 1 << " failed, with " << HowItEnded(status) << "; its log is above";
            return false;
        }
    }
    return true;
}

}  // namespace

void RunLaunches(const std::vector<std::function<void()>>& launches) {
    // A child returns here, or it would start children of its own.
    if (const char* launch = std::getenv(kLaunchVariable)) return launches.at(std::stoul(launch))();
    RunEachLaunch([&](std::size_t i) { return i < launches.size(); });
}

void RunLaunchesWhileAsked(const std::function<void(int)>& launch) {
    if (const char* number = std::getenv(kLaunchVariable)) return launch(std::stoi(number));
    RunEachLaunch([](std::size_t i) { return i == 0; });
}

void AskForAnotherLaunch() {
    Remember(kAnotherLaunch, "yes");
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
    // A launch leaves fresh_ empty, as the shared folder belongs to the parent and must outlast
    // this process.
    path_ = shared ? *shared : fresh_.emplace().Path();
}

}  // namespace support
