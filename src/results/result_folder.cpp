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

Start StartOf(const std::string& bytes) {
    const std::string& start = FileStart();
    const std::string& header = ResultCsvHeader();
    if (bytes.compare(0, start.size(), start) == 0 && bytes.size() >= start.size())
        return Start::Whole;
    // The summary reads a file without the mark too.
    if (bytes.compare(0, header.size(), header) == 0 && bytes.size() >= header.size())
        return Start::Whole;
    return start.compare(0, bytes.size(), bytes) == 0 ? Start::CutShort : Start::Foreign;
}

std::string WrittenAndFlushed(RecordFile& file, std::string_view bytes) {
    std::string reason = file.Append(bytes);
    if (reason.empty()) reason = file.Flush();
    const std::string closed = file.Close();
    return reason.empty() ? closed : reason;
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
    return AppendToFile(ResultFileName(result.name, result.computer), ResultCsvLine(result));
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
// create made it; every other program finds it there and appends as to any file.
std::string ResultFolder::AppendToFile(const std::string& fileName,
                                       const std::string& record) const {
    std::string reason;
    for (int tries = 0; tries < kOpenTries; ++tries) {
        OpenedRecordFile opened = files_.Open(folder_, fileName, OpenMode::CreateNew);
        if (opened.answer == OpenAnswer::Opened)
            return WrittenAndFlushed(*opened.file, FileStart() + record);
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
        std::this_thread::sleep_for(kBetweenHeaderLooks);
    }
    // A record written partly (a disk that filled up midway) is left as it is, ended, so that
    // this one starts on a line of its own instead of joining it.
    std::string end;
    if (std::string reason = file.ReadAt(size - 2, 2, end); !reason.empty()) return reason;
    return WrittenAndFlushed(file, end == "\r\n" ? record : "\r\n" + record);
}
