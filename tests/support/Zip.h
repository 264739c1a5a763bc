#pragma once

#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace support {

struct ZipEntry {
    std::string name;
    std::string content;
    bool stored = false;    // kept as it is rather than deflated
    bool squeezed = false;  // deflated as hard as it goes, however large
};
using ZipEntries = std::vector<ZipEntry>;

// Names are stored as they are, however odd. Returns the path.
std::string WriteZip(const std::string& path, const ZipEntries& entries);
// The bytes of such an archive.
std::string ZipBytes(const ZipEntries& entries);
ZipEntries ReadZip(const std::string& path);

// A TrueType font for a test package.
inline constexpr char kInstalledFont[] = "/usr/share/fonts/opentype/roboto/slab/RobotoSlab-Bold.otf";

// An application package with these files under "assets/", which the engine reads from now on.
class TestPackage {
public:
    explicit TestPackage(ZipEntries assets);

    std::string Path() const { return folder_ / "package.zip"; }

private:
    TempFolder folder_;
};

}  // namespace support
