#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The end markers, tested in this order. Letters A to Z compare without regard to case.
inline constexpr std::string_view kEndMarkers[] = {
    "[fine]", "[end]", "[終]", "[end of data]", "[eod]", "[end of quiz]", "[eoq]",
};

bool IsEndMarker(std::string_view head);

// The decimal number a head begins with (optional sign, digits, optional fraction), rounded to the
// nearest whole number with halves to the even neighbour; 0 when the head does not begin with one.
// Only plain decimals count: "1e3" is 1, "&H10" is 0 and "1 0" is 1.
double HeadNumber(std::string_view head);

// True when the head is nothing but the number HeadNumber reads ("2", "+1", "2.5"); false for a
// head with anything beside it ("1 10", "問題1") or without one.
bool IsPlainHeadNumber(std::string_view head);

// A points field: a whole number in the 16-bit range, optionally signed, surrounded by nothing
// but blanks ("10.0" is accepted as 10). Empty when the field is anything else.
std::optional<std::int16_t> ParsePoints(std::string_view field);
