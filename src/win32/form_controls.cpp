#include "win32/form_controls.h"

#include <algorithm>

#include "play/form_design.h"
#include "quiz/answer_box.h"
#include "win32/control_ids.h"
#include "win32/twips.h"

namespace {

HWND CreateControl(HWND form, const wchar_t* className, const wchar_t* text, DWORD style,
                   DWORD extendedStyle, int id) {
    return CreateWindowExW(extendedStyle, className, text, WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0,
                           0, 0, form, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(form, GWLP_HINSTANCE)),
                           nullptr);
}

DWORD Shown(Control control) { return DesignPlaceOf(control).shown ? WS_VISIBLE : 0; }

}  // namespace

FormControls::FormControls(HWND form)
    : fileList(CreateControl(form, L"LISTBOX", L"",
                             Shown(Control::FileList) | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY |
                                 LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS,
                             WS_EX_CLIENTEDGE, kFileListId)),
      // SS_NOPREFIX: a quiz text's "&" is shown, not taken for a keyboard shortcut.
      // SS_EDITCONTROL: a word longer than a line (a hostile file's) wraps as in an edit box
      // rather than running off the label.
      questionLabel(
          CreateControl(form, L"STATIC", L"",
                        Shown(Control::QuestionLabel) | SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL, 0,
                        kQuestionLabelId)),
      answerBox(CreateControl(form, L"EDIT", L"",
                              Shown(Control::AnswerBox) | WS_TABSTOP | ES_AUTOHSCROLL,
                              WS_EX_CLIENTEDGE, kAnswerBoxId)),
      answerList(
          CreateControl(form, L"COMBOBOX", L"",
                        Shown(Control::AnswerList) | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0,
                        kAnswerListId)),
      okButton(CreateControl(form, L"BUTTON", L"OK",
                             Shown(Control::OkButton) | WS_TABSTOP | WS_DISABLED | BS_DEFPUSHBUTTON,
                             0, kOkButtonId)),
      // The label's own name is its text, which the system would read with its first "&" taken
      // for a keyboard shortcut's mark; so it is named by the question as well.
      questionLabelAnnotation_(questionLabel, L"", L""),
      answerBoxAnnotation_(answerBox, L"", L"答えを入力して Enter で決定します"),
      // The list keeps the system's name and value, by which it tells the answer picked, as the
      // Qt window does.
      answerListAnnotation_(answerList, std::nullopt, L"答えを一覧から選んで Enter で決定します"),
      fileListAnnotation_(fileList, L"問題ファイルの一覧",
                          L"問題ファイルを選んで Enter で始めます"),
      okButtonAnnotation_(okButton, std::nullopt, L"答えを決定します。選んだ問題を始めます") {
    // An edit box takes 30,000 characters until told otherwise; the practice rounds count on the
    // answer box taking as much as the Qt window's.
    SendMessageW(answerBox, EM_SETLIMITTEXT, kAnswerBoxCapacity, 0);
}

HWND FormControls::Of(Control control) const {
    switch (control) {
        case Control::QuestionLabel:
            return questionLabel;
        case Control::AnswerBox:
            return answerBox;
        case Control::AnswerList:
            return answerList;
        case Control::FileList:
            return fileList;
        case Control::OkButton:
            return okButton;
    }
    return nullptr;
}

bool FormControls::AllCreated() const {
    return std::all_of(std::begin(kAllControls), std::end(kAllControls),
                       [this](Control control) { return Of(control) != nullptr; });
}

void FormControls::PlaceAtDesign(HFONT font, int textHeight, UINT dpi) {
    for (Control control : kAllControls) {
        HWND handle = Of(control);
        SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        const DesignPlace place = DesignPlaceOf(control);
        int height = TwipsToPixels(place.height, static_cast<int>(dpi));
        // The box and the button are never lower than their text needs, so that large fonts
        // stay readable. A drop-down list makes its box as high as its font needs by itself.
        if (control == Control::AnswerBox) height = std::max(height, textHeight + PixelsAt(8, dpi));
        if (control == Control::OkButton) height = std::max(height, textHeight + PixelsAt(10, dpi));
        if (control == Control::AnswerList) height = DroppedHeight();
        SetWindowPos(handle, nullptr, TwipsToPixels(place.left, static_cast<int>(dpi)),
                     TwipsToPixels(place.top, static_cast<int>(dpi)),
                     TwipsToPixels(place.width, static_cast<int>(dpi)), height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(handle, nullptr, TRUE);
    }
}

void FormControls::NameByQuestion(const std::wstring& shownQuestion) {
    questionLabelAnnotation_.Rename(shownQuestion);
    answerBoxAnnotation_.Rename(shownQuestion);
}

int FormControls::DroppedHeight() const {
    // The height given to a drop-down list is that of its box and its open list together.
    constexpr int kItemsShown = 8;
    const auto boxHeight = SendMessageW(answerList, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    const auto itemHeight = SendMessageW(answerList, CB_GETITEMHEIGHT, 0, 0);
    return static_cast<int>(boxHeight + 8 + kItemsShown * itemHeight);
}
