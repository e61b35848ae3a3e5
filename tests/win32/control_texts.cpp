/*
 * Asks a control for its row count, then for each row's length and text; the two public functions
 * differ only in the messages they hand to the shared loop.
 */
#include "control_texts.h"

#include <algorithm>

#include "program_under_test.h"

namespace {

// The rows of a list box or a combo box: the messages differ, the reading does not.
std::vector<std::string> ListedRows(HWND control, UINT countMessage, UINT lengthMessage,
                                    UINT textMessage) {
    std::vector<std::string> rows;
    const auto count = SendMessageW(control, countMessage, 0, 0);
    for (LRESULT row = 0; row < count; ++row) {
        // One more than the length, for the terminating null: a row of 9 characters gets a buffer
        // of 10.
        std::wstring text(
            static_cast<std::size_t>(SendMessageW(control, lengthMessage, row, 0)) + 1, L'\0');
        const auto length =
            SendMessageW(control, textMessage, row, reinterpret_cast<LPARAM>(text.data()));
        // A failed read returns -1, which becomes an empty row here.
        text.resize(static_cast<std::size_t>(std::max<LRESULT>(length, 0)));
        rows.push_back(Narrow(text));
    }
    return rows;
}

}  // namespace

std::vector<std::string> ListedFiles(HWND list) {
    return ListedRows(list, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
}

std::vector<std::string> ListedChoices(HWND combo) {
    return ListedRows(combo, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}
