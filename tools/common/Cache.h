#pragma once

#include <functional>
#include <mutex>

#include "tools/common/Files.h"

namespace assets {

// Keeps finished work on disk under the digest of what it was made from and of the program that made it. Any number
// of threads and builds may share a folder; one that cannot be written only costs time.
class Cache {
public:
    explicit Cache(Path folder);
    static Path DefaultFolder();

    // What `make` gave for this recipe, which must hold everything that the result depends on.
    Files Get(const std::string& recipe, const std::function<Files()>& make) const;

    // Forgets what has not been used for a week.
    void Prune() const;

private:
    std::mutex& MutexOf(const Path& entry) const;

    Path folder_;
    std::string programDigest_;
    mutable std::mutex mutex_;
    mutable std::map<Path, std::mutex> entryMutexes_;
};

}  // namespace assets
