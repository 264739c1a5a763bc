#pragma once

#include <stdexcept>
#include <string>

namespace assets {

// A fault that names the source it was found in.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& place, const std::string& what) : std::runtime_error(place + ": " + what) {}
};

// Runs `work`, and blames `place` for any failure that has no place yet.
template <typename Work>
auto Blaming(const std::string& place, Work&& work) {
    try {
        return work();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        throw SourceError(place, error.what());
    }
}

}  // namespace assets
