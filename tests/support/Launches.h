#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace support {

// Runs each function in a new process, one after the other, on the same data folder: a real restart. Make it the whole
// body of a test, and make the JavaSide or the Player inside each function.
//
//     RunLaunches({[] { JavaSide java; Save(); }, [] { JavaSide java; ExpectSaved(); }});
void RunLaunches(const std::vector<std::function<void()>>& launches);
// As RunLaunches, for as many launches as they ask for: each gets its number, from 0, and the next follows while the
// one before called AskForAnotherLaunch.
void RunLaunchesWhileAsked(const std::function<void(int)>& launch);
void AskForAnotherLaunch();

// Carries a value from one launch to the later ones. Empty when there is none.
void Remember(const std::string& name, const std::string& value);
std::string Recall(const std::string& name);

// The folder that the launches share, or else a fresh one.
class DataFolder {
public:
    DataFolder();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::optional<TempFolder> fresh_;
    std::filesystem::path path_;
};

}  // namespace support
