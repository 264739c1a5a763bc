#pragma once

#include <filesystem>

namespace desktop {

// The folder of libpawfall.so, where the build also leaves the Java classes and the application package.
std::filesystem::path InstallFolder();

inline std::filesystem::path InstalledPackage() {
    return InstallFolder() / "pawfall.zip";
}

}  // namespace desktop
