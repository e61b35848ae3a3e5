/*
 * Carries the window's requests to the page's burimoraPage object and brings its answers back as
 * C++ values. The functions of namespace page call the scripts above them, which alone touch
 * JavaScript. Scripts made with EM_JS run synchronously, while those made with EM_ASYNC_JS suspend
 * the C++ side until the page's promise settles. Controls, measures and icons cross as plain
 * numbers, so their numbering here and in the page must agree.
 */
#include "web/page_calls.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

// Each call hands its texts as a pointer and a length, so that no NUL ends one early; a text the
// page gives back is in memory it allocated, freed here.
namespace {

// The scripts are JavaScript, which clang-format would take for C++.
// clang-format off
EM_JS(void, JsSetCaption, (const char* text, std::size_t length),
      { burimoraPage.setCaption(burimoraPage.text(text, length)); });
EM_JS(void, JsSetShown, (int control, bool shown), { burimoraPage.setShown(control, shown); });
EM_JS(void, JsFocus, (int control), { burimoraPage.focus(control); });
EM_JS(void, JsSetLabel, (const char* text, std::size_t length),
      { burimoraPage.setLabel(burimoraPage.text(text, length)); });
EM_JS(void, JsSetAnswer, (const char* text, std::size_t length),
      { burimoraPage.setAnswer(burimoraPage.text(text, length)); });
// The pointer belongs to the caller, as with the other scripts that return newText: it goes to
// Taken or TakenText exactly once, as dropping it would leak and handing it over twice would free
// it twice.
EM_JS(char*, JsAnswer, (), { return burimoraPage.newText(burimoraPage.answer()); });
EM_JS(void, JsClearChoices, (), { burimoraPage.clearChoices(); });
EM_JS(void, JsAddChoice,
      (const char* shown, std::size_t shownLength, const char* whole, std::size_t wholeLength), {
          burimoraPage.addChoice(burimoraPage.text(shown, shownLength),
                                 burimoraPage.text(whole, wholeLength));
      });
EM_JS(char*, JsSelectedChoice, (), { return burimoraPage.newText(burimoraPage.selectedChoice()); });
EM_JS(void, JsClearFileNames, (), { burimoraPage.clearFileNames(); });
EM_JS(void, JsAddFileName, (const char* text, std::size_t length),
      { burimoraPage.addFileName(burimoraPage.text(text, length)); });
EM_JS(char*, JsSelectedFileName, (),
      { return burimoraPage.newText(burimoraPage.selectedFileName()); });
EM_JS(void, JsSelectFileName, (const char* text, std::size_t length),
      { burimoraPage.selectFileName(burimoraPage.text(text, length)); });
EM_JS(void, JsSetOkEnabled, (bool enabled), { burimoraPage.setOkEnabled(enabled); });
EM_JS(void, JsSetBusy, (bool busy), { burimoraPage.setBusy(busy); });
EM_JS(void, JsBeep, (), { burimoraPage.beep(); });
EM_JS(int, JsDpi, (), { return burimoraPage.dpi(); });
EM_JS(int, JsClientWidth, (), { return burimoraPage.clientWidth(); });
EM_JS(int, JsClientHeight, (), { return burimoraPage.clientHeight(); });
EM_JS(void, JsSetClientWidth, (int pixels), { burimoraPage.setClientWidth(pixels); });
EM_JS(void, JsSetClientHeight, (int pixels), { burimoraPage.setClientHeight(pixels); });
EM_JS(void, JsPlace, (int control, int left, int top, int width, int height, bool fitting),
      { burimoraPage.place(control, left, top, width, height, fitting); });
EM_JS(int, JsMeasure, (int control, int what), { return burimoraPage.measure(control, what); });
EM_JS(bool, JsTakeLayoutRequest, (), { return burimoraPage.takeLayoutRequest(); });
EM_JS(bool, JsShouldYield, (), { return burimoraPage.shouldYield(); });

// Both texts are decoded as arguments, before showBox is awaited. The last argument is false here
// and true for a report, which also passes -1, a number IconIndex never gives.
EM_ASYNC_JS(void, JsShowMessage,
            (const char* text, std::size_t textLength, const char* title, std::size_t titleLength,
             int icon),
            {
                await burimoraPage.showBox(burimoraPage.text(text, textLength),
                                           burimoraPage.text(title, titleLength), icon, false);
            });
EM_ASYNC_JS(void, JsShowReport,
            (const char* text, std::size_t textLength, const char* title, std::size_t titleLength),
            {
                await burimoraPage.showBox(burimoraPage.text(text, textLength),
                                           burimoraPage.text(title, titleLength), -1, true);
            });
EM_ASYNC_JS(void, JsYield, (), { await burimoraPage.yieldToBrowser(); });
// A null folder becomes pointer 0, which Taken turns into nullopt, so that opening nothing can be
// told from a text.
EM_ASYNC_JS(char*, JsChooseQuizFiles, (), {
    const folder = await burimoraPage.chooseQuizFiles();
    return folder === null ? 0 : burimoraPage.newText(folder);
});
// clang-format on

struct Freeing {
    // The default deleter of unique_ptr would use delete, which must not be given memory that
    // belongs to free.
    void operator()(char* text) const { std::free(text); }
};

// Ownership is taken before anything else, so the buffer is freed on every way out, even when
// building the string throws. The returned string is a copy made while the buffer still exists. A
// null pointer gives nullopt and frees nothing.
std::optional<std::string> Taken(char* text) {
    const std::unique_ptr<char, Freeing> owned(text);
    if (!owned) return std::nullopt;
    return std::string(owned.get());
}

// A null pointer and an empty text both come out as "", so this suits only callers that need not
// tell them apart.
std::string TakenText(char* text) { return Taken(text).value_or(""); }

// The enumerator's number is how the page knows the control, so reordering Control without the
// page would make calls act on the wrong one.
int Index(Control control) { return static_cast<int>(control); }

// Sent as the "what" of JsMeasure: 0 to 3 in this order, so a new measure belongs at the end.
enum Measure { kLeft, kTop, kWidth, kHeight };

// Written out as a switch, so the numbers the page gets do not depend on the order in which
// MessageIcon lists its values.
int IconIndex(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Exclamation:
            return 0;
        case MessageIcon::Stop:
            return 1;
        case MessageIcon::Information:
            return 2;
    }
    // Reached only by a value outside the three cases, which is then shown as Information.
    return 2;
}

}  // namespace

namespace page {

void SetCaption(std::string_view caption) { JsSetCaption(caption.data(), caption.size()); }
void SetShown(Control control, bool shown) { JsSetShown(Index(control), shown); }
void Focus(Control control) { JsFocus(Index(control)); }
void SetLabel(std::string_view text) { JsSetLabel(text.data(), text.size()); }
void SetAnswer(std::string_view text) { JsSetAnswer(text.data(), text.size()); }
std::string Answer() { return TakenText(JsAnswer()); }
void ClearChoices() { JsClearChoices(); }
void AddChoice(std::string_view shown, std::string_view whole) {
    JsAddChoice(shown.data(), shown.size(), whole.data(), whole.size());
}
std::string SelectedChoice() { return TakenText(JsSelectedChoice()); }

// The new names replace the old list, so clearing comes first; without it each call would add to
// what is there. An empty vector leaves the list empty.
void SetFileNames(const std::vector<std::string>& names) {
    JsClearFileNames();
    for (const std::string& name : names) JsAddFileName(name.data(), name.size());
}

std::string SelectedFileName() { return TakenText(JsSelectedFileName()); }
void SelectFileName(std::string_view name) { JsSelectFileName(name.data(), name.size()); }
void SetOkEnabled(bool enabled) { JsSetOkEnabled(enabled); }
void SetBusy(bool busy) { JsSetBusy(busy); }
void Beep() { JsBeep(); }

int Dpi() { return JsDpi(); }
int ClientWidth() { return JsClientWidth(); }
int ClientHeight() { return JsClientHeight(); }
void SetClientWidth(int pixels) { JsSetClientWidth(pixels); }
void SetClientHeight(int pixels) { JsSetClientHeight(pixels); }

void Place(Control control, int left, int top, int width, int height) {
    JsPlace(Index(control), left, top, width, height, false);
}

void PlaceFitting(Control control, int left, int top, int width, int height) {
    JsPlace(Index(control), left, top, width, height, true);
}

int Left(Control control) { return JsMeasure(Index(control), kLeft); }
int Top(Control control) { return JsMeasure(Index(control), kTop); }
int Width(Control control) { return JsMeasure(Index(control), kWidth); }
int Height(Control control) { return JsMeasure(Index(control), kHeight); }

bool TakeLayoutRequest() { return JsTakeLayoutRequest(); }

void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) {
    JsShowMessage(text.data(), text.size(), title.data(), title.size(), IconIndex(icon));
}

void ShowReport(std::string_view text, std::string_view title) {
    JsShowReport(text.data(), text.size(), title.data(), title.size());
}

// Asking costs no suspension, so this can be called often; only a yes leads to the awaited
// JsYield.
void LetTheBrowserRun() {
    // Each suspension unwinds and rewinds the logic's stack, so a long file that asks after every
    // few lines is let go only once a frame's time has passed.
    if (JsShouldYield()) JsYield();
}

std::optional<std::string> ChooseQuizFiles() { return Taken(JsChooseQuizFiles()); }

}  // namespace page
