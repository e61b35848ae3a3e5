#include "results/record_files.h"

#include <emscripten.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

// A record file lives in the folder the student picked once a session, where the browser can
// write to one (window.js): it is read when opened, so that the record writer's rules (the
// program's header, a cut last line mended) run over the real file, and what the writer appends
// is written at its end when closed. Where no folder was picked, each record file is kept in the
// page's memory for the session and offered whole as a download whenever a record was added; so
// is the whole file when writing to the folder fails, so that what the student finished is kept
// for the teacher's results folder.
namespace {

// What the page found under a record file's name in the picked folder.
enum PageFile { kFileRead = 0, kNoFile = 1, kFolderThere = 2, kNoPickedFolder = 3 };

// clang-format off
// The script is JavaScript, which clang-format would take for C++.
EM_ASYNC_JS(int, ReadPickedFile, (const char* name, std::size_t nameLength, char** bytes,
                                  std::size_t* length), {
    const file = await burimoraPage.readRecordFile(burimoraPage.text(name, nameLength));
    if (!(file instanceof Uint8Array)) return file;
    const pointer = _malloc(file.length + 1);
    HEAPU8.set(file, pointer);
    HEAPU32[bytes >> 2] = pointer;
    HEAPU32[length >> 2] = file.length;
    return 0;
});
EM_ASYNC_JS(int, WritePickedFile, (const char* name, std::size_t nameLength, double at,
                                   const char* bytes, std::size_t length), {
    return await burimoraPage.writeRecordFile(burimoraPage.text(name, nameLength), at,
                                              HEAPU8.slice(bytes, bytes + length));
});
EM_JS(void, OfferDownload, (const char* name, std::size_t nameLength, const char* bytes,
                            std::size_t length), {
    burimoraPage.offerRecord(burimoraPage.text(name, nameLength),
                             HEAPU8.slice(bytes, bytes + length));
});
// clang-format on

class PageRecordFile : public RecordFile {
public:
    // The session's file in memory.
    PageRecordFile(std::string name, std::string& bytes)
        : name_(std::move(name)), bytes_(bytes), openedAt_(bytes.size()) {}
    // The picked folder's file, as read.
    PageRecordFile(std::string name, std::string&& read)
        : name_(std::move(name)),
          read_(std::move(read)),
          bytes_(read_),
          openedAt_(read_.size()),
          inFolder_(true) {}

    void TakeTurn() override {}
    void EndTurn() override {}

    std::string Size(std::uint64_t& size) override {
        size = bytes_.size();
        return "";
    }

    std::string ReadAt(std::uint64_t offset, std::size_t count, std::string& bytes) override {
        bytes = offset < bytes_.size() ? bytes_.substr(offset, count) : std::string();
        return "";
    }

    std::string Append(std::string_view bytes) override {
        bytes_.append(bytes);
        appended_ = appended_ || !bytes.empty();
        return "";
    }

    std::string Flush() override { return ""; }

    std::string Close() override {
        if (appended_ && !WrittenToFolder())
            OfferDownload(name_.data(), name_.size(), bytes_.data(), bytes_.size());
        appended_ = false;
        openedAt_ = bytes_.size();
        return "";
    }

    ~PageRecordFile() override { static_cast<void>(Close()); }

private:
    bool WrittenToFolder() const {
        return inFolder_ && WritePickedFile(name_.data(), name_.size(), openedAt_,
                                            bytes_.data() + openedAt_, bytes_.size() - openedAt_);
    }

    std::string name_;
    std::string read_;
    std::string& bytes_;
    std::size_t openedAt_;  // where what this opening appends begins
    bool inFolder_ = false;
    bool appended_ = false;
};

struct Freeing {
    void operator()(char* bytes) const { std::free(bytes); }
};

// The answer to an opening that the file's being there or not refuses, as the desktop gives it.
std::optional<OpenedRecordFile> Refused(OpenMode mode, bool there) {
    if (mode == OpenMode::CreateNew && there)
        return OpenedRecordFile{OpenAnswer::AlreadyThere, {}, {}, {}};
    if (mode == OpenMode::Existing && !there)
        return OpenedRecordFile{OpenAnswer::Missing, {}, {}, {}};
    return std::nullopt;
}

class PageRecordFiles : public RecordFiles {
public:
    // Whatever the settings name, the records go to the picked folder or the page's downloads.
    FolderLook LookAtFolder(const std::string&, std::string&) override {
        return FolderLook::Folder;
    }
    std::string MakeFolder(const std::string&) override { return ""; }

    OpenedRecordFile Open(const std::string&, const std::string& fileName, OpenMode mode) override {
        char* bytes = nullptr;
        std::size_t length = 0;
        const int found = ReadPickedFile(fileName.data(), fileName.size(), &bytes, &length);
        const std::unique_ptr<char, Freeing> owned(bytes);
        if (found == kNoPickedFolder) return OpenInMemory(fileName, mode);
        if (found == kFolderThere) return {OpenAnswer::NotAFile, {}, NotAFileKind::Folder, {}};
        const bool there = found == kFileRead;
        if (std::optional<OpenedRecordFile> refused = Refused(mode, there))
            return std::move(*refused);
        std::string read = there ? std::string(owned.get(), length) : std::string();
        return {OpenAnswer::Opened,
                std::make_unique<PageRecordFile>(fileName, std::move(read)),
                {},
                {}};
    }

private:
    OpenedRecordFile OpenInMemory(const std::string& fileName, OpenMode mode) {
        if (std::optional<OpenedRecordFile> refused = Refused(mode, files_.count(fileName) > 0))
            return std::move(*refused);
        return {OpenAnswer::Opened,
                std::make_unique<PageRecordFile>(fileName, files_[fileName]),
                {},
                {}};
    }

    std::map<std::string, std::string> files_;  // the session's, where no folder was picked
};

}  // namespace

RecordFiles& SystemRecordFiles() {
    static PageRecordFiles files;
    return files;
}
