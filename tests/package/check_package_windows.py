#!/usr/bin/env python3
"""Checks the Windows packages, the zip and the installer, as CI does.

tools/check-package-windows builds the packages and the helper programs, and runs this in a Wine
prefix of its own (WINEPREFIX, DISPLAY and the wineserver set up), with nothing installed:
- the zip: exactly the expected files, the README, the licence and the template as Notepad reads
  them, the same bytes when packed again, and its checker reading the examples under Wine (and,
  with the browser page, writing them into it);
- the installer: installed silently twice, its files, shortcut and registry keys (the quiz files'
  open and edit verbs), a quiz file opened through its association, the uninstallation leaving
  the user's registry and folders as they were, and the examples a teacher deleted or edited
  staying so through installing again and uninstalling (windows_package.installation);
- the installer and the uninstaller around a running ブリモラ, one that will not close, the
  shortcut to the program's folder, %TEMP% and nested folders, and every page of both in
  Japanese (windows_package.around_user);
- an installation by an earlier installer, whose uninstaller deletes every example, updated by
  this one: the examples the teacher deleted or edited stay so (windows_package.installation).
Any failure ends it with status 1 and says why.
"""
import argparse
import os
import sys
from pathlib import Path

from windows_package import zip_contents
from windows_package.around_user import Setup, check_around_user
from windows_package.installation import check_installation, check_update_from_earlier
from windows_package.wine import run_check

SOURCE_DIR = Path(__file__).resolve().parents[2]


class Package:
    """The two packages, and what package-windows says of them (package_info.txt)."""

    def __init__(self, zip_file, setup_file, unpacked):
        self.zip = Path(zip_file)
        self.setup = Path(setup_file)
        self.unpacked = unpacked
        info = (self.zip.parent / "info/package_info.txt").read_text(encoding="utf-8")
        values = [line.split("=", 1) for line in info.splitlines() if "=" in line]
        self.version = next(value for name, value in values if name == "version")
        self.examples = [Path(value) for name, value in values if name == "example"]
        # Whether the packages must hold the browser page beside the programs.
        self.web_page = web_page_given()


def web_page_given():
    """True when package-windows has a browser page to pack: BURIMORA_WEB_PAGE, or the page of
    tools/build-web, which it makes first when that is there."""
    if "BURIMORA_WEB_PAGE" in os.environ:
        return bool(os.environ["BURIMORA_WEB_PAGE"])
    return (SOURCE_DIR / "build-web/burimora.html").is_file()


def run(args, work):
    package = Package(args.zip, args.setup, work / "zip")
    steps = [
        ("the names", lambda: zip_contents.check_names(package)),
        ("the zip", lambda: zip_contents.check_archive(package)),
        ("the template", lambda: zip_contents.check_template(package)),
        ("the programs", lambda: zip_contents.check_programs(package)),
        ("the README", lambda: zip_contents.check_readme(package, SOURCE_DIR)),
        ("the licence", lambda: zip_contents.check_license(package, SOURCE_DIR)),
        ("packing again", lambda: zip_contents.check_packed_again(package, SOURCE_DIR,
                                                                   work / "again")),
        ("the checker from the zip, under Wine", lambda: zip_contents.check_checker(package)),
    ]
    for name, check in steps:
        print(f"-- {name}")
        check()
    setup = Setup(str(package.setup), args.read_file_list_exe, args.stubborn_window_exe,
                  args.press_button_exe)
    print("-- the installation, the association and the uninstallation")
    check_installation(package, setup)
    check_around_user(setup)
    print("-- updating an earlier installer's installation")
    check_update_from_earlier(package, setup, args.earlier_setup)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("zip")
    parser.add_argument("setup")
    parser.add_argument("read_file_list_exe")
    parser.add_argument("stubborn_window_exe")
    parser.add_argument("press_button_exe")
    parser.add_argument("earlier_setup")
    args = parser.parse_args()
    return run_check("check_package_windows", run, args, "The Windows packages passed every check")


if __name__ == "__main__":
    sys.exit(main())
