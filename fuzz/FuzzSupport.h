#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// What the targets share: a quiet log, a scratch folder of their own, and the input as text or as a file.
namespace fuzz {

// Silences the library's log, once.
void Quiet();

// A folder for this process, emptied by Reset.
const std::filesystem::path& ScratchFolder();
void Reset();

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Writes the input to a file of the scratch folder and returns its path.
std::string WriteInput(std::string_view name, std::string_view content);

// Ends the run as a finding: libFuzzer saves the input that led here.
[[noreturn]] void Finding(const char* what);

}  // namespace fuzz
