"""The installer, silently installed (twice, as an update over itself): the files, the Start-menu
shortcut and the registry keys; a .tst file opened through its association (wine start), the
program started with it as its argument and its window (read through window messages) listing the
file's folder with the file picked; then the silent uninstall, which must leave the user's
registry and folders as they were before, with the association the user had before put back and
the user's own quiz file kept; and the example quizzes the teacher's once installed: installing
again neither brings back one deleted nor overwrites one changed, and uninstalling keeps it."""
import difflib
import fnmatch
import os
import re
import shutil
import subprocess
from pathlib import Path

from . import wine as w
from .around_user import UNINSTALL_KEY
from .shell_link import read_shell_link
from .wine import expect, reg_value, wait_until
from .zip_contents import TEMPLATE, expected_files

CLASSES = r"HKCU\Software\Classes"
PROGID = "Burimora.QuizFile"
# Windows' own command for editing a text file.
EDIT_COMMAND = r'"%SystemRoot%\system32\notepad.exe" "%1"'


def expect_value(key, name, expected):
    actual = reg_value(key, name)
    expect(actual == expected, f"{key} {name or '(default)'} is '{expected}'",
           "missing" if actual is None else f"it is '{actual}'")


def expect_same(before, after, message):
    diff = "\n".join(difflib.unified_diff(before.splitlines(), after.splitlines(), "before",
                                          "after", lineterm=""))
    expect(not diff, message, diff)


class Snapshot:
    """What the user has: every key under HKEY_CURRENT_USER and every file under the user's
    folders (the temporary folder aside), and the machine's classes. (The rest of HKLM changes by
    itself while Wine settles, and is searched for the program's names instead.)"""

    def __init__(self):
        self.user = w.reg_export("HKEY_CURRENT_USER")
        self.machine = w.reg_export(r"HKEY_LOCAL_MACHINE\Software\Classes")
        self.files = "\n".join(files_of_drive_c())

    def expect_as(self, before, when):
        expect_same(before.files, self.files, f"the files are as before the installation {when}")
        expect_same(before.user, self.user,
                    f"HKEY_CURRENT_USER is as before the installation {when}")
        expect_same(before.machine, self.machine,
                    rf"HKLM\Software\Classes is as before the installation {when}")


def files_of_drive_c():
    """Every path under drive_c but Windows' own folder and the users' temporary folders, as
    relative paths sorted by their bytes (the folders linked to the home not entered)."""
    drive = Path(os.environ["WINEPREFIX"]) / "drive_c"
    found = ["."]
    for folder, dirs, files in os.walk(drive):
        relative = Path(folder).relative_to(drive)
        for name in list(dirs):
            path = (relative / name).as_posix()
            if path == "windows" or fnmatch.fnmatch(path, "users/*/Temp"):
                dirs.remove(name)
            else:
                found.append("./" + path)
        found += ["./" + (relative / name).as_posix() for name in files]
    return sorted(found, key=os.fsencode)


def expect_nothing_machine_wide():
    named = [line for line in w.reg_export("HKEY_LOCAL_MACHINE").splitlines()
             if "burimora" in line.lower() or "ブリモラ" in line]
    expect(not named, "nothing under HKEY_LOCAL_MACHINE names the program", "\n".join(named))


class Installation:
    def __init__(self, package, setup):
        self.package = package
        self.setup = setup
        self.dir_win = setup.default_dir
        self.dir = w.unix_path(self.dir_win)
        self.program_win = self.dir_win + r"\burimora.exe"
        self.shortcut = setup.start_menu / "ブリモラ.lnk"
        self.summary_shortcut = setup.start_menu / "結果のまとめ.lnk"

    def install(self, when):
        expect(self.setup.install() == 0, f"the {when} silent installation succeeds")

    def uninstall(self):
        """As Settings > Apps runs it: the quiet uninstall command from the uninstall entry, whose
        status is the uninstallation's."""
        expect(self.setup.quiet_uninstall() == 0, "the quiet uninstall command succeeds")


def prepare_user(installation):
    # The user already opens .qz files with another program; that must come back on uninstalling.
    w.reg_set(CLASSES + r"\.qz", "", "Other.QuizFile")
    w.reg_set(CLASSES + r"\Other.QuizFile\shell\open\command", "", 'notepad.exe "%1"')
    # Windows has HKEY_CURRENT_USER\Console from the start; Wine writes it when it first opens a
    # console window, as the uninstaller's clean-up (a hidden cmd.exe) does. One is opened before.
    # (Wine's console host writes it a moment after the console program has ended.)
    expect(w.wine("start", "/wait", "/min", "cmd", "/c", "exit", timeout=60).returncode == 0,
           "a console window opened and closed")
    expect(wait_until(lambda: reg_value(r"HKCU\Console", "ScreenBufferSize") is not None, 10),
           r"Wine wrote HKCU\Console")
    return Snapshot()


def check_installed(installation):
    package, folder = installation.package, installation.dir
    # Twice: the second run installs over the first, as an update does.
    installation.install("first")
    installation.install("second")
    installed = sorted(os.listdir(folder), key=os.fsencode)
    expected = sorted(expected_files(package) + ["uninstall.exe"], key=os.fsencode)
    expect(installed == expected, "the installation holds exactly: " + " ".join(expected),
           installed)
    for name in expected_files(package):
        expect((folder / name).read_bytes() == (package.unpacked / name).read_bytes(),
               f"the installed {name} is the zip's")
    expect(installation.shortcut.is_file(), f"the Start menu has {installation.shortcut.name}")
    # A shortcut keeps its target's path in UTF-16.
    expect(installation.program_win.encode("utf-16-le") in installation.shortcut.read_bytes(),
           f"the shortcut starts {installation.program_win}")
    summary = installation.summary_shortcut
    expect(summary.is_file(), f"the Start menu has {summary.name}")
    link = read_shell_link(summary)
    expect(installation.program_win.encode("utf-16-le") in summary.read_bytes() and
           link.arguments == "--results-summary",
           f"{summary.name} starts {installation.program_win} --results-summary", link.arguments)


def check_registry(installation):
    version, program = installation.package.version, installation.program_win
    folder = installation.dir_win
    expect_value(CLASSES + r"\.tst", "", PROGID)
    expect_value(CLASSES + r"\.qz", "", PROGID)
    for ext in (".tst", ".qz"):
        expect_value(rf"{CLASSES}\{ext}\OpenWithProgids", PROGID, "")
    expect_value(rf"{CLASSES}\{PROGID}\DefaultIcon", "", program + ",0")
    expect_value(rf"{CLASSES}\{PROGID}\shell\open\command", "", f'"{program}" "%1"')
    expect('@="ブリモラの問題ファイル"' in exported(rf"{CLASSES}\{PROGID}").splitlines(),
           "the quiz-file type has its Japanese name")
    # 「編集」 beside 「開く」: the quiz file in Notepad, which Windows has where the command says.
    expect_value(rf"{CLASSES}\{PROGID}\shell\edit\command", "", EDIT_COMMAND)
    expect('@="編集"' in exported(rf"{CLASSES}\{PROGID}\shell\edit").splitlines(),
           "the edit verb is named 編集")
    notepad = EDIT_COMMAND.split('"')[1].replace("%SystemRoot%", w.windows_env("SystemRoot"))
    expect(w.unix_path(notepad).is_file(), f"{notepad} is there")
    expect_value(UNINSTALL_KEY, "DisplayVersion", version)
    expect_value(UNINSTALL_KEY, "DisplayIcon", program + ",0")
    expect_value(UNINSTALL_KEY, "InstallLocation", folder)
    expect_value(UNINSTALL_KEY, "UninstallString", rf'"{folder}\uninstall.exe" _?={folder}')
    expect_value(UNINSTALL_KEY, "QuietUninstallString",
                 rf'"{folder}\uninstall.exe" /S _?={folder}')
    expect_value(UNINSTALL_KEY, "NoModify", "0x1")
    expect_value(UNINSTALL_KEY, "NoRepair", "0x1")
    expect_value(UNINSTALL_KEY, "ReplacedProgID.qz", "Other.QuizFile")
    expect(reg_value(UNINSTALL_KEY, "ReplacedProgID.tst") is None,
           "no .tst association is kept that the user never had")
    expect(reg_value(UNINSTALL_KEY, "Publisher"), "the uninstall entry has a publisher")
    expect('"DisplayName"="ブリモラ"' in exported(UNINSTALL_KEY).splitlines(),
           "the uninstall entry is named ブリモラ")
    # EstimatedSize is in KiB: the installed files' size, give or take a KiB per file for
    # rounding.
    size = int(reg_value(UNINSTALL_KEY, "EstimatedSize") or "0", 0)
    files = list(installation.dir.iterdir())
    size_bytes = sum(file.stat().st_size for file in files if file.is_file())
    expect(size > 0 and abs(size * 1024 - size_bytes) <= len(files) * 1024,
           f"EstimatedSize, {size} KiB, is the installed files' size",
           f"the files hold {size_bytes} bytes")


def exported(key):
    return w.reg_export(key.replace("HKCU", "HKEY_CURRENT_USER", 1))


def check_nothing_machine_wide(before):
    after = Snapshot()
    expect_same(before.machine, after.machine, "the installer wrote no machine-wide classes")
    expect_nothing_machine_wide()


def mirror_classes():
    """Wine's HKEY_CLASSES_ROOT shows HKLM\\Software\\Classes only, without the user's own classes
    that Windows lays over it (Wine bug 14771). The keys the installer wrote are copied there as
    they are, and taken away again before uninstalling."""
    text = "Windows Registry Editor Version 5.00\n"
    for key in (".tst", ".qz", PROGID):
        keys = w.reg_export(rf"HKEY_CURRENT_USER\Software\Classes\{key}").split("\n", 1)[1]
        text += re.sub(r"^\[HKEY_CURRENT_USER\\Software\\Classes\\",
                       r"[HKEY_LOCAL_MACHINE\\Software\\Classes\\", keys, flags=re.MULTILINE)
    w.reg_import(text)


def check_association(installation):
    mirror_classes()
    program = installation.program_win
    expect_value(rf"HKCR\{PROGID}\shell\open\command", "", f'"{program}" "%1"')
    # A quiz in a folder of the user's, with a space and Japanese in its path, beside another one.
    quiz_dir_win = w.windows_env("USERPROFILE") + r"\Documents\問題 集"
    quiz_name = "地理 テスト.tst"
    quiz_win = quiz_dir_win + "\\" + quiz_name
    quiz_dir = w.unix_path(quiz_dir_win)
    quiz_dir.mkdir(parents=True, exist_ok=True)
    examples = installation.package.examples
    shutil.copyfile(examples[0], quiz_dir / quiz_name)
    shutil.copyfile(examples[-1], quiz_dir / "other quiz.qz")
    expect(w.wine_detached("start", quiz_win) == 0, f"wine start opens {quiz_win}")

    started = []
    expect(wait_until(lambda: started.extend(w.wine_processes(r"\\burimora\.exe")) or started, 10),
           f"a burimora.exe started for {quiz_win}")
    pid = started[0]
    argv = w.arguments_of(pid)
    expect(argv == [program, quiz_win], f'the association started "{program}" "{quiz_win}"',
           argv)
    # What its window shows, read through window messages: the quiz file's folder, with that
    # file picked.
    status, listed = w.wine_text(installation.setup.read_file_list, timeout=120)
    print(listed, end="")
    expect(status == 0, "there is a ブリモラ window to read")
    lines = listed.splitlines()
    expect("* " + quiz_name in lines, f"the window shows {quiz_name} picked")
    expect(sorted((line[2:] for line in lines), key=os.fsencode) ==
           sorted(os.listdir(quiz_dir), key=os.fsencode),
           "the window lists the quiz file's folder")

    # The window is closed as a user closes it, and must go.
    w.wine("taskkill", "/im", "burimora.exe")
    expect(wait_until(lambda: not Path(f"/proc/{pid}").exists(), 10), "burimora.exe closed")
    for key in (".tst", ".qz", PROGID):
        expect(w.reg_delete(rf"HKLM\Software\Classes\{key}"),
               rf"HKLM\Software\Classes\{key} taken away again")


def check_uninstalled(installation, before):
    installation.uninstall()
    Snapshot().expect_as(before, "(files, shortcut and keys gone)")
    expect_nothing_machine_wide()
    expect_value(CLASSES + r"\.qz", "", "Other.QuizFile")


def change_examples(installation, examples):
    """The teacher deletes an example and edits the template; what the template then holds."""
    deleted = next(example.name for example in examples if example.name != TEMPLATE)
    (installation.dir / deleted).unlink()
    template = installation.dir / TEMPLATE
    edited = template.read_bytes() + "先生が書き足した行\r\n".encode()
    template.write_bytes(edited)
    return deleted, edited


def check_examples_kept_as_changed(installation, deleted, edited, when):
    expect(not (installation.dir / deleted).exists(), f"{when}, the deleted {deleted} stays away")
    template = installation.dir / TEMPLATE
    expect(template.is_file() and template.read_bytes() == edited,
           f"{when}, the edited {TEMPLATE} is as the teacher left it")


def check_keeps_users_own(installation, examples):
    """Installing again and uninstalling keep what the user made, changed or chose."""
    installation.install("next")
    deleted, edited = change_examples(installation, examples)
    installation.install("update")
    check_examples_kept_as_changed(installation, deleted, edited, "installed again")
    user_quiz = installation.dir / "自分の問題.tst"
    shutil.copyfile(examples[0], user_quiz)
    # The user gives .tst files to another program after installing.
    w.reg_set(CLASSES + r"\.tst", "", "Later.Choice")
    installation.uninstall()
    left = sorted(os.listdir(installation.dir), key=os.fsencode)
    kept = sorted([user_quiz.name, TEMPLATE], key=os.fsencode)
    expect(left == kept, "the uninstaller leaves the user's quiz and edited template alone", left)
    # Installed afresh over them (the examples come again), the edited template is neither
    # overwritten nor taken away after.
    installation.install("fresh")
    expect((installation.dir / TEMPLATE).read_bytes() == edited,
           f"installed afresh, the edited {TEMPLATE} is as the teacher left it")
    installation.uninstall()
    left = sorted(os.listdir(installation.dir), key=os.fsencode)
    expect(left == kept, "uninstalled again, the user's quiz and template stay", left)
    (installation.dir / TEMPLATE).unlink()
    expect_value(CLASSES + r"\.tst", "", "Later.Choice")
    expect_value(CLASSES + r"\.qz", "", "Other.QuizFile")
    for ext in (".tst", ".qz"):
        expect(reg_value(rf"{CLASSES}\{ext}\OpenWithProgids", PROGID) is None,
               f"{ext} no longer lists {PROGID}")
    for key in (rf"{CLASSES}\{PROGID}", UNINSTALL_KEY, r"HKCU\Software\Burimora"):
        expect(not w.key_exists(key), f"{key} is gone")
    expect(not installation.shortcut.exists(), "the shortcut is gone")
    expect(not installation.summary_shortcut.exists(), "the summary's shortcut is gone")
    user_quiz.unlink()
    installation.dir.rmdir()
    w.reg_delete(CLASSES + r"\.tst")


def check_installation(package, setup):
    installation = Installation(package, setup)
    before = prepare_user(installation)
    check_installed(installation)
    check_registry(installation)
    check_nothing_machine_wide(before)
    check_association(installation)
    check_uninstalled(installation, before)
    check_keeps_users_own(installation, package.examples)


def check_update_from_earlier(package, setup, earlier_setup):
    """An installation by an earlier package, whose uninstaller deletes every example also when
    run for an update, updated by this one: the examples the teacher deleted stay away and the
    edited template stays as edited; uninstalled, the examples as installed go, and the edited
    template stays."""
    installation = Installation(package, setup)
    expect(w.wine(earlier_setup, "/S").returncode == 0, "the earlier package installed silently")
    deleted, edited = change_examples(installation, package.examples)
    installation.install("update of the earlier package's")
    check_examples_kept_as_changed(installation, deleted, edited,
                                   "updated from the earlier package")
    others = [example.name for example in package.examples
              if example.name not in (deleted, TEMPLATE)]
    expect(all((installation.dir / name).is_file() for name in others),
           "the other examples are there: " + " ".join(others))
    installation.uninstall()
    left = os.listdir(installation.dir)
    expect(left == [TEMPLATE], f"uninstalled, only the edited {TEMPLATE} stays", left)
    expect(not w.key_exists(r"HKCU\Software\Burimora"), r"HKCU\Software\Burimora is gone")
    (installation.dir / TEMPLATE).unlink()
    installation.dir.rmdir()
