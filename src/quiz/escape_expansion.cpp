#include "quiz/escape_expansion.h"

#include <utility>

namespace {

// Replaces every occurrence of `from`, left to right, without looking again at what it put in.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t found = text.find(from); found != std::string_view::npos;
         found = text.find(from, start)) {
        result.append(text.substr(start, found - start));
        result.append(to);
        start = found + from.size();
    }
    result.append(text.substr(start));
    return result;
}

std::string MarkerThen(std::string_view what) {
    return std::string(EscapeMarker) + std::string(what);
}

}  // namespace

// The steps run in a fixed order and each works on the whole text. Every backslash first becomes
// the marker, so a doubled one can be taken out as a literal backslash before the single-letter
// escapes are looked for; "\\n" thus shows a backslash and n, and "\\\n" a backslash and a break.
ExpandedText ExpandEscapes(std::string_view questionText) {
    const std::string marker(EscapeMarker);
    std::string t = ReplaceAll(questionText, "\\", marker);
    t = ReplaceAll(t, MarkerThen(marker), "\\");
    t = ReplaceAll(t, MarkerThen("n"), "\r\n");
    t = ReplaceAll(t, MarkerThen("["), "[");
    const bool beep = t.find(MarkerThen("a")) != std::string::npos;
    t = ReplaceAll(t, MarkerThen("a"), "");
    t = ReplaceAll(t, marker, "\\");
    return {std::move(t), beep};
}
