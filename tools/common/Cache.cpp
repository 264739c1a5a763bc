#include "tools/common/Cache.h"

#include <glib.h>

#include <chrono>
#include <fstream>
#include <optional>

#include "tools/common/Error.h"
#include "tools/common/Text.h"

namespace assets {
namespace {

namespace fs = std::filesystem;
using Clock = fs::file_time_type::clock;

constexpr std::chrono::days kLifetime{7};

// An entry is, for each file, a line with its name, a line with its size and its content; then an empty line.
std::string Pack(const Files& files) {
    std::string entry;
    for (const auto& [name, content] : files) {
        entry += name + '\n' + std::to_string(content.size()) + '\n';
        entry += content;
    }
    return entry + '\n';
}

std::optional<Files> Unpack(const Path& path) {
    std::ifstream entry(path, std::ios::binary);
    Files files;
    for (std::string name; std::getline(entry, name);) {
        if (name.empty()) return files;
        std::size_t size = 0;
        if (!(entry >> size).ignore() || size > fs::file_size(path)) break;
        files[name].resize(size);
        entry.read(files[name].data(), static_cast<std::streamsize>(size));
    }
    return std::nullopt;
}

}  // namespace

Cache::Cache(Path folder) : folder_(std::move(folder)), programDigest_(Md5(ReadFile("/proc/self/exe"))) {}

Path Cache::DefaultFolder() {
    return Path(g_get_user_cache_dir()) / "pawfall-assets";
}

Files Cache::Get(const std::string& recipe, const std::function<Files()>& make) const {
    const Path path = folder_ / Md5(programDigest_ + recipe);
    // Both teams' machines ask for the same things at the same moment; the second waits for the first.
    const std::lock_guard lock(MutexOf(path));
    if (auto kept = Unpack(path)) {
        std::error_code ignored;
        fs::last_write_time(path, Clock::now(), ignored);
        return std::move(*kept);
    }
    Files files = make();
    try {
        WriteFile(path, Pack(files));
    } catch (const std::runtime_error&) {
        // The next run makes it again.
    }
    return files;
}

std::mutex& Cache::MutexOf(const Path& entry) const {
    const std::lock_guard lock(mutex_);
    return entryMutexes_[entry];
}

void Cache::Prune() const {
    constexpr std::size_t kDigestLength = 32;
    for (const Path& path : ListFolder(folder_)) {
        const std::string name = path.filename();
        if (name.size() != kDigestLength || name.find_first_not_of("0123456789abcdef") != std::string::npos) continue;
        std::error_code error;
        const auto used = fs::last_write_time(path, error);
        if (!error && used < Clock::now() - kLifetime) fs::remove(path, error);
    }
}

}  // namespace assets
