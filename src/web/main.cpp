#include <emscripten.h>

#include <optional>

#include "play/clock_random.h"
#include "play/program_folder.h"
#include "play/quiz_location.h"
#include "play/start_up.h"
#include "web/web_window.h"

namespace {

// The page lives as long as the tab: the window is made once and never ended.
WebWindow* theWindow = nullptr;

}  // namespace

// The page's events (window.js). The page calls one at a time and none while another runs.
extern "C" EMSCRIPTEN_KEEPALIVE void burimora_event(int event) {
    if (theWindow) theWindow->Forward(static_cast<PageEvent>(event));
}

extern "C" EMSCRIPTEN_KEEPALIVE void burimora_lay_out() {
    if (theWindow) theWindow->LayOut();
}

// The page has put its files in its in-memory folder before this runs, and starts as the desktop
// program does with no argument: its own folder listed.
int main() {
    static ClockRandom random;
    const QuizLocation location = LocateQuizzes(ProgramFolder(), std::nullopt);
    static WebWindow window(location.folder, random);
    theWindow = &window;
    StartShowing(window, location, std::nullopt);
    EM_ASM({ burimoraPage.started(); });
    return 0;
}
