// burimora-driver: plays quizzes in the real ブリモラ window from outside, through window
// messages, and checks what it shows. Run under Wine with a display (tools/test-windows-window):
//   burimora-driver.exe [GoogleTest options] [--program=PATH\burimora.exe] [--dpi=N]
// --dpi tells the DPI the window is to find itself at, as the Wine prefix was set up;
// --screenshots=FOLDER has a course played by keyboard saved there as BMP pictures.
#include <gtest/gtest.h>

#include <string>

#include "driver_settings.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const std::string program = "--program=";
    const std::string dpi = "--dpi=";
    const std::string screenshots = "--screenshots=";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind(program, 0) == 0) DriverSettings().program = arg.substr(program.size());
        if (arg.rfind(dpi, 0) == 0)
            DriverSettings().expectedDpi = std::stoul(arg.substr(dpi.size()));
        if (arg.rfind(screenshots, 0) == 0)
            DriverSettings().screenshots = arg.substr(screenshots.size());
    }
    return RUN_ALL_TESTS();
}
