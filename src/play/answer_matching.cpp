/*
 * Judges a typed answer by bringing it and each accepted answer to the same compared form and
 * testing the two for equality. AcceptedAnswers splits the answer line into its alternatives, and
 * both TypedAnswerMatches and CanBeTyped are true as soon as one of them passes. The folder's
 * settings take effect through ComparedAnswer, so what can be typed and what is judged right
 * follow the same rules.
 */
#include "play/answer_matching.h"

#include <algorithm>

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
        // A run of spaces is only remembered until another character follows, so spaces at the end
        // are never written, and the check for empty drops those at the start: "  a  b " becomes
        // "a b".
        if (spaceBefore && !evened.empty()) evened += ' ';
        spaceBefore = false;
        // Going byte by byte is enough in UTF-8, as no byte inside a character can be mistaken for
        // the start of a space.
        evened += text.front();
        text.remove_prefix(1);
    }
    return evened;
}

bool AnySetting(const PracticeSettings& practice) {
    return practice.lenientAnswers || practice.ignoreCase || practice.kana;
}

bool IsAcceptedAnswer(const std::string& typed, std::string_view answer,
                      const PracticeSettings& practice) {
    // Without these settings ComparedAnswer changes nothing, so comparing directly gives the same
    // result without the copies.
    if (!AnySetting(practice)) return typed == answer;
    return ComparedAnswer(typed, practice) == ComparedAnswer(answer, practice);
}

bool CanAnswerBeTyped(std::string_view answer, const PracticeSettings& practice) {
    if (FitsTheAnswerBox(answer)) return true;
    const std::string compared = ComparedAnswer(answer, practice);
    return FitsTheAnswerBox(compared) && IsAcceptedAnswer(compared, answer, practice);
}

}  // namespace

std::string ComparedAnswer(std::string_view text, const PracticeSettings& practice) {
    std::string compared(text);
    if (practice.lenientAnswers) compared = EvenedSpaces(NfkcForm(compared));
    if (practice.kana) compared = HiraganaForm(compared);
    if (practice.ignoreCase) compared = CaseFolded(compared);
    return compared;
}

// The views point into the text of answerLine, which must outlive them.
std::vector<std::string_view> AcceptedAnswers(std::string_view answerLine,
                                              const PracticeSettings& practice) {
    if (!practice.alternatives) return {answerLine};
    std::vector<std::string_view> answers;
    for (std::size_t start = 0; start <= answerLine.size();) {
        // With no bar left, find gives npos and min makes it the line's end. For "a|b", the bar at
        // 1 gives "a" and start 2; then the end at 3 gives "b" and start 4, which ends the loop.
        const std::size_t bar = std::min(answerLine.find('|', start), answerLine.size());
        const std::string_view part = answerLine.substr(start, bar - start);
        if (!ComparedAnswer(part, practice).empty()) answers.push_back(part);
        start = bar + 1;
    }
    if (answers.empty()) answers.push_back(answerLine);
    return answers;
}

bool TypedAnswerMatches(const std::string& typed, const std::string& answerLine,
                        const PracticeSettings& practice) {
    const std::vector<std::string_view> answers = AcceptedAnswers(answerLine, practice);
    return std::any_of(answers.begin(), answers.end(), [&](std::string_view answer) {
        return IsAcceptedAnswer(typed, answer, practice);
    });
}

bool CanBeTyped(std::string_view answerLine, const PracticeSettings& practice) {
    const std::vector<std::string_view> answers = AcceptedAnswers(answerLine, practice);
    return std::any_of(answers.begin(), answers.end(),
                       [&](std::string_view answer) { return CanAnswerBeTyped(answer, practice); });
}
