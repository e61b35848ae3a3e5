"""What the installer and the uninstaller do around the user, with nothing installed at the start:
- the Start-menu shortcut to the program's folder is made, and removed with the rest;
- a running ブリモラ is closed by the silent installer and the quiet uninstall command, which then
  do their work and end with status 0;
- a copy that will not close (stubborn-window.exe) makes them change nothing and fail;
- the interactive uninstaller asks to close it, with Retry and Cancel (press-button.exe answers);
- the quiet uninstall command ends when the uninstallation has ended, leaves nothing in %TEMP%,
  and takes away the folders above the installation that the installer made, and only those;
- uninstall.exe /S run by hand leaves nothing in %TEMP% either, once it has ended;
- every page of the installer and the uninstaller, walked as a teacher does, is in Japanese.
"""
import re
import subprocess

from .wine import (LIMIT, CheckFailed, expect, reg_value, unix_path, wait_until, wine,
                   wine_processes, windows_env)

UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Burimora"
# The buttons of a message box, as Windows numbers them.
IDCANCEL, IDRETRY = 2, 4


def files_under(folder):
    return sorted(str(path.relative_to(folder)) for path in folder.rglob("*"))


class Setup:
    def __init__(self, setup_exe, read_file_list, stubborn, press_button):
        self.press_button = press_button
        self.setup_exe = setup_exe
        self.read_file_list = read_file_list
        self.stubborn = stubborn
        self.default_dir = windows_env("LOCALAPPDATA") + r"\Programs\Burimora"
        self.start_menu = unix_path(windows_env("APPDATA") +
                                    r"\Microsoft\Windows\Start Menu\Programs\ブリモラ")
        self.temp = unix_path(windows_env("TEMP"))

    def install(self, folder=None):
        args = ["/S"] + ([f"/D={folder}"] if folder else [])
        return wine(self.setup_exe, *args).returncode

    def quiet_uninstall(self):
        """Runs the uninstall entry's quiet command as Settings does; its status."""
        command = reg_value(UNINSTALL_KEY, "QuietUninstallString")
        if command is None:
            raise CheckFailed("no quiet uninstall command")
        match = re.match(r'^"([^"]+)" (.*)$', command)
        if not match or " " in match.group(2).split("_?=")[-1]:
            raise CheckFailed(f"cannot run the quiet uninstall command: {command}")
        temp_before = files_under(self.temp)
        status = wine(match.group(1), *match.group(2).split(" ")).returncode
        # The uninstaller's program file goes once it has ended, by a helper it leaves behind.
        if not wait_until(lambda: not wine_processes(r"(?i)cmd\.exe.*uninstall"), 60):
            raise CheckFailed("the uninstaller's clean-up did not end")
        left = sorted(set(files_under(self.temp)) - set(temp_before))
        if left:
            raise CheckFailed(f"the uninstallation left in %TEMP%: {left}")
        return status

    def press(self, button, text=""):
        """Answers the setup's window with button (press-button.exe); the dialog's texts."""
        out = wine(self.press_button, str(button), *([text] if text else []))
        if out.returncode != 0:
            raise CheckFailed(f"no setup window with button {button} {text}")
        return out.stdout.decode("utf-8", "replace")

    def interactive_uninstaller(self):
        """The uninstall entry's UninstallString, run as Settings runs it."""
        command = reg_value(UNINSTALL_KEY, "UninstallString")
        match = re.match(r'^"([^"]+)" (_\?=\S+)$', command or "")
        expect(match is not None, f"the uninstall command runs in place: {command}")
        return subprocess.Popen(["wine", match.group(1), match.group(2)],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def start_program(self, folder):
        program = subprocess.Popen(["wine", folder + r"\burimora.exe"],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if wine(self.read_file_list).returncode != 0:
            program.kill()
            raise CheckFailed("ブリモラ did not show its window")
        return program

    def start_stubborn(self):
        program = subprocess.Popen(["wine", self.stubborn], stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, text=True)
        if program.stdout.readline().strip() != "ready":
            program.kill()
            raise CheckFailed("stubborn-window.exe did not start")
        return program


def check_shortcuts(setup):
    # A new account has no %LOCALAPPDATA%\Programs, which the installer then makes.
    setup.programs_made = not unix_path(setup.default_dir).parent.exists()
    expect(setup.install() == 0, "installed silently")
    folder_link = setup.start_menu / "問題フォルダーを開く.lnk"
    expect(folder_link.is_file(), "the Start menu has 問題フォルダーを開く")
    # A shortcut keeps its target's path in UTF-16.
    target = setup.default_dir.encode("utf-16-le")
    expect(target in folder_link.read_bytes() and
           (setup.default_dir + r"\burimora.exe").encode("utf-16-le") not in folder_link.read_bytes(),
           "問題フォルダーを開く opens the program's folder itself")
    expect((setup.start_menu / "ブリモラ.lnk").is_file(), "the Start menu has ブリモラ")


def check_running_program(setup):
    folder = unix_path(setup.default_dir)
    program = setup.start_program(setup.default_dir)
    expect(setup.install() == 0, "installing again while ブリモラ runs succeeds")
    expect(wait_until(lambda: program.poll() is not None, 5), "the installer closed ブリモラ")

    program = setup.start_program(setup.default_dir)
    expect(setup.quiet_uninstall() == 0, "the quiet uninstall while ブリモラ runs succeeds")
    expect(wait_until(lambda: program.poll() is not None, 5), "the uninstaller closed ブリモラ")
    expect(not folder.exists(), "the installation's folder is gone")
    expect(folder.parent.exists() != setup.programs_made,
           "the Programs folder is gone if the installer made it, else kept")
    expect(not setup.start_menu.exists(), "the Start-menu folder and its shortcuts are gone")
    expect(reg_value(UNINSTALL_KEY, "DisplayName") is None, "the uninstall entry is gone")


def check_stubborn_program(setup):
    expect(setup.install() == 0, "installed silently")
    folder = unix_path(setup.default_dir)
    installed = {name: (folder / name).read_bytes() for name in files_under(folder)}
    stubborn = setup.start_stubborn()
    try:
        expect(setup.install() != 0, "installing while a ブリモラ will not close fails")
        expect(setup.quiet_uninstall() != 0, "the quiet uninstall while a ブリモラ will not close fails")
        expect(stubborn.poll() is None, "the stubborn copy still runs")
        expect({name: (folder / name).read_bytes() for name in files_under(folder)} == installed,
               "every installed file is there as it was")
        expect(reg_value(UNINSTALL_KEY, "DisplayName") is not None, "the uninstall entry stays")
        expect((setup.start_menu / "問題フォルダーを開く.lnk").is_file(), "the shortcuts stay")
    finally:
        stubborn.kill()
        stubborn.wait()
    expect(setup.quiet_uninstall() == 0, "once it has ended, the quiet uninstall succeeds")
    expect(not folder.exists(), "the installation's folder is gone")


def check_asking_to_close(setup):
    """The interactive uninstallation (the uninstall entry's UninstallString) while a ブリモラ
    runs: the user is asked to close it; Cancel changes nothing, Retry once it is closed goes on."""
    expect(setup.install() == 0, "installed silently")
    folder = unix_path(setup.default_dir)
    installed = files_under(folder)
    uninstaller, press = setup.interactive_uninstaller, setup.press
    ask = "終了してから「再試行」"
    stubborn = setup.start_stubborn()
    try:
        running = uninstaller()
        press(1)  # the confirmation page's アンインストール
        expect("ブリモラが起動しています" in press(IDCANCEL, ask),
               "the user is asked, in Japanese, to close ブリモラ")
        expect(running.wait(LIMIT) != 0, "Cancel ends the uninstaller with a failure")
        expect(files_under(folder) == installed, "Cancel leaves every file")

        running = uninstaller()
        press(1)
        press(IDRETRY, ask)
        expect(ask in press(f"?{IDRETRY}", ask), "Retry while ブリモラ runs asks again")
    finally:
        stubborn.kill()
        stubborn.wait()
    press(IDRETRY, ask)
    press(1, "")  # the last page's 閉じる, once the uninstallation has ended
    expect(running.wait(LIMIT) == 0, "Retry once ブリモラ has ended uninstalls")
    expect(wait_until(lambda: not folder.exists(), 60), "the installation's folder is gone")


def check_uninstall_by_hand(setup):
    """uninstall.exe /S in the program's folder, as the README offers: NSIS runs it on from a copy
    in %TEMP% and returns at once; once that has ended, the copy is gone too."""
    expect(setup.install() == 0, "installed silently")
    folder = unix_path(setup.default_dir)
    temp_before = files_under(setup.temp)
    expect(wine(setup.default_dir + r"\uninstall.exe", "/S").returncode == 0,
           "uninstall.exe /S started")
    expect(wait_until(lambda: not wine_processes(r"(?i)~nsu|cmd\.exe.*uninstall"), 60),
           "the uninstaller's copy and its clean-up ended")
    expect(not folder.exists(), "the installation's folder is gone")
    left = sorted(set(files_under(setup.temp)) - set(temp_before))
    expect(not left, f"nothing left in %TEMP% ({left})")


def check_nested_folders(setup):
    drive = unix_path("C:\\")
    # All new: every folder the installer made goes.
    expect(setup.install(r"C:\new\deeper\Burimora") == 0, r"installed into C:\new\deeper\Burimora")
    expect(setup.quiet_uninstall() == 0, "uninstalled")
    expect(not (drive / "new").exists(), r"C:\new and every folder in it, made by the installer, are gone")

    # Under a folder that was there: it stays; and a made folder that the user has put a file in
    # stays too, with the file.
    (drive / "kept").mkdir()
    expect(setup.install(r"C:\kept\made\also\Burimora") == 0, r"installed into C:\kept\made\also\Burimora")
    (drive / "kept/made/note.txt").write_text("mine")
    expect(setup.quiet_uninstall() == 0, "uninstalled")
    expect(not (drive / "kept/made/also").exists(), r"C:\kept\made\also is gone")
    expect((drive / "kept/made/note.txt").read_text() == "mine",
           r"C:\kept\made stays with the user's file")
    (drive / "kept/made/note.txt").unlink()
    (drive / "kept/made").rmdir()
    expect((drive / "kept").is_dir(), r"C:\kept, there before, stays")
    (drive / "kept").rmdir()


def english_words(texts):
    """The words in Latin letters of a setup's texts, but for the keys named on buttons ("次へ(&N)"),
    file paths and the units of sizes (MB). (A static control showing an image has for its text
    the image's resource number, after U+FFFF.)"""
    found = []
    for text in (text for text in texts if not text.startswith("\uffff")):
        text = re.sub(r"\(&[A-Z]\)", "", text)
        found += [word for word in re.findall(r"\S*[A-Za-z]+\S*", text)
                  if "\\" not in word and word not in ("B", "KB", "MB", "GB")]
    return found


def check_pages_in_japanese(setup):
    """The installer and the uninstaller, opened as a teacher opens them, through each of their
    pages: every text, page and button, is Japanese."""
    texts = []
    installer = subprocess.Popen(["wine", setup.setup_exe], stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
    # Each page is known by its heading; the last page's run box (checked) starts ブリモラ.
    for heading in ("セットアップへようこそ", "インストール先の選択", "セットアップの完了"):
        texts += setup.press(1, heading).splitlines()
    expect(installer.wait(LIMIT) == 0, "the installer, page by page, installs")
    expect(wine(setup.read_file_list).returncode == 0, "the last page started ブリモラ")
    wine("taskkill", "/im", "burimora.exe")
    expect(wait_until(lambda: not wine_processes(r"\\burimora\.exe"), 10), "ブリモラ closed")
    uninstaller = setup.interactive_uninstaller()
    for heading in ("のアンインストール", "アンインストールの完了"):
        texts += setup.press(1, heading).splitlines()
    expect(uninstaller.wait(LIMIT) == 0, "the uninstaller, page by page, uninstalls")
    print("\n".join(texts))
    expect(not english_words(texts), "every text of the setup's pages is Japanese",
           english_words(texts))
    expect(wait_until(lambda: not unix_path(setup.default_dir).exists(), 60),
           "the installation's folder is gone")


def check_around_user(setup):
    for check in (check_shortcuts, check_running_program, check_stubborn_program,
                  check_asking_to_close, check_uninstall_by_hand, check_nested_folders,
                  check_pages_in_japanese):
        print(f"-- {check.__name__}")
        check(setup)
