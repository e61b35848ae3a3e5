#include "results/record_files.h"

#include <emscripten.h>

#include <map>
#include <memory>
#include <string>

// Each record file is kept in the page's memory for the session, written exactly as on the
// desktop, and handed to the page whenever a record has been added: the page appends it to the
// file of that name in a folder the student picked once a session, where the browser can write to
// one (window.js), and offers the whole file as a download elsewhere, so that what the student
// finished is kept for the teacher's results folder.
namespace {

// clang-format off
// The script is JavaScript, which clang-format would take for C++.
EM_JS(void, OfferRecord, (const char* name, std::size_t nameLength, const char* bytes,
                          std::size_t length, std::size_t appendedFrom), {
    burimoraPage.offerRecord(burimoraPage.text(name, nameLength),
                             HEAPU8.slice(bytes, bytes + length),
                             HEAPU8.slice(bytes + appendedFrom, bytes + length));
});
// clang-format on

class PageRecordFile : public RecordFile {
public:
    PageRecordFile(std::string name, std::string& bytes)
        : name_(std::move(name)), bytes_(bytes), openedAt_(bytes.size()) {}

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
        if (appended_)
            OfferRecord(name_.data(), name_.size(), bytes_.data(), bytes_.size(), openedAt_);
        appended_ = false;
        openedAt_ = bytes_.size();
        return "";
    }

    ~PageRecordFile() override { static_cast<void>(Close()); }

private:
    std::string name_;
    std::string& bytes_;
    std::size_t openedAt_;  // where what this opening appends begins
    bool appended_ = false;
};

class PageRecordFiles : public RecordFiles {
public:
    // Whatever the settings name, the records go to the page's downloads.
    FolderLook LookAtFolder(const std::string&, std::string&) override {
        return FolderLook::Folder;
    }
    std::string MakeFolder(const std::string&) override { return ""; }

    OpenedRecordFile Open(const std::string&, const std::string& fileName, OpenMode mode) override {
        const bool there = files_.count(fileName) > 0;
        if (mode == OpenMode::CreateNew && there) return {OpenAnswer::AlreadyThere, {}, {}, {}};
        if (mode == OpenMode::Existing && !there) return {OpenAnswer::Missing, {}, {}, {}};
        return {OpenAnswer::Opened,
                std::make_unique<PageRecordFile>(fileName, files_[fileName]),
                {},
                {}};
    }

private:
    std::map<std::string, std::string> files_;
};

}  // namespace

RecordFiles& SystemRecordFiles() {
    static PageRecordFiles files;
    return files;
}
