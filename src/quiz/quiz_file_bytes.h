#pragma once

#include <optional>
#include <streambuf>
#include <string>
#include <utility>

// The bytes of an opened quiz file. A read that the system fails (a broken disk, a USB stick
// pulled out) ends the bytes as the end of the file would, and ReadError then says why, so that
// the reader never takes the part it got for the whole file.
//
// Besides reading (underflow), an implementation tells where it stands (seekoff with offset 0
// from the current position) and goes back there (seekpos): the reader looks ahead over the blank
// lines at the end of a file and returns when a question follows them.
class QuizFileBytes : public std::streambuf {
public:
    // The system's own words for the read that failed; empty while every read has succeeded.
    const std::optional<std::string>& ReadError() const { return readError_; }

protected:
    void SetReadError(std::string reason) { readError_ = std::move(reason); }

private:
    std::optional<std::string> readError_;
};
