// Unpacking an archive, which may be truncated, corrupt or name paths that climb out of its folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "TSYEngine/Files/ZipArchive.h"
#include "engine/core/Ref.h"
#include "fuzz/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;

// Everything that unpacking wrote must lie inside the target folder.
void CheckNothingEscaped(const fs::path& archive, const fs::path& target) {
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(fuzz::ScratchFolder(), error)) {
        const fs::path path = entry.path();
        if (path == archive || path == target) continue;
        const auto relative = path.lexically_relative(target);
        if (relative.empty() || *relative.begin() == "..") fuzz::Finding("an entry was written outside its folder");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    fuzz::Reset();
    const fs::path archive = fuzz::WriteInput("archive.zip", fuzz::AsText(data, size));
    const fs::path target = fuzz::ScratchFolder() / "machine";
    fs::create_directories(target);

    auto zip = engine::MakeRef<tessaly::ZipArchive>();
    if (zip->UnzipOpenFile(archive.string())) {
        zip->UnzipFileTo(target.string() + "/", true);
        zip->UnzipCloseFile();
    }
    CheckNothingEscaped(archive, target);
    return 0;
}
