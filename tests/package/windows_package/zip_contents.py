"""The zip: exactly the expected files, packed reproducibly; the programs of the right kind; the
README and the licence as Notepad reads them; and its checker reading the examples under Wine."""
import base64
import json
import os
import re
import struct
import subprocess
import time
import zipfile
from pathlib import Path

from .wine import expect, wine_text

README = "お読みください.txt"
# The example that teachers copy into quizzes of their own.
TEMPLATE = "ひな形_UTF-8.tst"


# The browser page that burimora-check.exe --web copies, beside it when the packages were given one.
WEB_PAGE = "burimora.html"


def expected_files(package):
    """The files both packages hold, by name."""
    names = ["burimora.exe", "burimora-check.exe", "LICENSE.txt", README]
    if package.web_page:
        names.append(WEB_PAGE)
    return sorted(names + [example.name for example in package.examples], key=os.fsencode)


def check_names(package):
    version = package.version
    expect(package.zip.name == f"burimora-{version}-windows-x64.zip",
           f"the zip is named burimora-{version}-windows-x64.zip", package.zip.name)
    expect(package.setup.name == f"burimora-{version}-setup.exe",
           f"the installer is named burimora-{version}-setup.exe", package.setup.name)


def check_archive(package):
    """Sorted entries with one time, all at the top, names in UTF-8, no extra fields, none
    damaged; then unpacked into package.unpacked."""
    with zipfile.ZipFile(package.zip) as archive:
        entries = archive.infolist()
        names = [entry.filename for entry in entries]
        expect(names == sorted(names), "the entries are sorted by name", names)
        expect(len({entry.date_time for entry in entries}) == 1, "the entries have one time")
        for entry in entries:
            expect("/" not in entry.filename and "\\" not in entry.filename,
                   f"{entry.filename} is at the top of the zip")
            expect(entry.filename.isascii() or entry.flag_bits & 0x800,
                   f"{entry.filename}: its name is marked as UTF-8")
            expect(not entry.extra, f"{entry.filename} has no extra fields")
        expect(archive.testzip() is None, "no entry is damaged")
        archive.extractall(package.unpacked)
    unpacked = sorted(os.listdir(package.unpacked), key=os.fsencode)
    expect(unpacked == expected_files(package),
           "the zip holds exactly: " + " ".join(expected_files(package)), unpacked)
    for example in package.examples:
        expect((package.unpacked / example.name).read_bytes() == example.read_bytes(),
               f"the zip's {example.name} is its source")


def check_template(package):
    """The template begins with a UTF-8 byte-order mark, which older Notepads need to open it as
    UTF-8 rather than in the ANSI code page."""
    data = (package.unpacked / TEMPLATE).read_bytes()
    expect(data.startswith(b"\xef\xbb\xbf"), f"{TEMPLATE} begins with EF BB BF", data[:3].hex())


def pe_kind(file):
    """The machine and the subsystem from a Windows program's PE header, as "x64 gui"."""
    data = file.read_bytes()[:4096]
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[:2] != b"MZ" or data[pe:pe + 4] != b"PE\0\0":
        return "not a Windows program"
    machine = struct.unpack_from("<H", data, pe + 4)[0]
    magic = struct.unpack_from("<H", data, pe + 24)[0]
    subsystem = struct.unpack_from("<H", data, pe + 24 + 68)[0]
    return (({0x8664: "x64"}.get(machine, hex(machine)) + ("" if magic == 0x20B else "-not-pe32+"))
            + " " + {2: "gui", 3: "console"}.get(subsystem, str(subsystem)))


def check_programs(package):
    # The window a GUI program (no console window behind it when opened from Explorer), the
    # checker a console program, both 64-bit.
    for name, kind in (("burimora.exe", "x64 gui"), ("burimora-check.exe", "x64 console")):
        actual = pe_kind(package.unpacked / name)
        expect(actual == kind, f"{name} is a {kind} program", actual)


def notepad_text(file):
    """The text of a file as Notepad reads it: a UTF-8 byte-order mark, then valid UTF-8 with CR LF
    line ends only; the text is returned with LF line ends."""
    data = file.read_bytes()
    expect(data.startswith(b"\xef\xbb\xbf"), f"{file.name} begins with a UTF-8 byte-order mark")
    try:
        text = data[3:].decode("utf-8")
    except UnicodeDecodeError as error:
        expect(False, f"{file.name} is valid UTF-8", str(error))
    lines = text.count("\n")
    expect(lines > 0 and text.count("\r\n") == lines == text.count("\r"),
           f"{file.name}: all {lines} lines end in CR LF, and no CR stands alone")
    return text.replace("\r\n", "\n")


def check_readme(package, source_dir):
    source = (source_dir / "data/windows/readme-ja.txt").read_text(encoding="utf-8")
    source = source.replace("@VERSION@", package.version)
    expect("@VERSION@" not in source, "the README keeps no placeholder")
    text = notepad_text(package.unpacked / README)
    expect(text == source, f"{README} is data/windows/readme-ja.txt with the version")
    expect(f"burimora-{package.version}-setup.exe" in text, f"{README} names this installer")


def words(text):
    return [word for word in text.split() if word != "."]


def check_license(package, source_dir):
    """The licence as Windows users know it: "MIT License", the copyright line and the licence's
    own words as data/copyright has them, and nothing of the Debian file's fields or its
    indenting."""
    name = "LICENSE.txt"
    text = notepad_text(package.unpacked / name)
    lines = text.split("\n")
    debian = (source_dir / "data/copyright").read_text(encoding="utf-8")
    expect(lines[0] == "MIT License", f"{name} begins with MIT License", lines[0])
    holders = re.findall(r"^Copyright: (.*)$", debian, re.MULTILINE)
    expect(holders, "data/copyright has a copyright line")
    for holder in holders:
        expect(f"Copyright (c) {holder}" in lines, f"{name} has the line Copyright (c) {holder}")
    fields = [line for line in lines
              if re.match(r"^(Format|Upstream-[A-Za-z]+|Files|License|Comment):|^ ", line)]
    expect(not fields, f"{name} holds none of Debian's copyright fields", fields)
    debian_terms = debian[debian.index("\n Permission"):]
    terms = text[text.index("\nPermission") if "\nPermission" in text else len(text):]
    expect(words(terms) and words(terms) == words(debian_terms),
           f"{name} holds the MIT licence's text word for word")


def check_packed_again(package, source_dir, folder):
    """The same sources give the same zip: packed again, a moment later, into another folder."""
    time.sleep(1)
    out = subprocess.run([source_dir / "tools/package-windows"], capture_output=True, text=True,
                         env={**os.environ, "PACKAGE_DIR": str(folder)})
    expect(out.returncode == 0, "packed again", out.stderr)
    again = Path(out.stdout.splitlines()[-2])
    expect(again.read_bytes() == package.zip.read_bytes(), "packed again: the same bytes")


def check_checker(package):
    """The zip's checker under Wine: its version, and every example read."""
    status, out = wine_text(package.unpacked / "burimora-check.exe", "--version")
    expect(status == 0 and out.strip("\n") == f"burimora-check {package.version}",
           f"burimora-check.exe --version says burimora-check {package.version}", out)
    examples = [package.unpacked / example.name for example in package.examples]
    status, out = wine_text(package.unpacked / "burimora-check.exe", *examples)
    expect(status == 0, f"burimora-check.exe reads the {len(examples)} examples", out)
    if package.web_page:
        check_web_page(package, examples)


def check_web_page(package, examples):
    """The zip's checker finds the page beside itself and writes the examples into a copy, which
    Python's own base64 reads back to exactly their bytes."""
    folder = package.unpacked.parent / "web"
    folder.mkdir()
    for example in examples:
        (folder / example.name).write_bytes(example.read_bytes())
    page = package.unpacked.parent / "examples.html"
    status, out = wine_text(package.unpacked / "burimora-check.exe", "--web", folder, "-o", page)
    expect(status == 0, "burimora-check.exe --web writes the examples into the page beside it", out)
    element = re.findall(r'<script type="application/json" id="burimora-folder">(.*?)</script>',
                         page.read_text(encoding="utf-8"), re.S)
    expect(len(element) == 1, "the written page holds one folder element")
    held = {file["name"]: base64.b64decode(file["data"], validate=True)
            for file in json.loads(element[0])["files"]}
    expect(held == {example.name: example.read_bytes() for example in examples},
           "the page holds exactly the examples", sorted(held))
