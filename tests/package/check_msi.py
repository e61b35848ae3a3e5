#!/usr/bin/env python3
"""Checks the machine-wide MSI, as CI does.

tools/check-msi builds the packages and the helper programs, and runs this in a Wine prefix of its
own (WINEPREFIX, DISPLAY and the wineserver set up), with nothing installed:
- the tables, as msitools reads them: per machine, 64-bit, the fixed UpgradeCode and a new
  ProductCode each build, the major upgrade, the Japanese names, the keys in HKLM;
- installed silently by Wine's msiexec without QUIZFOLDER and with one: the files in Program
  Files, the Start-menu shortcuts (the program, its folder, the results summary) as the installed
  .lnk files hold them, the association and the uninstall entry in HKLM, nothing in the user's
  registry or folders; the program started as the
  shortcut starts it, listing its own folder, or playing a whole quiz of the quiz folder;
- an older MSI (built here with a lower version and a file the newer one has not) upgraded in
  place: one uninstall entry, the newer files only, the quiz folder kept; and refused over it;
- msiexec /x leaving the computer as it was;
- tools/sign-windows through the packaging, with a throw-away certificate: every program and
  package signed, as osslsigncode verifies against the throw-away CA; unsigned without one.
Any failure ends it with status 1 and says why.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import zipfile
from pathlib import Path

from windows_package import wine as w
from windows_package.installation import expect_nothing_machine_wide, expect_same, files_of_drive_c
from windows_package.shell_link import read_shell_link
from windows_package.wine import CheckFailed, expect, reg_value, run_check, wait_until

SOURCE_DIR = Path(__file__).resolve().parents[2]
INSTALL_DIR = r"C:\Program Files\Burimora"
PROGRAM = INSTALL_DIR + r"\burimora.exe"
CLASSES = r"HKLM\Software\Classes"
PROGID = "Burimora.QuizFile"
UNINSTALL = r"HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall"
SAVED_KEY = r"HKEY_LOCAL_MACHINE\Software\Burimora"
# A quiz of the school's, in code page 932, and the answers to its questions.
QUIZ_NAME = "学校の問題.tst"
QUIZ = "学校の問題\r\n1,10\r\n日本の首都は？\r\n東京\r\n1,5\r\n富士山がある県の一つは？\r\n静岡\r\n[END]\r\n"
ANSWERS = ["首都=東京", "富士山=静岡"]


def msi_table(msi, table):
    """A table's rows as msiinfo exports them, each a dict by column name."""
    out = subprocess.run(["msiinfo", "export", str(msi), table], capture_output=True, text=True,
                         check=True).stdout.replace("\r", "")
    lines = out.split("\n")
    columns = lines[0].split("\t")
    return [dict(zip(columns, line.split("\t"))) for line in lines[3:] if line]


def msi_property(msi, name):
    return next((row["Value"] for row in msi_table(msi, "Property") if row["Property"] == name),
                None)


def build_msi(stage, version, out_dir, env=None):
    out = subprocess.run([str(SOURCE_DIR / "tools/package-msi"), str(stage), version,
                          str(SOURCE_DIR / "build-windows/src/win32/burimora.ico"), str(out_dir)],
                         capture_output=True, text=True, env=env)
    if out.returncode != 0:
        raise CheckFailed(f"tools/package-msi failed: {out.stderr}")
    return Path(out.stdout.strip().splitlines()[-1])


class Package:
    def __init__(self, msi):
        self.msi = Path(msi)
        self.version = re.match(r"burimora-(.+)-windows-x64\.msi$", self.msi.name).group(1)
        # The folder package-windows packed (its stage), beside the MSI.
        self.stage = self.msi.parent / f"burimora-{self.version}-windows-x64"
        self.names = sorted(os.listdir(self.stage), key=os.fsencode)
        # Whether package-windows had a browser page to put beside the programs (see
        # check_package_windows.web_page_given).
        given = os.environ.get("BURIMORA_WEB_PAGE")
        self.web_page = bool(given) if given is not None else (
            SOURCE_DIR / "build-web/burimora.html").is_file()


def check_tables(package, older_msi):
    msi = package.msi
    tables = subprocess.run(["msiinfo", "tables", str(msi)], capture_output=True, text=True,
                            check=True).stdout.split()
    for table in ("Property", "File", "Shortcut", "Registry", "Upgrade", "AppSearch"):
        expect(table in tables, f"the MSI has a {table} table")
    expect(msi_property(msi, "ALLUSERS") == "1", "the Property table has ALLUSERS=1")
    upgrade_code = re.search(r'UpgradeCode="([^"]+)"',
                             (SOURCE_DIR / "data/windows/burimora.wxs").read_text()).group(1)
    expect(msi_property(msi, "UpgradeCode").strip("{}").lower() == upgrade_code.lower(),
           "the UpgradeCode is the fixed one of burimora.wxs")
    expect(msi_property(msi, "ProductCode") != msi_property(older_msi, "ProductCode"),
           "each build has a ProductCode of its own")
    expect(msi_property(msi, "ProductName") == "ブリモラ", "the product is named ブリモラ")
    expect("QUIZFOLDER" in (msi_property(msi, "SecureCustomProperties") or "").split(";"),
           "QUIZFOLDER is passed to the installation that runs as the system")
    summary = subprocess.run(["msiinfo", "suminfo", str(msi)], capture_output=True, text=True,
                             check=True).stdout
    expect(re.search(r"^Template: x64;", summary, re.MULTILINE), "the MSI is for 64-bit Windows",
           summary)
    upgrades = msi_table(msi, "Upgrade")
    expect(upgrades and all(row["UpgradeCode"].strip("{}").lower() == upgrade_code.lower()
                            for row in upgrades), "the Upgrade table finds its own older versions")
    sequence = {row["Action"]: int(row["Sequence"])
                for row in msi_table(msi, "InstallExecuteSequence")}
    expect(sequence.get("InstallValidate", 0) < sequence.get("RemoveExistingProducts", 0) <
           sequence["InstallInitialize"],
           "the older version is removed before anything of the new one is written")
    expect([row["FileName"] for row in msi_table(msi, "File")] == package.names,
           "the File table holds the staged files, Japanese names whole", msi_table(msi, "File"))
    if package.web_page:
        expect("burimora.html" in package.names, "the browser page is among them")
    directories = {row["Directory"]: row for row in msi_table(msi, "Directory")}
    # Windows Installer takes ProgramMenuFolder as the Start menu of all users when ALLUSERS=1.
    expect(directories["ProgramMenuDir"]["Directory_Parent"] == "ProgramMenuFolder" and
           directories["ProgramMenuDir"]["DefaultDir"] == "ブリモラ",
           "the shortcuts go to a Start-menu folder ブリモラ")
    expect(all(row["Root"] == "2" for row in msi_table(msi, "Registry")),
           "every registry value goes to HKEY_LOCAL_MACHINE")
    # msidbComponentAttributes64bit: the keys in the 64-bit registry, the files in Program Files.
    expect(all(int(row["Attributes"]) & 256 for row in msi_table(msi, "Component")),
           "every component is 64-bit")


class Computer:
    """What the installation must not touch, and where Wine's msiexec puts the per-machine Start
    menu: Wine resolves ProgramMenuFolder to the user's Start menu even when ALLUSERS=1 (Windows
    takes the all-users one), so the shortcuts are read there, and that folder alone is allowed to
    appear in the user's profile."""

    def __init__(self):
        self.user = user_registry()
        self.files = files_of_drive_c()
        self.start_menu_win = w.windows_env("APPDATA") + r"\Microsoft\Windows\Start Menu\Programs"
        self.start_menu = w.unix_path(self.start_menu_win).resolve() / "ブリモラ"
        drive = (Path(os.environ["WINEPREFIX"]) / "drive_c").resolve()
        self.menu_relative = "./" + self.start_menu.relative_to(drive).as_posix()

    def expect_unchanged(self, when):
        expect_same("\n".join(self.files), "\n".join(files_of_drive_c()),
                    f"the files are as before the installation {when}")
        expect_same(self.user, user_registry(),
                    f"HKEY_CURRENT_USER is as before the installation {when}")
        expect_nothing_machine_wide()

    def expect_only_program_files(self):
        added = sorted(set(files_of_drive_c()) - set(self.files))
        others = [path for path in added if not path.startswith("./Program Files/Burimora")
                  and not path.startswith(self.menu_relative)]
        expect(not others, "the installation wrote nothing but its folder and its shortcuts",
               "\n".join(others))
        expect_same(self.user, user_registry(),
                    "the installation wrote nothing in HKEY_CURRENT_USER")


def user_registry():
    """HKEY_CURRENT_USER but Wine's own keys, which Wine writes when a program shows a window."""
    blocks = re.split(r"\n(?=\[)", w.reg_export("HKEY_CURRENT_USER"))
    return "\n".join(block for block in blocks
                     if not block.startswith("[HKEY_CURRENT_USER\\Software\\Wine\\"))


def msiexec(*args):
    return w.wine("msiexec", *args, "/qn").returncode


def installed_products():
    """The uninstall entries named ブリモラ, each its key as regedit exports it."""
    text = w.reg_export(UNINSTALL)
    blocks = re.split(r"\n(?=\[)", text)
    return [block for block in blocks if '"DisplayName"="ブリモラ"' in block]


def expect_value(key, name, expected):
    actual = reg_value(key, name)
    expect(actual == expected, f"{key} {name or '(default)'} is '{expected}'",
           "missing" if actual is None else f"it is '{actual}'")


def shortcut_target(expected):
    """The target as Wine's shortcut writer stores it: in the LinkInfo's ANSI path only, whose
    code page here has no Japanese, which it writes as '?'. Windows adds the path in Unicode."""
    return re.sub(r"[^\x00-\x7f]", "?", expected)


def check_installed(package, computer, quiz_folder):
    installed = w.unix_path(INSTALL_DIR)
    names = sorted(os.listdir(installed), key=os.fsencode)
    expect(names == package.names, "Program Files\\Burimora holds exactly the packed files", names)
    for name in package.names:
        expect((installed / name).read_bytes() == (package.stage / name).read_bytes(),
               f"the installed {name} is the packed one")
    computer.expect_only_program_files()

    link = read_shell_link(computer.start_menu / "ブリモラ.lnk")
    arguments = f'"{quiz_folder}"' if quiz_folder else ""
    expect(link.target == PROGRAM and link.arguments == arguments,
           f"the Start-menu shortcut starts {PROGRAM} {arguments}",
           f"{link.target} {link.arguments}")
    summary = read_shell_link(computer.start_menu / "結果のまとめ.lnk")
    summary_arguments = " ".join(["--results-summary", arguments]).strip()
    expect(summary.target == PROGRAM and summary.arguments == summary_arguments,
           f"結果のまとめ starts {PROGRAM} {summary_arguments}",
           f"{summary.target} {summary.arguments}")
    folder_link = read_shell_link(computer.start_menu / "問題フォルダーを開く.lnk")
    opened = quiz_folder or INSTALL_DIR
    expect(folder_link.target.rstrip("\\") == shortcut_target(opened),
           f"問題フォルダーを開く opens {opened}", folder_link.target)

    expect_value(rf"{CLASSES}\.tst", "", PROGID)
    expect_value(rf"{CLASSES}\.qz", "", PROGID)
    for ext in (".tst", ".qz"):
        expect_value(rf"{CLASSES}\{ext}\OpenWithProgids", PROGID, "")
    expect_value(rf"{CLASSES}\{PROGID}\DefaultIcon", "", PROGRAM + ",0")
    expect_value(rf"{CLASSES}\{PROGID}\shell\open\command", "", f'"{PROGRAM}" "%1"')
    expect('@="ブリモラの問題ファイル"' in w.reg_export(rf"HKEY_LOCAL_MACHINE\Software\Classes\{PROGID}"),
           "the quiz-file type has its Japanese name")
    products = installed_products()
    expect(len(products) == 1, "Apps and Features lists ブリモラ once", "\n".join(products))
    expect(f'"DisplayVersion"="{package.version}' in products[0],
           f"the entry has the version {package.version}", products[0])
    saved = w.reg_export(SAVED_KEY)
    expect(f'"QuizFolder"="{quiz_folder.replace(chr(92), chr(92) * 2)}"' in saved,
           f"the quiz folder '{quiz_folder}' is kept for upgrades and repairs", saved)
    return link


def start_as_shortcut(link):
    """The program started as the shortcut starts it: its target with its arguments."""
    arguments = [quoted or bare for quoted, bare in re.findall(r'"([^"]*)"|(\S+)', link.arguments)]
    return subprocess.Popen(["wine", link.target, *arguments], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def close(program):
    w.wine("taskkill", "/im", "burimora.exe")
    expect(wait_until(lambda: program.poll() is not None, 10), "burimora.exe closed")


def expect_shortcuts_gone(computer):
    for name in ("ブリモラ.lnk", "問題フォルダーを開く.lnk", "結果のまとめ.lnk"):
        expect(not (computer.start_menu / name).exists(), f"the Start menu's {name} is gone")


def check_without_quiz_folder(package, computer, helpers):
    expect(msiexec("/i", w.windows_path(package.msi)) == 0, "msiexec /i /qn installs")
    link = check_installed(package, computer, "")
    program = start_as_shortcut(link)
    status, listed = w.wine_text(helpers.read_file_list, timeout=120)
    close(program)
    expect(status == 0, "the program started from the shortcut shows its window")
    shown = [line[2:] for line in listed.splitlines()]
    quizzes = [name for name in package.names if name.lower().endswith((".tst", ".qz"))]
    expect(shown == quizzes, "it lists the quizzes of its own folder", listed)
    expect(msiexec("/x", w.windows_path(package.msi)) == 0, "msiexec /x /qn removes it")
    expect_shortcuts_gone(computer)
    computer.expect_unchanged("(msiexec /x)")


def check_with_quiz_folder(package, computer, helpers):
    # A folder of the school's, with a space in its path, holding a quiz of its own.
    folder_win = r"C:\School quizzes\3 nen"
    folder = w.unix_path(folder_win)
    folder.mkdir(parents=True)
    (folder / QUIZ_NAME).write_bytes(QUIZ.encode("cp932"))
    computer.files = files_of_drive_c()
    expect(msiexec("/i", w.windows_path(package.msi), f"QUIZFOLDER={folder_win}") == 0,
           f"msiexec /i /qn QUIZFOLDER={folder_win} installs")
    link = check_installed(package, computer, folder_win)
    program = start_as_shortcut(link)
    status, played = w.wine_text(helpers.play_quiz, QUIZ_NAME, *ANSWERS, timeout=120)
    print(played, end="")
    close(program)
    expect(status == 0, f"a whole quiz of {folder_win} plays in the program the shortcut starts")
    expect("box: あなたの得点は、\nトータル：15点\n100点満点中：100点" in played,
           "every answer counted: 15 of 15 points")
    expect(msiexec("/x", w.windows_path(package.msi)) == 0, "msiexec /x /qn removes it")
    expect((folder / QUIZ_NAME).is_file(), "the school's quiz folder stays")
    expect_shortcuts_gone(computer)
    computer.expect_unchanged("(msiexec /x)")
    shutil.rmtree(w.unix_path(r"C:\School quizzes"))
    computer.files = files_of_drive_c()


def check_upgrade(package, older_msi, computer):
    share = r"\\server\問題"
    expect(msiexec("/i", w.windows_path(older_msi), f"QUIZFOLDER={share}") == 0,
           "the older MSI installs")
    expect((w.unix_path(INSTALL_DIR) / "古い問題.tst").is_file(), "with its own file")
    expect(msiexec("/i", w.windows_path(package.msi)) == 0, "the newer MSI installs over it")
    check_installed(package, computer, share)
    expect(msiexec("/i", w.windows_path(older_msi)) != 0, "the older MSI refuses to downgrade it")
    check_installed(package, computer, share)
    expect(msiexec("/x", w.windows_path(package.msi)) == 0, "msiexec /x /qn removes it")
    expect_shortcuts_gone(computer)
    computer.expect_unchanged("(after the upgrade, msiexec /x)")


def make_certificate(folder):
    """A throw-away CA and a code-signing certificate it issued, its key under a password."""
    def openssl(*args):
        subprocess.run(["openssl", *args], cwd=folder, check=True, capture_output=True)
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem",
            "-days", "2", "-subj", "/CN=Throw-away test CA", "-addext",
            "basicConstraints=critical,CA:true", "-addext", "keyUsage=critical,keyCertSign")
    openssl("req", "-newkey", "rsa:2048", "-passout", "pass:secret", "-keyout", "sign.key",
            "-out", "sign.csr", "-subj", "/CN=Burimora test signer")
    (folder / "sign.ext").write_text("extendedKeyUsage=codeSigning\nkeyUsage=digitalSignature\n")
    openssl("x509", "-req", "-in", "sign.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
            "-CAcreateserial", "-days", "2", "-extfile", "sign.ext", "-out", "sign.pem")


def verify(file, ca):
    out = subprocess.run(["osslsigncode", "verify", "-CAfile", str(ca), "-in", str(file)],
                         capture_output=True, text=True)
    return (out.returncode == 0 and "Signature verification: ok" in out.stdout,
            out.stdout + out.stderr)


def check_signing(package, work):
    ca = work / "ca.pem"
    make_certificate(work)
    for file in (package.msi, package.msi.parent / f"burimora-{package.version}-setup.exe",
                 package.stage / "burimora.exe"):
        ok, out = verify(file, ca)
        expect(not ok and re.search("no signature", out, re.IGNORECASE),
               f"the unsigned build's {file.name} has no signature", out)
    env = dict(os.environ, BURIMORA_SIGN_CERT=str(work / "sign.pem"),
               BURIMORA_SIGN_KEY=str(work / "sign.key"), BURIMORA_SIGN_PASSWORD="secret",
               PACKAGE_DIR=str(work / "signed"))
    out = subprocess.run([str(SOURCE_DIR / "tools/package-windows")], capture_output=True,
                         text=True, env=env)
    expect(out.returncode == 0, "tools/package-windows packs and signs with a certificate",
           out.stderr[-2000:])
    signed = work / "signed"
    zipped = work / "zipped"
    with zipfile.ZipFile(next(signed.glob("*.zip"))) as archive:
        archive.extractall(zipped)
    extracted = work / "extracted"
    extracted.mkdir()
    # In the folder, where msiextract also writes the icon, whatever -C says.
    subprocess.run(["msiextract", "-C", str(extracted), str(next(signed.glob("*.msi")))],
                   cwd=extracted, check=True, capture_output=True)
    files = [next(signed.glob("*.msi")), next(signed.glob("*-setup.exe")),
             *sorted(zipped.glob("*.exe")), *sorted(extracted.rglob("*.exe"))]
    expect(len(files) == 6, "the signed MSI, setup and the programs of the zip and the MSI",
           files)
    for file in files:
        ok, out = verify(file, ca)
        expect(ok, f"{file.relative_to(work)} is signed by the throw-away CA's certificate", out)


def run(args, work):
    package = Package(args.msi)
    older_stage = work / "older"
    shutil.copytree(package.stage, older_stage)
    shutil.copyfile(older_stage / "world_capitals.tst", older_stage / "古い問題.tst")
    older_msi = build_msi(older_stage, "0.0.1", work / "older-msi")
    print("-- the tables")
    check_tables(package, older_msi)
    computer = Computer()
    print("-- installed without QUIZFOLDER")
    check_without_quiz_folder(package, computer, args)
    print("-- installed with QUIZFOLDER")
    check_with_quiz_folder(package, computer, args)
    print("-- an upgrade from an older version")
    check_upgrade(package, older_msi, computer)
    print("-- signing")
    check_signing(package, work)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("msi")
    parser.add_argument("read_file_list")
    parser.add_argument("play_quiz")
    args = parser.parse_args()
    return run_check("check_msi", run, args, "The MSI passed every check")


if __name__ == "__main__":
    sys.exit(main())
