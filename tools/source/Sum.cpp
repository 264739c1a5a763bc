/*
 * Works out a sum while reading it, without building a tree. Each level of Parser calls the next
 * tighter one, from Comparison through Terms and Factors to Operand, which comes back to
 * Comparison for brackets and arguments. All of them eat from the front of rest_, so the order of
 * the Take calls decides how the text is read. Names are looked up in the scope, and whatever
 * cannot be read ends in an exception.
 */
#include "tools/source/Sum.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <span>
#include <stdexcept>

#include "tools/common/Text.h"

namespace assets {
namespace {

using Numbers = std::span<const double>;

constexpr double kDegree = std::numbers::pi / 180;

// The value at `x`, from 0 to 1, between keys that are spread evenly.
double Interpolate(double x, Numbers keys, bool eased) {
    // Needs at least two keys, or the subtraction below wraps round. For keys 0, 10, 40 and x =
    // 0.75 the position is 1.5, halfway from 10 to 40, which gives 25.
    const double position = std::clamp(x, 0.0, 1.0) * static_cast<double>(keys.size() - 1);
    // At x = 1 the position is the last key, which has no successor. The limit keeps the last
    // pair, with part = 1.
    const auto index = std::min(static_cast<std::size_t>(position), keys.size() - 2);
    const double part = position - static_cast<double>(index);
    return std::lerp(keys[index], keys[index + 1], eased ? part * part * (3 - 2 * part) : part);
}

double FixedRandom(double seed) {
    // The same seed gives the same number on each run. Seeds are told apart by thousandths, so 1
    // and 1.0001 give the same number.
    std::mt19937 generator(static_cast<std::uint32_t>(std::llround(seed * 1000)));
    // Dividing by 2 to the power 32 keeps the result below 1.
    return static_cast<double>(generator()) / 4294967296.0;
}

// Recursive descent, one method to a level of precedence.
class Parser {
public:
    Parser(const std::string& sum, const Scope& scope) : sum_(sum), rest_(sum), scope_(scope) {}

    double Whole() {
        const double value = Comparison();
        SkipBlanks();
        // Leftover text is an error, as in "1 < 2 < 3", where Comparison stops after the first
        // pair.
        if (!rest_.empty()) Fail();
        return value;
    }

private:
    double Comparison() {
        const double left = Terms();
        // The longer symbols come first, since "<" would also match the start of "<=" and leave
        // the "=" behind.
        if (Take("<=")) return left <= Terms();
        if (Take(">=")) return left >= Terms();
        if (Take("==")) return left == Terms();
        if (Take("!=")) return left != Terms();
        if (Take("<")) return left < Terms();
        if (Take(">")) return left > Terms();
        return left;
    }

    double Terms() {
        // Working from left to right makes 10 - 4 - 3 come to 3.
        for (double value = Factors();;) {
            if (Take("+")) {
                value += Factors();
            } else if (Take("-")) {
                value -= Factors();
            } else {
                return value;
            }
        }
    }

    double Factors() {
        for (double value = Operand();;) {
            if (Take("*")) {
                value *= Operand();
            } else if (Take("/")) {
                value /= Operand();
            } else if (Take("%")) {
                // The result has the sign of the left side: -1 % 3 is -1.
                value = std::fmod(value, Operand());
            } else {
                return value;
            }
        }
    }

    double Operand() {
        if (Take("-")) return -Operand();
        // Brackets are read as an argument list, of which the last value counts.
        if (Take("(")) return Arguments().back();
        const std::string_view word = Word();
        if (std::isdigit(static_cast<unsigned char>(word.front())) || word.front() == '.') return ToNumber(word);
        return Take("(") ? Call(word, Arguments()) : ToNumber(scope_.Get(word));
    }

    std::vector<double> Arguments() {
        std::vector<double> values{Comparison()};
        while (Take(",")) values.push_back(Comparison());
        // Call uses the first value as the position of lerp and the seed of rand. Both are
        // converted to integers, which is undefined for NaN.
        if (!Take(")") || std::isnan(values.front())) Fail();
        return values;
    }

    double Call(std::string_view name, Numbers x) const {
        if (name == "min") return *std::min_element(x.begin(), x.end());
        if (name == "max") return *std::max_element(x.begin(), x.end());
        // The arguments are the keys, and the variable t says how far along them to be.
        if (name == "key" && x.size() >= 2) return Interpolate(ToNumber(scope_.Get("t")), x, true);
        if (name == "lerp" && x.size() >= 3) return Interpolate(x[0], x.subspan(1), false);
        // If the limits cross, the upper one wins: clamp(5, 8, 3) is 3. std::clamp would be
        // undefined there.
        if (name == "clamp" && x.size() == 3) return std::min(std::max(x[0], x[1]), x[2]);
        if (name == "pow" && x.size() == 2) return std::pow(x[0], x[1]);
        // The functions below take one argument. A known name with the wrong number of arguments
        // also ends in Fail.
        if (x.size() != 1) Fail();
        if (name == "sin") return std::sin(x[0] * kDegree);
        if (name == "cos") return std::cos(x[0] * kDegree);
        if (name == "abs") return std::abs(x[0]);
        if (name == "floor") return std::floor(x[0]);
        if (name == "sqrt") return std::sqrt(x[0]);
        if (name == "rand") return FixedRandom(x[0]);
        Fail();
    }

    std::string_view Word() {
        const auto inWord = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
        // Blanks are not skipped here. Operand's failed Take calls have already done that.
        const std::string_view word(rest_.begin(), std::find_if_not(rest_.begin(), rest_.end(), inWord));
        if (word.empty()) Fail();
        rest_.remove_prefix(word.size());
        return word;
    }

    bool Take(std::string_view symbol) {
        SkipBlanks();
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(symbol.size());
        return true;
    }

    // When only blanks are left the search gives npos, and the minimum turns that into the whole
    // rest.
    void SkipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size())); }
    [[noreturn]] void Fail() const { throw std::runtime_error("cannot work out {" + sum_ + '}'); }

    const std::string& sum_;
    std::string_view rest_;
    const Scope& scope_;
};

}  // namespace

double EvaluateSum(const std::string& sum, const Scope& scope) {
    return Parser(sum, scope).Whole();
}

}  // namespace assets
