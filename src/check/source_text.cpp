/*
 * Gathers the lines QuizTextReader decodes into one string, each ended by "\n", even the last.
 * When the reader throws on a length limit, the fault is set and the lines gathered before it stay
 * in the text.
 */
#include "check/source_text.h"

#include <sstream>

#include "quiz/quiz_text_reader.h"

SourceText DecodeSourceText(std::string_view bytes) {
    SourceText source;
    std::istringstream in{std::string(bytes)};
    QuizTextReader reader(in);
    try {
        for (QuizTextReader::Item line = reader.ReadLine(); !line.atEnd; line = reader.ReadLine()) {
            source.text += line.text;
            source.text += '\n';
        }
    } catch (const QuizTextReader::ItemTooLong& tooLong) {
        source.fault = std::to_string(tooLong.line) + " 行目が長すぎます（1 行は 64KB までです）。";
    } catch (const QuizTextReader::TextTooLong&) {
        source.fault = "ファイルが大きすぎます（16MB までです）。";
    }
    source.encoding = reader.Encoding();
    // Tested after the loop, so this fault replaces a length fault set above.
    if (source.encoding == TextEncoding::Utf32Le || source.encoding == TextEncoding::Utf32Be) {
        source.fault = "UTF-32 のファイルは読めません。UTF-8 で保存し直してください。";
    }
    return source;
}
