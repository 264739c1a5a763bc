#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "TSYEngine/JSON/JsonValue.h"

namespace TSYJson {

// The recursive-descent reader behind Root. It is lenient: whatever follows the top value is ignored, a string may be
// left open, and any character opens a member's name.
class Parser {
public:
    // Reads up to the first NUL byte. Throws JsonError.
    static std::unique_ptr<Value> Parse(std::string_view text);

private:
    explicit Parser(std::string_view text) : rest_(text) {}

    std::unique_ptr<Value> ReadValue(int depth);
    std::unique_ptr<Value> ReadArray(int depth);
    std::unique_ptr<Value> ReadObject(int depth);
    std::string ReadString();
    void ReadEscape(std::string& text);
    char32_t ReadCodePoint();
    char32_t ReadCodeUnit();
    double ReadNumber();
    int ReadDigits(double& number);

    // Both give NUL at the end of the text.
    char Peek() const { return rest_.empty() ? '\0' : rest_.front(); }
    char Next();
    bool Take(std::string_view word);
    bool TakeAfterSpace(std::string_view word);
    void SkipSpace();

    std::string_view rest_;
};

}  // namespace TSYJson
