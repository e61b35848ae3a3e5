/*
 * Gives a UTF-8 text in NFKC form, case folded, or with its full-width katakana as hiragana. Each
 * form goes through Converted, which turns the text into UTF-16 for ICU, runs the conversion
 * handed to it, runs it again if the result needs more room, and turns the result back into UTF-8.
 * When a step fails, the text comes back as it was given, so a caller cannot tell a failure from a
 * text that needed no change.
 */
#include "quiz/unicode_forms.h"

#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <unicode/utrans.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

constexpr UChar32 kReplacement = 0xFFFD;

// Two passes: the first has no destination and only measures, so U_BUFFER_OVERFLOW_ERROR is its
// normal answer; the second converts. Malformed bytes become U+FFFD instead of failing.
std::optional<std::u16string> Utf16(std::string_view utf8) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8WithSub(nullptr, 0, &length, utf8.data(), static_cast<int32_t>(utf8.size()),
                         kReplacement, nullptr, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
    std::u16string text(static_cast<std::size_t>(length), u'\0');
    status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(text.data(), length, &length, utf8.data(),
                         static_cast<int32_t>(utf8.size()), kReplacement, nullptr, &status);
    // The text fills the buffer exactly, with no room for ICU's closing null. ICU reports that as
    // a warning, which U_FAILURE lets pass.
    if (U_FAILURE(status)) return std::nullopt;
    return text;
}

// The way back, in the same two passes; an unpaired surrogate becomes U+FFFD.
std::optional<std::string> Utf8(const std::u16string& utf16) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strToUTF8WithSub(nullptr, 0, &length, utf16.data(), static_cast<int32_t>(utf16.size()),
                       kReplacement, nullptr, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
    std::string text(static_cast<std::size_t>(length), '\0');
    status = U_ZERO_ERROR;
    u_strToUTF8WithSub(text.data(), length, &length, utf16.data(),
                       static_cast<int32_t>(utf16.size()), kReplacement, nullptr, &status);
    if (U_FAILURE(status)) return std::nullopt;
    return text;
}

// Runs one of ICU's UTF-16 conversions that take a destination and its capacity and say how
// much they need when it is too small.
template <typename Convert>
std::string Converted(std::string_view utf8, Convert convert) {
    const std::optional<std::u16string> source = Utf16(utf8);
    if (!source) return std::string(utf8);
    // The source's length is the first guess, enough for a form that does not grow.
    std::u16string result(source->size(), u'\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = convert(*source, result, status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        // `length` is now the size needed: NFKC turns the one unit ㌔ into the two of キロ, so the
        // first run asks for 2 and the second fits.
        result.assign(static_cast<std::size_t>(length), u'\0');
        // ICU functions do nothing when handed a status that already tells of a failure, so it is
        // cleared before the second run.
        status = U_ZERO_ERROR;
        length = convert(*source, result, status);
    }
    if (U_FAILURE(status)) return std::string(utf8);
    // Cuts off the unused room when the form came out shorter, as when NFKC joins half-width ｶ and
    // ﾞ into one ガ.
    result.resize(static_cast<std::size_t>(length));
    return Utf8(result).value_or(std::string(utf8));
}

}  // namespace

std::string NfkcForm(std::string_view utf8) {
    UErrorCode status = U_ZERO_ERROR;
    // This instance belongs to ICU and must not be closed.
    const UNormalizer2* nfkc = unorm2_getNFKCInstance(&status);
    if (U_FAILURE(status)) return std::string(utf8);
    return Converted(
        utf8, [nfkc](const std::u16string& source, std::u16string& result, UErrorCode& error) {
            return unorm2_normalize(nfkc, source.data(), static_cast<int32_t>(source.size()),
                                    result.data(), static_cast<int32_t>(result.size()), &error);
        });
}

std::string CaseFolded(std::string_view utf8) {
    return Converted(
        utf8, [](const std::u16string& source, std::u16string& result, UErrorCode& error) {
            // Full case folding can lengthen a text: ß becomes ss, and Converted then runs this
            // again with more room.
            return u_strFoldCase(result.data(), static_cast<int32_t>(result.size()), source.data(),
                                 static_cast<int32_t>(source.size()), U_FOLD_CASE_DEFAULT, &error);
        });
}

namespace {

struct TransliteratorCloser {
    void operator()(UTransliterator* transliterator) const { utrans_close(transliterator); }
};
using Transliterator = std::unique_ptr<UTransliterator, TransliteratorCloser>;

// ICU's own Katakana-Hiragana, kept to the full-width katakana: its rules would turn half-width
// katakana into hiragana too, which Windows leaves to NFKC; the two systems judge alike.
// Opened once for each thread, since opening one parses its rules and using one changes it.
UTransliterator* KatakanaToHiragana() {
    thread_local const Transliterator transliterator = [] {
        // The set in brackets is a filter: characters outside it, such as the long vowel mark ー
        // (U+30FC), stay as they are.
        const std::u16string id = u"[\\u30A1-\\u30F6\\u30FD\\u30FE] Katakana-Hiragana";
        UErrorCode status = U_ZERO_ERROR;
        UTransliterator* opened = utrans_openU(id.data(), static_cast<int32_t>(id.size()),
                                               UTRANS_FORWARD, nullptr, 0, nullptr, &status);
        // A failed opening is kept as null and not tried again in this thread; HiraganaForm then
        // returns its text unchanged.
        return Transliterator(U_SUCCESS(status) ? opened : nullptr);
    }();
    return transliterator.get();
}

}  // namespace

std::string HiraganaForm(std::string_view utf8) {
    UTransliterator* transliterator = KatakanaToHiragana();
    if (!transliterator) return std::string(utf8);
    return Converted(utf8, [transliterator](const std::u16string& source, std::u16string& result,
                                            UErrorCode& error) {
        // The transliterator works in place: the text is copied in, with room to grow.
        const auto capacity = static_cast<int32_t>(result.size());
        auto length = static_cast<int32_t>(source.size());
        if (capacity < length) {
            error = U_BUFFER_OVERFLOW_ERROR;
            return length;
        }
        // Copied afresh on each run, since a run that overflowed may have left `result` partly
        // changed.
        std::copy(source.begin(), source.end(), result.begin());
        int32_t limit = length;
        // ICU updates `length` to the new length, or to the length needed on overflow, which is
        // what Converted expects back.
        utrans_transUChars(transliterator, result.data(), &length, capacity, 0, &limit, &error);
        return length;
    });
}
