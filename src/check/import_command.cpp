/*
 * Runs the --import and --export commands, and the same import for a caller that wants a result
 * instead of printed text. Arguments are first read into one ImportArguments, whose fault stops
 * everything before a file is touched. An import reads the bytes, picks the format, converts to an
 * ImportedQuiz, drops what cannot be written and only then writes; an export reads a quiz file,
 * converts its questions and writes them. Import and Export return the exit status, while
 * ImportIntoFolder reports through its FolderImport and never overwrites a file.
 */
#include "check/import_command.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "check/gift_import.h"
#include "check/moodle_xml_import.h"
#include "check/printable_text.h"
#include "check/quiz_export.h"
#include "check/quiz_writer.h"
#include "check/safe_file_write.h"
#include "check/source_text.h"
#include "check/spreadsheet_import.h"
#include "check/whole_file_read.h"
#include "quiz/ascii_case.h"
#include "quiz/native_path.h"
#include "quiz/unicode_decoder.h"

const char* const kImportExportSynopsis =
    "       burimora-check --import 元のファイル [-o 出力] [--title 題名] [--force] [--json]\n"
    "       burimora-check --export gift|moodle-xml|csv 問題ファイル [-o 出力] [--force]\n";

// States what the code below decides: the formats KindOf tells apart, the default names from
// OutputBeside and the order of titles in Import. A change there needs a change here.
const char* const kImportExportHelp =
    "  --import 元のファイル\n"
    "                 表計算ソフトの CSV かタブ区切りのテキスト（Shift_JIS、BOM の有無を問わず "
    "UTF-8、BOM 付きの UTF-16）、GIFT（.gift）か Moodle XML（.xml）から問題ファイルを作ります。"
    "表は 1 行が 1 問で、1 行目に「問題」「正解」「誤答」（または「選択肢」）「配点」の列名が"
    "あればそれに従い、なければ問題、正解、誤答…の順です。誤答のある行は選択問題（選択肢は"
    "正解を入れて 5 個まで）、ない行は入力問題、配点がなければ 10 点です。取り込めない行や問題は"
    "行か名前と一緒に示して飛ばします。すべての文字が Shift_JIS にあれば Shift_JIS、なければ BOM "
    "付きの UTF-8 で書きます\n"
    "  -o 出力        書き出すファイル（--import では元のファイルと同じ場所の同じ名前で拡張子 "
    ".tst、--export では .gift、.xml、.csv）\n"
    "  --title 題名   問題ファイルの題名（既定は GIFT と Moodle XML のカテゴリー、なければ元の"
    "ファイルの名前）\n"
    "  --force        すでにあるファイルを上書きします（既定では上書きせず、終了ステータス 2）\n"
    "  --export 形式 問題ファイル\n"
    "                 問題ファイルを、学習サイトや表計算ソフトが読む形式で UTF-8 で書き出します: "
    "gift（GIFT には配点がないので、配点は書き出されません）、moodle-xml（配点も書き出します）、"
    "csv（Excel が読む BOM 付き UTF-8、改行は CR LF、配点も書き出します）\n";

// Has to agree with the values Import, Export and Usage return.
const char* const kImportExportStatus =
    "--import と --export の終了ステータス:\n"
    "  0  すべての行や問題を取り込みました（--export では、書き出しました）\n"
    "  1  取り込めずに飛ばした行や問題があります（ほかは書き出しました）\n"
    "  2  使い方の誤り、または何も書き出さなかったとき（読めない元のファイル、取り込める問題が"
    "ない、すでにあるファイル）\n";

namespace {

// Spreadsheet is also the fallback for every file name KindOf does not recognise.
enum class SourceKind { Spreadsheet, Gift, MoodleXml };

// The optionals tell an option that was not given from one given an empty value.
struct ImportArguments {
    std::optional<std::string> source;      // --import
    std::optional<std::string> exportKind;  // --export's format
    std::optional<std::string> output;      // -o
    std::optional<std::string> title;       // --title
    std::vector<std::string> files;         // --export's quiz
    bool force = false;
    bool json = false;
    // Empty when the arguments can be used; otherwise the first fault met.
    std::string fault;
};

// Reads to the end even after a fault, then checks how the options go together, since they may
// come in any order.
ImportArguments ReadImportArguments(const std::vector<std::string>& args) {
    ImportArguments read;
    auto fault = [&read](std::string text) {
        // Later faults are often consequences of the first, so only that one is kept.
        if (read.fault.empty()) read.fault = std::move(text);
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Points at the field that takes the next argument; stays null for file names and for
        // options without a value.
        std::optional<std::string>* valueFor = nullptr;
        // A lone "-" and an empty argument count as file names. The empty test also has to come
        // before front().
        if (optionsEnded || arg == "-" || arg.empty() || arg.front() != '-') {
            read.files.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--force") {
            read.force = true;
        } else if (arg == "--json") {
            read.json = true;
        } else if (arg == "--import") {
            valueFor = &read.source;
        } else if (arg == "--export") {
            valueFor = &read.exportKind;
        } else if (arg == "-o") {
            valueFor = &read.output;
        } else if (arg == "--title") {
            valueFor = &read.title;
        } else {
            fault("知らないオプションです: " + arg);
        }
        if (!valueFor) continue;
        // The value of a repeated option is still consumed below, so it is not taken for a file
        // name as well.
        if (valueFor->has_value()) fault(arg + " は 1 回だけ書けます。");
        // The value is taken as it stands, even when it begins with a dash: "--title -1-" gives
        // the title "-1-".
        if (i + 1 == args.size()) {
            fault("オプションの後ろに値がありません: " + arg);
        } else {
            *valueFor = args[++i];
        }
    }
    if (read.source && read.exportKind) fault("--import と --export は一緒に書けません。");
    // The source is the value of --import itself, so any free-standing file name is one too many.
    if (read.source && !read.files.empty()) fault("--import の元のファイルは 1 つだけです。");
    if (read.exportKind) {
        // Export treats whatever is neither gift nor moodle-xml as CSV and relies on this check; a
        // new format must be added in both places.
        if (*read.exportKind != "gift" && *read.exportKind != "moodle-xml" &&
            *read.exportKind != "csv") {
            fault("--export の形式は gift、moodle-xml、csv のどれかです: " + *read.exportKind);
        }
        // Export takes the first entry of `files` without looking, so exactly one must be there.
        if (read.files.size() != 1) fault("--export には問題ファイルを 1 つ書きます。");
        if (read.title) fault("--title は --import と一緒に使います。");
        if (read.json) fault("--json は --export と一緒には使えません。");
    }
    return read;
}

int Usage(const std::string& fault, std::ostream& err) {
    // The fault may quote an argument as it was typed, so it is made valid UTF-8 and printable
    // before it reaches the terminal.
    err << "burimora-check: " << PrintableText(ValidUtf8(fault)) << "\n"
        << "詳しくは burimora-check --help をご覧ください。\n";
    return 2;
}

// With its dot and in small letters: "LIST.XML" gives ".xml", and a name without an extension
// gives an empty string.
std::string Extension(const std::filesystem::path& path) {
    return LoweredAscii(Utf8FromPath(path.extension()));
}

// The kind by the file's name; a .txt file is GIFT only when it holds answers in braces and no
// tab (Excel's "Unicode テキスト" is tab-separated and a .txt too).
SourceKind KindOf(const std::filesystem::path& path, const std::string& bytes) {
    const std::string extension = Extension(path);
    if (extension == ".xml") return SourceKind::MoodleXml;
    if (extension == ".gift") return SourceKind::Gift;
    if (extension == ".txt") {
        const SourceText text = DecodeSourceText(bytes);
        // The brace may stand anywhere, but the tab is looked for in the first line only, so a tab
        // further down does not turn a GIFT file into a table. A text without a line break is
        // searched whole.
        if (text.text.find('{') != std::string::npos &&
            text.text.substr(0, text.text.find('\n')).find('\t') == std::string::npos) {
            return SourceKind::Gift;
        }
    }
    return SourceKind::Spreadsheet;
}

// These words go into the "format" field of the JSON report, so tools may depend on them. The
// default branch serves Spreadsheet.
const char* KindName(SourceKind kind) {
    switch (kind) {
        case SourceKind::Gift:
            return "gift";
        case SourceKind::MoodleXml:
            return "moodle-xml";
        default:
            return "spreadsheet";
    }
}

// No word list comes near this; a bigger file is no source to read whole into memory.
constexpr std::size_t kMaxSourceBytes = 64 * 1024 * 1024;

// `fault` is filled even when the read succeeds, so callers must go by the returned optional and
// not by the text.
std::optional<std::string> ReadBytes(const std::filesystem::path& path, std::string& fault) {
    WholeFile read = ReadWholeFile(path, kMaxSourceBytes);
    fault = read.tooBig ? "ファイルが大きすぎます（64MB までです）。" : "ファイルを読めません。";
    return std::move(read.bytes);
}

// Moodle XML gets the raw bytes, while the other two kinds are decoded first. A decoding fault is
// handed on in the quiz's own fault, so callers have one place to look.
ImportedQuiz ImportOf(SourceKind kind, const std::string& bytes) {
    if (kind == SourceKind::MoodleXml) return ImportMoodleXml(bytes);
    SourceText text = DecodeSourceText(bytes);
    if (!text.fault.empty()) {
        ImportedQuiz quiz;
        quiz.fault = text.fault;
        return quiz;
    }
    return kind == SourceKind::Gift ? ImportGift(text.text) : ImportSpreadsheet(text.text);
}

// Choice questions have several answers too, so the count means alternatives only when the
// question is typed.
bool HasAlternatives(const std::vector<ImportedQuestion>& questions) {
    return std::any_of(questions.begin(), questions.end(), [](const ImportedQuestion& question) {
        return question.typed && question.answers.size() > 1;
    });
}

// Shared by the printed report and by ImportIntoFolder, which hands it on as noteText.
const char* const kAlternativesNote =
    "正解が複数ある入力問題は、正解を「|」で区切って 1 行に書きました（例: もみじ|モミジ|紅葉）。"
    "どれでも正解にするには、フォルダーの設定ファイル（burimora.ini）の [practice] に "
    "alternatives = yes が必要です。";

// An empty `output` means that no file was written: the JSON then has null for output, title and
// encoding. The plain text assumes a file, so Import passes an empty output only together with
// `json`.
void WriteImportReport(const std::string& source, const std::string& output, SourceKind kind,
                       const std::string& title, const ImportedQuiz& quiz, TextEncoding encoding,
                       bool json, std::ostream& out) {
    const bool alternatives = HasAlternatives(quiz.questions);
    if (json) {
        // Made an array from the start, because a default JSON value with nothing added would
        // print as null and not as [].
        nlohmann::json taken = nlohmann::json::array();
        for (const ImportedQuestion& question : quiz.questions) {
            taken.push_back({{"where", question.where},
                             {"text", question.text},
                             {"typed", question.typed},
                             {"answers", question.answers},
                             {"points", question.points}});
        }
        nlohmann::json skipped = nlohmann::json::array();
        for (const SkippedQuestion& item : quiz.skipped) {
            skipped.push_back({{"where", item.where}, {"reason", item.reason}});
        }
        const nlohmann::json report = {
            {"source", ValidUtf8(source)},
            {"output",
             output.empty() ? nlohmann::json(nullptr) : nlohmann::json(ValidUtf8(output))},
            {"format", KindName(kind)},
            {"title", output.empty() ? nlohmann::json(nullptr) : nlohmann::json(title)},
            {"encoding",
             output.empty() ? nlohmann::json(nullptr) : nlohmann::json(EncodingName(encoding))},
            {"taken", taken},
            {"skipped", skipped},
            {"alternatives", alternatives}};
        // Prints on a single line. With the replace handler a text that is not valid UTF-8 gets a
        // replacement character, where the default handler would throw.
        out << report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        return;
    }
    out << PrintableText(ValidUtf8(source)) << ": " << quiz.questions.size()
        << " 問を取り込みました（" << PrintableText(ValidUtf8(output)) << "、"
        << EncodingWords(encoding) << "）\n";
    out << "  題名: " << PrintableText(title) << "\n";
    for (const SkippedQuestion& item : quiz.skipped) {
        out << "  " << PrintableText(item.where)
            << " 取り込めません: " << PrintableText(item.reason) << "\n";
    }
    if (alternatives) out << "  注意: " << kAlternativesNote << "\n";
}

// Only the last extension is exchanged: "unit.1.csv" becomes "unit.1.tst". A name without one
// simply gets it added.
std::filesystem::path OutputBeside(const std::filesystem::path& source, const char* extension) {
    std::filesystem::path output = source;
    output.replace_extension(extension);
    return output;
}

// For the case where no question is left: the reasons come first, then the line saying that
// nothing was written, all on the error stream.
void WriteSkipped(const std::string& source, const ImportedQuiz& quiz, std::ostream& err) {
    for (const SkippedQuestion& item : quiz.skipped) {
        err << "  " << PrintableText(item.where)
            << " 取り込めません: " << PrintableText(item.reason) << "\n";
    }
    err << "burimora-check: " << PrintableText(ValidUtf8(source))
        << ": 取り込める問題がないので、何も書き出していません。\n";
}

// Each failure that can be found beforehand returns 2 above the call of WriteWholeFile, so the
// output file is not touched by then.
int Import(const ImportArguments& read, std::ostream& out, std::ostream& err) {
    const std::filesystem::path source = PathFromUtf8(*read.source);
    std::string fault;
    const std::optional<std::string> bytes = ReadBytes(source, fault);
    if (!bytes) {
        err << "burimora-check: " << PrintableText(ValidUtf8(*read.source)) << ": " << fault
            << "\n";
        return 2;
    }
    // Needs the bytes as well as the name, because a .txt file is told apart by its contents.
    const SourceKind kind = KindOf(source, *bytes);
    ImportedQuiz quiz = ImportOf(kind, *bytes);
    // A fault concerns the source as a whole; single questions that cannot be taken are in
    // `skipped` and do not stop the import.
    if (!quiz.fault.empty()) {
        err << "burimora-check: " << PrintableText(ValidUtf8(*read.source)) << ": "
            << PrintableText(quiz.fault) << "\n";
        return 2;
    }
    // Comes before the test for an empty list, so that the test, the written file and the report
    // all speak of the same questions.
    KeepWritableQuestions(quiz);
    if (quiz.questions.empty()) {
        WriteSkipped(*read.source, quiz, err);
        // Tools hear what was skipped too; no file, so no output or encoding.
        if (read.json) WriteImportReport(*read.source, {}, kind, {}, quiz, {}, true, out);
        return 2;
    }
    // The title comes from --title, else from the category, else from the file's name. A category
    // counts only if WritableTitle leaves something of it; otherwise "kanji.gift" is titled
    // "kanji".
    const std::string title =
        WritableTitle(read.title ? *read.title
                                 : (quiz.title && !WritableTitle(*quiz.title).empty()
                                        ? *quiz.title
                                        : Utf8FromPath(source.stem())));
    const WrittenQuiz written = WriteQuizFile(title, quiz.questions);
    const std::filesystem::path output =
        read.output ? PathFromUtf8(*read.output) : OutputBeside(source, ".tst");
    // Taken back from the path, so messages and the report also show a name that was derived from
    // the source.
    const std::string outputName = Utf8FromPath(output);
    // A fault in making the bytes keeps the write from being tried; both kinds of failure then
    // share one message.
    std::string problem = written.fault;
    if (problem.empty()) problem = WriteWholeFile(output, written.bytes, read.force);
    if (!problem.empty()) {
        err << "burimora-check: " << PrintableText(ValidUtf8(outputName)) << ": "
            << PrintableText(problem) << "\n";
        return 2;
    }
    WriteImportReport(*read.source, outputName, kind, title, quiz, written.encoding, read.json,
                      out);
    // The file has been written in both cases; 1 only tells that something was left out of it.
    return quiz.skipped.empty() ? 0 : 1;
}

// The wording of WriteSkipped, but without PrintableText: the strings go to the caller and not to
// a stream.
std::vector<std::string> SkippedTexts(const ImportedQuiz& quiz) {
    std::vector<std::string> texts;
    for (const SkippedQuestion& item : quiz.skipped)
        texts.push_back(item.where + " 取り込めません: " + item.reason);
    return texts;
}

// The source's name with .tst, and with " (2)", " (3)", ... once that is taken. The numbers
// stop somewhere: a folder holding that many copies wants the teacher's eye, not another.
constexpr int kMostNumberedNames = 999;

// Number 1 gives the plain "kanji.tst", number 2 "kanji (2).tst". The extension is appended, not
// exchanged, because a stem such as "unit.1" would lose its ".1".
std::filesystem::path NumberedName(const std::filesystem::path& stem, int number) {
    std::filesystem::path name = stem;
    if (number > 1) name += " (" + std::to_string(number) + ")";
    name += ".tst";
    return name;
}

// When the status cannot be read the type is not not_found either, so a doubtful name counts as
// taken and is passed over.
bool IsTaken(const std::filesystem::path& file) {
    std::error_code error;
    // A link that leads nowhere takes its name too.
    return std::filesystem::symlink_status(file, error).type() !=
           std::filesystem::file_type::not_found;
}

// Writes the bytes under the first free name; returns the name, or "" with `problem` set.
std::string WriteUnderFreeName(const std::filesystem::path& folder,
                               const std::filesystem::path& stem, const std::string& bytes,
                               std::string& problem) {
    // Set beforehand for the case where every name is taken and no write is ever tried.
    problem = "同じ名前のファイルが多すぎます。";
    for (int number = 1; number <= kMostNumberedNames; ++number) {
        const std::filesystem::path name = NumberedName(stem, number);
        if (IsTaken(folder / name)) continue;
        // The false forbids overwriting, which matters because the name may be taken between the
        // test above and this write.
        problem = WriteWholeFile(folder / name, bytes, false);
        // Another program may have taken the name meanwhile; the next number is tried then.
        if (problem.empty()) return Utf8FromPath(name);
        // The name is still free, so the write failed for a reason that another number would not
        // cure; `problem` keeps the writer's message.
        if (!IsTaken(folder / name)) return "";
    }
    return "";
}

}  // namespace

// Follows the steps of Import without --title and without streams. An empty madeFile means
// failure, with the reason in failureText.
FolderImport ImportIntoFolder(const std::string& source, const std::string& folder) {
    FolderImport made;
    const std::filesystem::path path = PathFromUtf8(source);
    const std::optional<std::string> bytes = ReadBytes(path, made.failureText);
    if (!bytes) return made;
    // ReadBytes has left a message here even though it succeeded; without this a good import would
    // carry on with a failure text.
    made.failureText.clear();
    ImportedQuiz quiz = ImportOf(KindOf(path, *bytes), *bytes);
    if (!quiz.fault.empty()) {
        made.failureText = quiz.fault;
        return made;
    }
    KeepWritableQuestions(quiz);
    // Filled before the test for an empty list, so the caller can show why each question was
    // refused even when no file is made.
    made.skippedTexts = SkippedTexts(quiz);
    if (quiz.questions.empty()) {
        made.failureText = "取り込める問題がないので、何も書き出していません。";
        return made;
    }
    const std::string title = WritableTitle(quiz.title && !WritableTitle(*quiz.title).empty()
                                                ? *quiz.title
                                                : Utf8FromPath(path.stem()));
    const WrittenQuiz written = WriteQuizFile(title, quiz.questions);
    if (!written.fault.empty()) {
        made.failureText = written.fault;
        return made;
    }
    // failureText serves as `problem`: it is empty after a successful write and holds the reason
    // otherwise.
    made.madeFile =
        WriteUnderFreeName(PathFromUtf8(folder), path.stem(), written.bytes, made.failureText);
    // The count and the note are set only once a file exists; on failure they keep their initial
    // values.
    if (made.madeFile.empty()) return made;
    made.questionCount = static_cast<int>(quiz.questions.size());
    if (HasAlternatives(quiz.questions)) made.noteText = kAlternativesNote;
    return made;
}

namespace {

// Writes all of the quiz or nothing: no question is skipped here, so unlike Import it has no
// status 1.
int Export(const ImportArguments& read, std::ostream& out, std::ostream& err) {
    const std::string& file = read.files.front();
    const std::filesystem::path path = PathFromUtf8(file);
    // ReadQuizFile fills the table and returns the rest in `result`; QuestionsOfQuiz needs both,
    // so the table has to live until then.
    auto table = std::make_unique<QuestionTable>();
    const QuizReadResult result = ReadQuizFile(path, *table);
    // A file that could not be opened gets the reader's own message, taken from the last problem,
    // so the reader must have recorded at least one.
    if (result.outcome == ReadOutcome::Unopened) {
        err << "burimora-check: " << PrintableText(ValidUtf8(file)) << ": "
            << PrintableText(result.problems.back().message) << "\n";
        return 2;
    }
    // A file that was opened but not loaded is not exported in part; the message names the command
    // that lists its faults.
    if (result.outcome != ReadOutcome::Loaded) {
        err << "burimora-check: " << PrintableText(ValidUtf8(file))
            << ": ブリモラが読み込まない問題ファイルなので、書き出せません（burimora-check "
            << PrintableText(ValidUtf8(file)) << " で確かめてください）。\n";
        return 2;
    }
    const std::vector<ImportedQuestion> questions = QuestionsOfQuiz(result, *table);
    const std::string& kind = *read.exportKind;
    std::string bytes;
    const char* extension = ".csv";
    if (kind == "gift") {
        bytes = GiftOfQuiz(result.title, questions);
        extension = ".gift";
    } else if (kind == "moodle-xml") {
        bytes = MoodleXmlOfQuiz(result.title, questions);
        extension = ".xml";
    } else {
        // CSV is given the questions alone, so the quiz's title does not go into the file.
        bytes = CsvOfQuiz(questions);
    }
    const std::filesystem::path output =
        read.output ? PathFromUtf8(*read.output) : OutputBeside(path, extension);
    const std::string outputName = Utf8FromPath(output);
    // Without --force this reports a problem when the file exists, and the command ends with 2.
    if (const std::string problem = WriteWholeFile(output, bytes, read.force); !problem.empty()) {
        err << "burimora-check: " << PrintableText(ValidUtf8(outputName)) << ": "
            << PrintableText(problem) << "\n";
        return 2;
    }
    out << PrintableText(ValidUtf8(file)) << ": " << questions.size() << " 問を書き出しました（"
        << PrintableText(ValidUtf8(outputName)) << "）\n";
    if (kind == "gift") out << "  注意: GIFT には配点がないので、配点は書き出していません。\n";
    return 0;
}

}  // namespace

bool AsksForImportOrExport(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        // What follows "--" is a file name, even when it is spelled like one of these options.
        if (arg == "--") return false;
        if (arg == "--import" || arg == "--export") return true;
    }
    return false;
}

// The fault is tested first, which also rules out that both commands were given; after that the
// presence of `source` alone decides.
int RunImportOrExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ImportArguments read = ReadImportArguments(args);
    if (!read.fault.empty()) return Usage(read.fault, err);
    return read.source ? Import(read, out, err) : Export(read, out, err);
}
