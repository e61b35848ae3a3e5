#include "results/result_folder.h"

#include <chrono>
#include <thread>
#include <utility>

#include "results/result_csv.h"
#include "results/result_file_name.h"

namespace {

// Another program that has just made the file writes its header in the same moment; a file that
// stays cut short within the header after this long had a write fail midway.
constexpr int kHeaderLooks = 20;
constexpr auto kBetweenHeaderLooks = std::chrono::milliseconds(10);

// A name gone between being found there and being opened (deleted, or a link to nothing) is
// looked for again, a few times.
constexpr int kOpenTries = 3;

const std::string& FileStart() {
    static const std::string start = std::string(kUtf8ByteOrderMark) + ResultCsvHeader();
    return start;
}

// How a file's first bytes compare with the program's byte-order mark and header.
enum class Start { Whole, CutShort, Foreign };

bool StartsWith(const std::string& bytes, const std::string& start) {
    return bytes.size() >= start.size() && bytes.compare(0, start.size(), start) == 0;
}

// The summary reads a file without the mark too, and one begun before the answers were recorded,
// with the header of twelve columns: the records appended to it have all the columns.
bool StartsWithAHeader(const std::string& bytes) {
    for (const std::string* header : {&ResultCsvHeader(), &ResultCsvHeaderOfTwelve()}) {
        if (StartsWith(bytes, *header) ||
            StartsWith(bytes, std::string(kUtf8ByteOrderMark) + *header))
            return true;
    }
    return false;
}

Start StartOf(const std::string& bytes) {
    const std::string& start = FileStart();
    if (StartsWithAHeader(bytes)) return Start::Whole;
    return start.compare(0, bytes.size(), bytes) == 0 ? Start::CutShort : Start::Foreign;
}

std::string WrittenAndFlushed(RecordFile& file, std::string_view bytes) {
    std::string reason = file.Append(bytes);
    if (reason.empty()) reason = file.Flush();
    const std::string closed = file.Close();
    return reason.empty() ? closed : reason;
}

// What goes before a record so that it starts on a line of its own: nothing after a whole line.
// After a line that a failed write cut short (a disk that filled up midway), its end, and first
// the quote that closes a field it left open: the cut line stays one line, which the summary
// names and skips, and the record is not read as more of that field. The program's records hold
// CR LF only at their end, and a quote inside a field is doubled, so an odd count of quotes
// since the last CR LF is a field left open.
std::string LeadAfter(RecordFile& file, std::uint64_t size, std::string& lead) {
    constexpr std::uint64_t kChunk = 64 * 1024;
    std::size_t quotes = 0;
    char next = 0;  // the byte after the one looked at
    for (std::uint64_t end = size; end > 0;) {
        const std::uint64_t begin = end > kChunk ? end - kChunk : 0;
        std::string chunk;
        if (std::string reason = file.ReadAt(begin, end - begin, chunk); !reason.empty())
            return reason;
        for (std::size_t i = chunk.size(); i-- > 0; next = chunk[i]) {
            if (chunk[i] == '\r' && next == '\n') {
                const bool whole = begin + i + 2 == size;
                lead = whole ? "" : quotes % 2 == 1 ? "\"\r\n" : "\r\n";
                return "";
            }
            if (chunk[i] == '"') ++quotes;
        }
        end = begin;
    }
    lead = "\r\n";  // no line end at all: the header always has one
    return "";
}

std::string QuotedName(const std::string& fileName) { return "「" + fileName + "」"; }

std::string KindName(NotAFileKind kind) {
    switch (kind) {
        case NotAFileKind::Folder:
            return "フォルダー";
        case NotAFileKind::Pipe:
            return "パイプ";
        case NotAFileKind::Device:
            return "装置";
        case NotAFileKind::Other:
            break;
    }
    return "ディスク上のファイルでないもの";
}

}  // namespace

std::string FolderMissingReason() {
    return "保存先のフォルダーが見つかりません（ネットワークのドライブがつながっているか、"
           "確かめてください）";
}

std::string NotAFolderReason() { return "保存先はフォルダーではなく、ファイルです"; }

std::string NotAFileReason(const std::string& fileName, NotAFileKind kind) {
    return "結果のファイル" + QuotedName(fileName) + "が、ファイルではなく" + KindName(kind) +
           "です";
}

std::string NotAResultsFileReason(const std::string& fileName) {
    return QuotedName(fileName) +
           "は、ブリモラの結果のファイルではありません（見出しの行で始まって"
           "いません）";
}

ResultFolder::ResultFolder(std::string folder, MissingFolder missing, RecordFiles& files)
    : folder_(std::move(folder)), missing_(missing), files_(files) {}

std::string ResultFolder::Append(const QuizResult& result) const {
    if (std::string reason = ReadyFolder(); !reason.empty()) return reason;
    const std::string& name = result.fileName.empty() ? result.name : result.fileName;
    return AppendToFile(ResultFileName(name, result.computer), ResultCsvLine(result));
}

std::string ResultFolder::ReadyFolder() const {
    // A folder that is there is used as it is, whatever making it again answered (a read-only
    // mount answers EROFS, the root of a share "access denied").
    std::string notMade;
    if (missing_ == MissingFolder::MakeLastPart) {
        notMade = files_.MakeFolder(folder_);
        if (notMade.empty()) return "";
    }
    std::string reason;
    switch (files_.LookAtFolder(folder_, reason)) {
        case FolderLook::Folder:
            return "";
        case FolderLook::Missing:
            return missing_ == MissingFolder::MakeLastPart ? notMade : FolderMissingReason();
        case FolderLook::NotAFolder:
            return NotAFolderReason();
        case FolderLook::Unknown:
            break;
    }
    return reason;
}

// A new file gets its header and the record in one write by the one program whose exclusive
// create made it; every other program finds it there and appends as to any file, in its turn.
std::string ResultFolder::AppendToFile(const std::string& fileName,
                                       const std::string& record) const {
    std::string reason;
    for (int tries = 0; tries < kOpenTries; ++tries) {
        OpenedRecordFile opened = files_.Open(folder_, fileName, OpenMode::CreateNew);
        if (opened.answer == OpenAnswer::Opened) {
            opened.file->TakeTurn();
            return WrittenAndFlushed(*opened.file, FileStart() + record);
        }
        if (opened.answer == OpenAnswer::AlreadyThere)
            opened = files_.Open(folder_, fileName, OpenMode::Existing);
        switch (opened.answer) {
            case OpenAnswer::Opened:
                return AppendToExisting(*opened.file, fileName, record);
            case OpenAnswer::NotAFile:
                return NotAFileReason(fileName, opened.kind);
            case OpenAnswer::Failed:
                return opened.reason;
            case OpenAnswer::AlreadyThere:
            case OpenAnswer::Missing:
                break;
        }
        reason = opened.reason;
    }
    return reason.empty() ? FolderMissingReason() : reason;
}

std::string ResultFolder::AppendToExisting(RecordFile& file, const std::string& fileName,
                                           const std::string& record) const {
    std::string bytes;
    std::uint64_t size = 0;
    for (int look = 0;; ++look) {
        file.TakeTurn();
        // The size after the start: another program may append meanwhile, and the file ends
        // no sooner than what was read.
        if (std::string reason = file.ReadAt(0, FileStart().size(), bytes); !reason.empty())
            return reason;
        if (std::string reason = file.Size(size); !reason.empty()) return reason;
        const Start start = StartOf(bytes);
        if (start == Start::Foreign) return NotAResultsFileReason(fileName);
        if (start == Start::Whole) break;
        if (look + 1 == kHeaderLooks) {
            // A header cut short by a failed write is completed; nothing there is rewritten.
            return WrittenAndFlushed(file, FileStart().substr(bytes.size()) + record);
        }
        // The turn is given up meanwhile, for the program that made the file to write its header.
        file.EndTurn();
        std::this_thread::sleep_for(kBetweenHeaderLooks);
    }
    std::string lead;
    if (std::string reason = LeadAfter(file, size, lead); !reason.empty()) return reason;
    return WrittenAndFlushed(file, lead + record);
}
