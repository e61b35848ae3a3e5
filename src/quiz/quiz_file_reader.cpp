#include "quiz/quiz_file_reader.h"

#include <ios>
#include <istream>
#include <new>
#include <string_view>

#include "quiz/excerpt.h"
#include "quiz/quiz_format.h"
#include "quiz/quiz_text_reader.h"

namespace {

// Keeps a quoted piece of the file short enough for a message box.
std::string Quoted(const std::string& text) {
    constexpr std::size_t kMaxBytes = 40;
    return Excerpt(text, kMaxBytes);
}

// A limit as authors read sizes: "64KB まで", "16MB まで", or in bytes.
std::string UpTo(std::size_t bytes) {
    constexpr std::size_t kKilo = 1024;
    if (bytes >= kKilo * kKilo && bytes % (kKilo * kKilo) == 0) {
        return std::to_string(bytes / (kKilo * kKilo)) + "MB まで";
    }
    if (bytes >= kKilo && bytes % kKilo == 0) return std::to_string(bytes / kKilo) + "KB まで";
    return std::to_string(bytes) + " バイトまで";
}

// How a limit is counted, in words for teachers: the text as UTF-8, whatever the file's encoding,
// so a code page 932 file meets it sooner than its size in bytes suggests.
const char* const kHowTextIsCounted =
    "英数字は 1 字 1 バイト、かなや漢字（半角カナも）は 1 字 3 バイトとして数えます";

const std::string kNulWarning =
    "NUL 文字（コード 0 の文字）があります。テキストの問題ファイルには入らない文字で、画面では"
    "そこで文字が途切れることがあります。";

std::string ReadFailureMessage(const std::string& reason) {
    return "ファイルを読んでいる途中で、システムがエラーを知らせてきました（システムの理由: " +
           reason +
           "）。ディスクや USB メモリの不具合かもしれません。ファイルの一部しか読めないので、読み"
           "込みをやめました。";
}

class QuizParser {
public:
    QuizParser(QuizTextReader& reader, QuestionTable& questions, const std::function<bool()>& after,
               const ReadLimits& limits)
        : reader_(reader), questions_(questions), afterEachQuestion_(after), limits_(limits) {}

    QuizReadResult Parse() {
        try {
            if (IsUtf32(reader_.Encoding())) {
                Report(0, Severity::Error,
                       "このファイルは UTF-32 で書かれていますが、UTF-32 には対応していません。"
                       "UTF-8 か Shift_JIS で保存し直してください。");
            } else {
                result_.title = NextField().text;
                ReadQuestions();
            }
        } catch (const QuizTextReader::ItemTooLong& tooLong) {
            Report(tooLong.line, Severity::Error,
                   "1 行が長すぎます（1 行は " + UpTo(limits_.lineBytes) + "です。" +
                       kHowTextIsCounted + "）。問題ファイルではないようです。");
        } catch (const QuizTextReader::TextTooLong& tooLong) {
            Report(tooLong.line, Severity::Error,
                   "ここまでで文字が多すぎます（1 つのファイルは " + UpTo(limits_.totalBytes) +
                       "です。" + kHowTextIsCounted + "）。問題ファイルではないようです。");
        } catch (const TextUnitSource::ReadFailed& failed) {
            ReadFailedWith(failed.reason);
        } catch (const std::ios_base::failure& failure) {
            // A stream buffer other than the program's own says so by throwing.
            ReadFailedWith(failure.what());
        }
        result_.encoding = reader_.Encoding();
        if (result_.outcome == ReadOutcome::Refused && !Failed()) {
            CloseQuiz();
            if (!Failed()) result_.outcome = ReadOutcome::Loaded;
        }
        NameUnmarkedUtf16();
        return std::move(result_);
    }

private:
    bool Failed() const {
        return !result_.problems.empty() && result_.problems.back().severity == Severity::Error;
    }

    void Report(int line, Severity severity, std::string message) {
        result_.problems.push_back({line, severity, std::move(message)});
    }

    QuizTextReader::Item NextField() { return Checked(reader_.ReadField()); }
    QuizTextReader::Item NextLine() { return Checked(reader_.ReadLine()); }

    // Bytes that form no character are read as U+FFFD, and NULs are kept; the author hears of
    // either once a line.
    QuizTextReader::Item Checked(QuizTextReader::Item item) {
        if (item.invalidBytes && item.line != lastInvalidLine_) {
            lastInvalidLine_ = item.line;
            Report(item.line, Severity::Warning,
                   std::string(EncodingWords(reader_.Encoding())) +
                       " の文字として読めないバイトがあるので、「\uFFFD」に置き換えました。");
        }
        if (item.text.find('\0') != std::string::npos && item.line != lastNulLine_) {
            lastNulLine_ = item.line;
            Report(item.line, Severity::Warning, kNulWarning);
        }
        return item;
    }

    void ReadQuestions() {
        std::int16_t& count = result_.recordCount;
        count = 0;
        for (;;) {
            // A file may stop where a question would begin: authors forget the end marker, and the
            // questions read so far are whole.
            if (reader_.OnlyBlanksLeft()) {
                ++count;
                Report(reader_.Line(), Severity::Warning,
                       "終わりの印（[END] など）がありません。ファイルの終わりまでの " +
                           std::to_string(count - 1) + " 問を読み込みました。");
                return;
            }
            const QuizTextReader::Item head = NextField();
            ++count;
            if (count > kMaxQuestions) {
                // The head is dropped either way, but a marker here is the file's own end and
                // only a file that goes on has questions that are not read.
                if (IsEndMarker(head.text)) {
                    result_.endMarker = head.text;
                } else {
                    Report(head.line, Severity::Warning,
                           "問題は 1000 問までです。ここから後は読み込まれません。");
                }
                return;
            }
            if (IsEndMarker(head.text)) {
                result_.endMarker = head.text;
                return;
            }
            // A blank line where a head belongs reads as a head of no answer lines, and every
            // read after it is one line off; whatever fails later was caused here.
            if (head.text.empty() && emptyHeadLine_ == 0) emptyHeadLine_ = head.line;
            if (!ReadQuestion(questions_[count], head)) return;
            result_.questionLines.push_back(head.line);
            result_.firstAnswerLines.push_back(firstAnswerLine_);
            if (afterEachQuestion_ && !afterEachQuestion_()) {
                result_.outcome = ReadOutcome::Abandoned;
                return;
            }
        }
    }

    bool ReadQuestion(QuestionRecord& record, const QuizTextReader::Item& head) {
        const double choiceCount = HeadNumber(head.text);
        if (choiceCount > QuestionRecord::kMaxChoiceCount || choiceCount < INT16_MIN) {
            return Refuse(head.line, "解答の行数が「" + Quoted(head.text) +
                                         "」になっています。解答は 5 行までです。");
        }
        record.ChoiceCount = static_cast<std::int16_t>(choiceCount);
        firstAnswerLine_ = 0;

        const QuizTextReader::Item points = NextField();
        if (points.atEnd) return EndedInside(head, "配点");
        const std::optional<std::int16_t> value = ParsePoints(points.text);
        if (!value) return RefusePoints(head, points);
        record.Points = *value;

        const QuizTextReader::Item text = NextLine();
        if (text.atEnd) return EndedInside(head, "問題文");
        record.QuestionText = text.text;

        for (int i = 1; i <= record.ChoiceCount; ++i) {
            const QuizTextReader::Item answer = NextLine();
            if (answer.atEnd) {
                return EndedInside(head, "解答の " + std::to_string(i) + " 行目");
            }
            record.Choices[static_cast<std::size_t>(i)] = answer.text;
            if (i == 1) firstAnswerLine_ = answer.line;
        }
        if (record.ChoiceCount >= 1) {
            record.Choices[0] = record.Choices[1];
        } else {
            // No answer line was read, so slot 1 still holds whatever an earlier quiz left there;
            // that must not become this question's correct answer. An empty list offers nothing,
            // and OK on it gives the empty answer.
            record.Choices[0].clear();
            Report(head.line, Severity::Warning,
                   "解答の行数が 0 以下なので、この問題には選べる解答がありません。");
        }
        return true;
    }

    // Points that are no whole number. When a head with more than a number on its line (「問題1」,
    // 「1 10」) made the reading look for them on the next line, that line is the question text
    // and the head's line is the mistake: the refusal names it and the form it should have. A
    // number alone is a head whose points may well follow on the next line, which is then at fault.
    bool RefusePoints(const QuizTextReader::Item& head, const QuizTextReader::Item& points) {
        const bool headLineMisshapen =
            points.line != head.line && !head.text.empty() && !IsPlainHeadNumber(head.text);
        if (!headLineMisshapen) {
            std::string fault =
                "配点「" + Quoted(points.text) + "」が整数（-32768～32767）ではありません。";
            // The points may as well have been forgotten on the head's own line.
            if (points.line != head.line && !head.text.empty()) {
                fault += std::to_string(head.line) + " 行目の「" + Quoted(head.text) +
                         "」のあとに配点を書き忘れていませんか（例: " + Quoted(head.text) +
                         ",10）。";
            }
            return Refuse(points.line, fault);
        }
        // Behind a blank line the refusal names that line instead.
        if (emptyHeadLine_ == 0) result_.misshapenHeadLine = head.line;
        return Refuse(head.line, "「" + Quoted(head.text) +
                                     "」は「答えの数,配点」の形になっていません（例: 1,10）。");
    }

    bool EndedInside(const QuizTextReader::Item& head, const std::string& missing) {
        return Refuse(reader_.Line(), std::to_string(head.line) +
                                          " 行目からの問題の途中でファイルが終わっています（" +
                                          missing + "がありません）。");
    }

    // Refuses the file for a fault in a question. After an empty head, the fault is most likely
    // the shifted reading, so the refusal names the blank line and tells what it led to.
    bool Refuse(int line, const std::string& fault) {
        if (emptyHeadLine_ == 0) {
            Report(line, Severity::Error, fault);
        } else {
            Report(emptyHeadLine_, Severity::Error,
                   "空の行があります（解答の行数が空です）。問題と問題の間に空の行は置けません。"
                   "ここから読み取りがずれたため、" +
                       std::to_string(line) + " 行目で次のエラーになりました：" + fault);
        }
        return false;
    }

    void CloseQuiz() {
        const std::int16_t closing = result_.recordCount;
        std::int32_t total = 0;
        for (int slot = 1; slot < closing; ++slot) total += questions_[slot].Points;
        result_.totalPoints = total;
        if (total < INT16_MIN || total > INT16_MAX) {
            Report(result_.questionLines.empty() ? reader_.Line() : result_.questionLines.back(),
                   Severity::Error,
                   "配点の合計が " + std::to_string(total) +
                       " 点になり、扱える範囲（-32768～32767 点）を超えています。");
            return;
        }
        QuestionRecord& record = questions_[closing];
        record.QuestionText = kClosingRecordText;
        record.Points = static_cast<std::int16_t>(total);
    }

    static bool IsUtf32(TextEncoding encoding) {
        return encoding == TextEncoding::Utf32Le || encoding == TextEncoding::Utf32Be;
    }

    // A file that looks like UTF-16 without a byte-order mark is read as any file without one,
    // which leaves a NUL beside every ASCII character and fails somewhere early on, with a fault
    // that says nothing useful (and that a window would cut at the first NUL). The refusal names
    // the cause instead. Only a refused file is looked at again: a file that loaded is read no
    // further than its end marker.
    void NameUnmarkedUtf16() {
        if (result_.outcome != ReadOutcome::Refused) return;
        result_.unmarkedUtf16 = reader_.LookBackForUnmarkedUtf16();
        if (!result_.unmarkedUtf16) return;
        // The NULs of every line are the same cause once more.
        std::erase_if(result_.problems,
                      [](const ReadProblem& problem) { return problem.message == kNulWarning; });
        result_.misshapenHeadLine = 0;
        // It takes the place of the fault the reading met, which is the last problem.
        result_.problems.back() = {
            0, Severity::Error,
            "このファイルは、先頭に BOM（バイト順マーク）のない " +
                std::string(EncodingWords(*result_.unmarkedUtf16)) +
                "で書かれているようです。BOM のない UTF-16 は読めません。UTF-8 か Shift_JIS "
                "で保存し直すか、BOM 付きの UTF-16 で保存してください。"};
    }

    void ReadFailedWith(const std::string& reason) {
        result_.outcome = ReadOutcome::SystemFailed;
        Report(0, Severity::Error, ReadFailureMessage(reason));
    }

    QuizTextReader& reader_;
    QuestionTable& questions_;
    const std::function<bool()>& afterEachQuestion_;
    const ReadLimits& limits_;
    QuizReadResult result_;
    int lastInvalidLine_ = 0;
    int lastNulLine_ = 0;
    int emptyHeadLine_ = 0;    // the first head that was empty
    int firstAnswerLine_ = 0;  // of the question being read; 0 until it has one
};

QuizReadResult Unopened(OpenFailure failure, const std::string& systemReason) {
    QuizReadResult result;
    result.outcome = ReadOutcome::Unopened;
    result.openFailure = failure;
    result.problems.push_back({0, Severity::Error, FileOpenFailureText(failure, systemReason)});
    return result;
}

QuizReadResult SystemFailure(std::string message) {
    QuizReadResult result;
    result.outcome = ReadOutcome::SystemFailed;
    result.problems.push_back({0, Severity::Error, std::move(message)});
    return result;
}

// Whatever ran out of memory has been unwound and freed by the time this runs, so the few bytes
// of the refusal are there again.
QuizReadResult OutOfMemory() {
    QuizReadResult result;
    result.outcome = ReadOutcome::SystemFailed;
    result.problems.push_back({0, Severity::Error,
                               "メモリが足りないため読み込めません。ほかのプログラムを閉じてから、"
                               "もう一度試してください。"});
    return result;
}

// Reads from any source the text reader takes; a read that fails before the first unit (while
// looking for a byte-order mark) is caught here, the others by the parser.
template <typename Bytes>
QuizReadResult ReadFrom(Bytes& in, QuestionTable& questions,
                        const std::function<bool()>& afterEachQuestion, const ReadLimits& limits) {
    try {
        QuizTextReader reader(in, limits);
        return QuizParser(reader, questions, afterEachQuestion, limits).Parse();
    } catch (const std::bad_alloc&) {
        return OutOfMemory();
    } catch (const TextUnitSource::ReadFailed& failed) {
        return SystemFailure(ReadFailureMessage(failed.reason));
    } catch (const std::ios_base::failure& failure) {
        return SystemFailure(ReadFailureMessage(failure.what()));
    }
}

QuizReadResult OpenAndRead(const std::filesystem::path& path, QuestionTable& questions,
                           const std::function<bool()>& afterEachQuestion, const ReadLimits& limits,
                           const QuizFileOpener& opener) {
    OpenedQuizFile opened = opener.Open(path);
    if (!opened.bytes) return Unopened(opened.failure, opened.systemReason);
    return ReadQuiz(*opened.bytes, questions, afterEachQuestion, limits);
}

}  // namespace

QuizReadResult ReadQuiz(std::istream& in, QuestionTable& questions,
                        const std::function<bool()>& afterEachQuestion, const ReadLimits& limits) {
    return ReadFrom(in, questions, afterEachQuestion, limits);
}

QuizReadResult ReadQuiz(QuizFileBytes& in, QuestionTable& questions,
                        const std::function<bool()>& afterEachQuestion, const ReadLimits& limits) {
    return ReadFrom(in, questions, afterEachQuestion, limits);
}

QuizReadResult ReadQuizFile(const std::filesystem::path& path, QuestionTable& questions,
                            const std::function<bool()>& afterEachQuestion,
                            const ReadLimits& limits, const QuizFileOpener& opener) {
    try {
        return OpenAndRead(path, questions, afterEachQuestion, limits, opener);
    } catch (const std::bad_alloc&) {
        return OutOfMemory();
    }
}
