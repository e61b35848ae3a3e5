/*
 * Interprets the short text fields of a quiz: end markers, the number a head begins with, and
 * points. Heads are read leniently, since one helper measures the leading number and both head
 * functions rely on that length, so they cannot disagree about where it stops. Points are read
 * strictly, and a field that does not fit gives an empty result, not a zero. No state is kept
 * between calls.
 */
#include "quiz/quiz_format.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "quiz/ascii_case.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// How many bytes of the head its number takes; 0 when it does not begin with one.
std::size_t HeadNumberLength(std::string_view head) {
    std::size_t end = 0;
    if (end < head.size() && (head[end] == '+' || head[end] == '-')) ++end;
    const std::size_t digitsStart = end;
    while (end < head.size() && IsDigit(head[end])) ++end;
    bool anyDigit = end > digitsStart;
    if (end < head.size() && head[end] == '.') {
        const std::size_t fractionStart = end + 1;
        std::size_t fractionEnd = fractionStart;
        while (fractionEnd < head.size() && IsDigit(head[fractionEnd])) ++fractionEnd;
        // A point counts only with a digit after it: "5." has length 1, so it is not a plain
        // number, while ".5" has length 2.
        if (fractionEnd > fractionStart) {
            anyDigit = true;
            end = fractionEnd;
        }
    }
    return anyDigit ? end : 0;
}

}  // namespace

bool IsEndMarker(std::string_view head) {
    const std::string lowered = LoweredAscii(head);
    for (std::string_view marker : kEndMarkers) {
        if (lowered == marker) return true;
    }
    return false;
}

bool IsPlainHeadNumber(std::string_view head) {
    return !head.empty() && HeadNumberLength(head) == head.size();
}

double HeadNumber(std::string_view head) {
    const std::size_t end = HeadNumberLength(head);
    if (end == 0) return 0.0;

    // Cutting the text first keeps strtod from reading on into an exponent or a hexadecimal form.
    const std::string number(head.substr(0, end));
    const double value = std::strtod(number.c_str(), nullptr);  // inf for absurd lengths
    // nearbyint rounds halves to even in the default rounding mode, which the program never
    // changes.
    return std::nearbyint(value);
}

std::optional<std::int16_t> ParsePoints(std::string_view field) {
    std::size_t pos = 0;
    while (pos < field.size() && (field[pos] == ' ' || field[pos] == '\t')) ++pos;
    std::size_t end = field.size();
    while (end > pos && (field[end - 1] == ' ' || field[end - 1] == '\t')) --end;
    std::string_view text = field.substr(pos, end - pos);

    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::size_t digits = 0;
    while (digits < text.size() && IsDigit(text[digits])) ++digits;
    if (digits == 0) return std::nullopt;
    std::string_view rest = text.substr(digits);
    // Only zeros may follow the point, so "10." and "10.00" give 10 but "10.5" is refused.
    if (!rest.empty()) {
        if (rest.front() != '.') return std::nullopt;
        for (char c : rest.substr(1)) {
            if (c != '0') return std::nullopt;
        }
    }

    std::string_view magnitude = text.substr(0, digits);
    while (magnitude.size() > 1 && magnitude.front() == '0') magnitude.remove_prefix(1);
    // With leading zeros gone, five digits are enough for 32767, and the bound keeps stol from
    // throwing on long input.
    if (magnitude.size() > 5) return std::nullopt;
    long value = std::stol(std::string(magnitude));
    // The sign is applied before the range check so that "-32768" passes while "32768" is refused.
    if (negative) value = -value;
    if (value < INT16_MIN || value > INT16_MAX) return std::nullopt;
    return static_cast<std::int16_t>(value);
}
