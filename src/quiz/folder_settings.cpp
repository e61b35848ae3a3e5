#include "quiz/folder_settings.h"

#include <algorithm>
#include <ios>
#include <map>
#include <new>
#include <string_view>

#include "quiz/ascii_case.h"
#include "quiz/character_boundaries.h"
#include "quiz/excerpt.h"
#include "quiz/native_path.h"
#include "quiz/quiz_text_reader.h"

namespace {

const std::string kPracticeSection = "practice";
const std::string kResultsSection = "results";

bool IsKnownSection(const std::string& lowered) {
    return lowered == kPracticeSection || lowered == kResultsSection;
}

// A piece of the file quoted in a message, short enough for a message box. It is cut where a
// character a reader sees ends, so that a kanji with its variation selector, or a letter with its
// marks, is never parted.
std::string Quoted(std::string_view text) {
    constexpr std::size_t kMostBytes = 40;
    if (text.size() <= kMostBytes) return "「" + VisibleText(text) + "」";
    return "「" + VisibleText(text.substr(0, CharacterBoundaryBefore(text, kMostBytes))) + "…」";
}

const std::string kNotUsed = "この行は使いません。";

std::string UnknownSectionMessage(std::string_view line) {
    return Quoted(line) + "は知らない区分です。次の区分までの行は使いません。";
}
std::string UnknownKeyMessage(std::string_view key, const std::string& section) {
    return Quoted(key) + "は [" + section + "] にない項目です。" + kNotUsed;
}
std::string BadValueMessage(std::string_view key, std::string_view value) {
    return Quoted(key) + "の値" + Quoted(value) + "は yes か no にしてください。" + kNotUsed;
}
std::string BadAskNameMessage(std::string_view value) {
    return "「ask_name」の値" + Quoted(value) +
           "は yes、no か every_quiz にしてください。この行は使わず、名前を問題ごとに尋ねます。";
}
std::string NulValueMessage(std::string_view key) {
    return Quoted(key) + "の値に NUL 文字（コード 0 の文字）があります。" + kNotUsed;
}
std::string EmptyFolderMessage(std::string_view key) {
    return Quoted(key) + "の値が空です。記録を書くフォルダーを書いてください。" + kNotUsed;
}
std::string EmptyRosterMessage(std::string_view key) {
    return Quoted(key) + "の値が空です。名簿のファイルを書いてください。名前は入力してもらいます。";
}
const std::string kNothingRecordedMessage =
    "結果は記録されません。[results] に、使える folder（記録を書くフォルダー）の行がありません。";
const std::string kOutsideSectionMessage = "区分（[practice] など）より前にある行です。" + kNotUsed;
std::string UnreadableLineMessage(std::string_view line) {
    return Quoted(line) + "は「項目 = 値」の形になっていません。" + kNotUsed;
}
std::string RepeatedKeyMessage(std::string_view key, int earlierLine) {
    return Quoted(key) + "は " + std::to_string(earlierLine) +
           " 行目にもあります。後に書いたこの行の値を使います。";
}
const std::string kUtf32Message =
    "UTF-32 の設定ファイルは読めません。UTF-8 か Shift_JIS で保存し直してください。";
const std::string kTooLongMessage =
    "行が長すぎるか文字が多すぎるので、ここから後は読みません。設定ファイルではないようです。";
std::string ReadFailedMessage(const std::string& reason) {
    return "ファイルを読んでいる途中で、システムがエラーを知らせてきました（システムの理由: " +
           reason + "）。ここから後は読みません。";
}
const std::string kOutOfMemoryMessage = "メモリが足りないため、設定ファイルを読めません。";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Reads the lines of a settings file: `[section]`, `key = value`, `; comment` and blank lines.
class SettingsParser {
public:
    explicit SettingsParser(QuizTextReader& reader) : reader_(reader) {}

    SettingsReadResult Parse() {
        result_.found = true;
        try {
            if (IsUtf32(reader_.Encoding())) {
                Problem(0, Severity::Error, kUtf32Message);
            } else {
                ReadLines();
                TellNothingRecorded();
            }
        } catch (const QuizTextReader::ItemTooLong& tooLong) {
            Problem(tooLong.line, Severity::Error, kTooLongMessage);
        } catch (const QuizTextReader::TextTooLong& tooLong) {
            Problem(tooLong.line, Severity::Error, kTooLongMessage);
        } catch (const TextUnitSource::ReadFailed& failed) {
            result_.systemFailed = true;
            Problem(reader_.Line(), Severity::Error, ReadFailedMessage(failed.reason));
        } catch (const std::ios_base::failure& failure) {
            result_.systemFailed = true;
            Problem(reader_.Line(), Severity::Error, ReadFailedMessage(failure.what()));
        }
        result_.encoding = reader_.Encoding();
        return std::move(result_);
    }

private:
    static bool IsUtf32(TextEncoding encoding) {
        return encoding == TextEncoding::Utf32Le || encoding == TextEncoding::Utf32Be;
    }

    void Problem(int line, Severity severity, std::string message) {
        result_.problems.push_back({line, severity, std::move(message)});
    }

    // A [results] section that names no folder records nothing; the teacher hears so first,
    // before the lines that are wrong, so that no count of them hides it.
    void TellNothingRecorded() {
        if (!resultsLine_ || !result_.results.folder.empty()) return;
        result_.problems.insert(result_.problems.begin(),
                                {*resultsLine_, Severity::Warning, kNothingRecordedMessage});
    }

    void ReadLines() {
        for (QuizTextReader::Item item = reader_.ReadLine(); !item.atEnd;
             item = reader_.ReadLine()) {
            ReadLine(item.line, Trimmed(item.text));
        }
    }

    void ReadLine(int line, std::string_view text) {
        if (text.empty() || text.front() == ';') return;
        if (text.front() == '[') return ReadSectionHead(line, text);
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos) {
            return Problem(line, Severity::Error, UnreadableLineMessage(text));
        }
        const std::string_view key = Trimmed(text.substr(0, equals));
        const std::string_view value = Trimmed(text.substr(equals + 1));
        if (key.empty()) return Problem(line, Severity::Error, UnreadableLineMessage(text));
        if (!section_) return Problem(line, Severity::Error, kOutsideSectionMessage);
        // The lines of a section the program does not know were named once, at its head.
        if (*section_ == kPracticeSection) ReadPracticeKey(line, key, value);
        if (*section_ == kResultsSection) ReadResultsKey(line, key, value);
    }

    void ReadSectionHead(int line, std::string_view text) {
        if (text.back() != ']') return Problem(line, Severity::Error, UnreadableLineMessage(text));
        section_ = LoweredAscii(Trimmed(text.substr(1, text.size() - 2)));
        if (*section_ == kResultsSection && !resultsLine_) resultsLine_ = line;
        if (!IsKnownSection(*section_)) {
            Problem(line, Severity::Error, UnknownSectionMessage(text));
        }
    }

    void ReadPracticeKey(int line, std::string_view key, std::string_view value) {
        const std::string name = LoweredAscii(key);
        bool* setting = nullptr;
        if (name == "retry_missed") setting = &result_.practice.retryMissed;
        if (name == "lenient_answers") setting = &result_.practice.lenientAnswers;
        if (name == "ignore_case") setting = &result_.practice.ignoreCase;
        if (name == "alternatives") setting = &result_.practice.alternatives;
        if (name == "kana") setting = &result_.practice.kana;
        if (!setting) return Problem(line, Severity::Error, UnknownKeyMessage(key, *section_));
        SetYesNo(line, key, value, *setting);
    }

    void ReadResultsKey(int line, std::string_view key, std::string_view value) {
        const std::string name = LoweredAscii(key);
        if (name == "ask_name") return SetAskName(line, key, value);
        if (name == "folder") return SetPath(line, key, value, result_.results.folder);
        if (name == "roster") return SetPath(line, key, value, result_.results.roster);
        Problem(line, Severity::Error, UnknownKeyMessage(key, *section_));
    }

    // A path is free text; only nothing at all cannot name one.
    void SetPath(int line, std::string_view key, std::string_view value, std::string& setting) {
        if (HasNul(line, key, value)) return;
        if (value.empty()) {
            return Problem(line, Severity::Error,
                           &setting == &result_.results.folder ? EmptyFolderMessage(key)
                                                               : EmptyRosterMessage(key));
        }
        NoteKeyLine(line, key);
        setting = std::string(value);
    }

    // A value the program does not know still asks a name, before every quiz: a teacher who wrote
    // the key wanted names, and no student is then recorded under another's.
    void SetAskName(int line, std::string_view key, std::string_view value) {
        if (HasNul(line, key, value)) return;
        ResultsSettings& results = result_.results;
        const std::string word = LoweredAscii(value);
        if (word != "yes" && word != "no" && word != "every_quiz") {
            Problem(line, Severity::Error, BadAskNameMessage(value));
            results.askName = results.askEveryQuiz = true;
            return;
        }
        NoteKeyLine(line, key);
        results.askName = word != "no";
        results.askEveryQuiz = word == "every_quiz";
    }

    // A value with a NUL in it is no setting: a path would end at the NUL for the system, and
    // make a folder of what comes before it.
    bool HasNul(int line, std::string_view key, std::string_view value) {
        if (value.find('\0') == std::string_view::npos) return false;
        Problem(line, Severity::Error, NulValueMessage(key));
        return true;
    }

    void SetYesNo(int line, std::string_view key, std::string_view value, bool& setting) {
        if (HasNul(line, key, value)) return;
        const std::string word = LoweredAscii(value);
        if (word != "yes" && word != "no") {
            return Problem(line, Severity::Error, BadValueMessage(key, value));
        }
        NoteKeyLine(line, key);
        setting = word == "yes";
    }

    // A key set again in its section is told, since only the later value counts.
    void NoteKeyLine(int line, std::string_view key) {
        const auto [earlier, first] =
            keyLines_.try_emplace(*section_ + "." + LoweredAscii(key), line);
        if (!first) {
            Problem(line, Severity::Warning, RepeatedKeyMessage(key, earlier->second));
            earlier->second = line;
        }
    }

    QuizTextReader& reader_;
    SettingsReadResult result_;
    std::optional<std::string> section_;   // lowered; none before the first head
    std::map<std::string, int> keyLines_;  // "section.key": the line it was last set on
    std::optional<int> resultsLine_;       // the first [results] head
};

SettingsReadResult SystemFailure(const std::string& message) {
    SettingsReadResult result;
    result.found = true;
    result.systemFailed = true;
    result.problems.push_back({0, Severity::Error, message});
    return result;
}

// A read that fails before the first line (while looking for a byte-order mark) is caught here,
// the others by the parser.
template <typename Bytes>
SettingsReadResult ReadFrom(Bytes& in) {
    try {
        QuizTextReader reader(in);
        return SettingsParser(reader).Parse();
    } catch (const TextUnitSource::ReadFailed& failed) {
        return SystemFailure(ReadFailedMessage(failed.reason));
    } catch (const std::ios_base::failure& failure) {
        return SystemFailure(ReadFailedMessage(failure.what()));
    } catch (const std::bad_alloc&) {
        return SystemFailure(kOutOfMemoryMessage);
    }
}

}  // namespace

bool IsSettingsFileName(const std::string& name) {
    const std::string lowered = LoweredAscii(name);
    return lowered.size() >= 4 && lowered.compare(lowered.size() - 4, 4, ".ini") == 0;
}

namespace {

bool IsSeparator(char c) { return c == '/' || c == std::filesystem::path::preferred_separator; }

// \\server\share\... on Windows, which MinGW's standard library takes for a folder on the drive
// of the path before it rather than a root of its own. (On Linux a backslash is part of a name.)
bool IsSharePath(const std::string& path) {
    return path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
}

// A folder written as on Windows (..\結果, on a stick that both systems use) means the same where
// the separator is "/", instead of one name with backslashes in it that would be made beside the
// quizzes. A Windows drive or share path then names a folder that is not there, and the box says
// so.
std::string WithSystemSeparators(std::string path) {
    if (std::filesystem::path::preferred_separator == '/')
        std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace

std::string ResultsFolderPath(const std::string& settingsFolder, const std::string& written) {
    if (written.empty()) return "";
    if (IsSharePath(written)) return written;
    // A path with a root (C:\..., \\server\share\..., /mnt/...) replaces the folder; a
    // relative one is added to it.
    return Utf8FromPath(PathFromUtf8(settingsFolder) / PathFromUtf8(WithSystemSeparators(written)));
}

SettingsReadResult ReadSettings(std::istream& in) { return ReadFrom(in); }

SettingsReadResult ReadSettings(QuizFileBytes& in) { return ReadFrom(in); }

SettingsReadResult ReadSettingsFile(const std::filesystem::path& path,
                                    const QuizFileOpener& opener) {
    SettingsReadResult result;
    try {
        OpenedQuizFile opened = opener.Open(path);
        if (opened.bytes) return ReadSettings(*opened.bytes);
        result.openFailure = opened.failure;
        if (opened.failure == OpenFailure::Missing) return result;
        result.found = true;
        result.problems.push_back(
            {0, Severity::Error, FileOpenFailureText(opened.failure, opened.systemReason)});
    } catch (const std::bad_alloc&) {
        return SystemFailure(kOutOfMemoryMessage);
    }
    return result;
}
