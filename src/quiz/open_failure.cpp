/*
 * Sorts system error codes into a few kinds of failure and words each kind in Japanese, as a full
 * sentence or as a phrase to follow a path. Both wordings return from a switch for the kinds they
 * know; only Other breaks out of it, to the lines that can quote the system's reason.
 */
#include "quiz/open_failure.h"

OpenFailure OpenFailureOf(std::error_code error) {
    // Comparing with std::errc asks the code's own category for a match, so codes need not be
    // generic ones. A path like a.txt/b, where a.txt is a file, gives not_a_directory: nothing can
    // have that name, so it counts as missing.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        return OpenFailure::Missing;
    }
    if (error == std::errc::is_a_directory) return OpenFailure::Folder;
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
        return OpenFailure::NoPermission;
    }
    if (error == std::errc::too_many_symbolic_link_levels) return OpenFailure::LinkLoop;
    if (error == std::errc::filename_too_long) return OpenFailure::NameTooLong;
    // A socket: opening it fails with "no such device or address".
    if (error == std::errc::no_such_device_or_address) return OpenFailure::NotAFile;
    // A code of 0 (no error) ends here too.
    return OpenFailure::Other;
}

std::string FileOpenFailureText(OpenFailure failure, const std::string& systemReason) {
    // Without a default label, compilers that check enum switches can warn when a new kind has no
    // text.
    switch (failure) {
        case OpenFailure::Missing:
            return "ファイルが見つかりません。消されたか、名前が変えられた可能性があります。";
        case OpenFailure::Folder:
            return "これはフォルダーです。問題ファイルではありません。";
        case OpenFailure::NotAFile:
            // A device or a pipe named like a quiz file could block the program for good.
            return "普通のファイルではないので読み込めません。";
        case OpenFailure::NoPermission:
            return "ファイルを読む権限がありません（ファイルか、それが入っているフォルダーの権限"
                   "が足りません）。";
        case OpenFailure::LinkLoop:
            return "シンボリックリンクが輪になっていて（リンクの先がまたリンクで、元に戻ります）、"
                   "ファイルにたどり着けません。";
        case OpenFailure::NameTooLong:
            return "ファイルの場所と名前（パス）が長すぎて、開けません。";
        case OpenFailure::Other:
            break;
    }
    // An empty reason would leave empty brackets in the message.
    if (systemReason.empty()) return "ファイルを開けません。";
    return "ファイルを開けません（システムの理由: " + systemReason + "）。";
}

std::string PathFailurePhrase(OpenFailure failure, const std::string& systemReason) {
    switch (failure) {
        case OpenFailure::Missing:
            return "が見つかりません";
        case OpenFailure::Folder:
            return "はフォルダーです";
        case OpenFailure::NotAFile:
            return "は普通のファイルではありません";
        case OpenFailure::NoPermission:
            return "を読む権限がありません（それ自体か、それが入っているフォルダーの権限が足りま"
                   "せん）";
        case OpenFailure::LinkLoop:
            return "はシンボリックリンクが輪になっていて、たどり着けません";
        case OpenFailure::NameTooLong:
            return "は場所と名前（パス）が長すぎて、開けません";
        case OpenFailure::Other:
            break;
    }
    // No full stop here, unlike the sentence above, so a message can go on after the phrase.
    if (systemReason.empty()) return "を開けません";
    return "を開けません（システムの理由: " + systemReason + "）";
}
