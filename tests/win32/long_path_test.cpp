// A folder deeper than MAX_PATH given in the extended-length form ("\\?\C:\..."), as Explorer or
// a script may hand it over: listed, and its quiz played; and the program's manifest lets the
// system's own functions take long paths as well.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "driver_settings.h"
#include "play/form_design.h"
#include "program_under_test.h"
#include "quiz_folder.h"
#include "win32/control_ids.h"

namespace {

const std::wstring kExtended = LR"(\\?\)";

TEST(LongPath, AFolderDeeperThanMaxPathGivenInTheExtendedFormIsListedAndPlayed) {
    QuizFolder top;
    std::wstring deep = top.Path().wstring();
    std::vector<std::wstring> folders;
    while (deep.size() < 400) {
        deep += L"\\" + std::wstring(50, L'深');
        folders.push_back(deep);
        ASSERT_TRUE(CreateDirectoryW((kExtended + deep).c_str(), nullptr));
    }
    // Written at the top, moved down: only the program is to need the long path.
    const Quiz quiz{"深い", {{"何？", 10, {"なに"}}}};
    const std::filesystem::path written = top.Write("深い.tst", quiz);
    const std::wstring file = deep + L"\\深い.tst";
    ASSERT_TRUE(MoveFileW((kExtended + written.wstring()).c_str(), (kExtended + file).c_str()));

    {
        ProgramUnderTest program(DriverSettings().program, {kExtended + file}, top.Path());
        ASSERT_NE(program.Window(), nullptr) << "the quiz window did not show";
        HWND list = program.Control(kFileListId);
        EXPECT_EQ(program.BoxNow(), nullptr) << "a box opened";
        // The file given is picked: Enter starts it.
        ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(program.Control(kOkButtonId)); }))
            << "the file given is not picked";
        EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 1);
        program.PressKey(list, VK_RETURN);
        HWND answerBox = program.Control(kAnswerBoxId);
        ASSERT_TRUE(WaitUntil([&] { return program.Focus() == answerBox; }))
            << "the quiz did not start";
        program.Type(answerBox, "なに");
        program.PressKey(answerBox, VK_RETURN);
        const OpenBox box = program.WaitForBox();
        EXPECT_EQ(box.text, "正解です！");
        program.AnswerBox(box);
        EXPECT_EQ(program.WaitForBox().title, kApplicationTitle);
    }

    DeleteFileW((kExtended + file).c_str());
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder)
        RemoveDirectoryW((kExtended + *folder).c_str());
}

TEST(LongPath, TheManifestDeclaresTheProgramAwareOfLongPaths) {
    const HMODULE program =
        LoadLibraryExW(DriverSettings().program.c_str(), nullptr,
                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(program, nullptr);
    const HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(1), RT_MANIFEST);
    ASSERT_NE(found, nullptr) << "the program carries no manifest";
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(program, found)));
    const std::string manifest(bytes, SizeofResource(program, found));
    FreeLibrary(program);
    EXPECT_NE(manifest.find("<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/"
                            "WindowsSettings\">true</longPathAware>"),
              std::string::npos)
        << manifest;
}

}  // namespace
