#include "play/answer_matching.h"

#include "quiz/answer_box.h"
#include "quiz/unicode_forms.h"

namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";

// The length of the space at the start of `text`: 1 for ASCII, 3 for U+3000, 0 for none.
std::size_t SpaceAt(std::string_view text) {
    if (!text.empty() && text.front() == ' ') return 1;
    if (text.substr(0, kIdeographicSpace.size()) == kIdeographicSpace) {
        return kIdeographicSpace.size();
    }
    return 0;
}

// Spaces at the ends dropped and each run inside made one ASCII space. NFKC has already made
// U+3000 a space; it is looked for all the same, so that the rule holds whatever the system did.
std::string EvenedSpaces(std::string_view text) {
    std::string evened;
    bool spaceBefore = false;
    while (!text.empty()) {
        const std::size_t space = SpaceAt(text);
        if (space > 0) {
            spaceBefore = true;
            text.remove_prefix(space);
            continue;
        }
        if (spaceBefore && !evened.empty()) evened += ' ';
        spaceBefore = false;
        evened += text.front();
        text.remove_prefix(1);
    }
    return evened;
}

}  // namespace

std::string ComparedAnswer(std::string_view text, const PracticeSettings& practice) {
    std::string compared(text);
    if (practice.lenientAnswers) compared = EvenedSpaces(NfkcForm(compared));
    if (practice.ignoreCase) compared = CaseFolded(compared);
    return compared;
}

bool TypedAnswerMatches(const std::string& typed, const std::string& answerLine,
                        const PracticeSettings& practice) {
    if (!practice.lenientAnswers && !practice.ignoreCase) return typed == answerLine;
    return ComparedAnswer(typed, practice) == ComparedAnswer(answerLine, practice);
}

bool CanBeTyped(std::string_view answerLine, const PracticeSettings& practice) {
    if (FitsTheAnswerBox(answerLine)) return true;
    const std::string compared = ComparedAnswer(answerLine, practice);
    return FitsTheAnswerBox(compared) &&
           TypedAnswerMatches(compared, std::string(answerLine), practice);
}
