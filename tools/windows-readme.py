#!/usr/bin/env python3
"""Makes the Windows package's README text (data/windows/readme-ja.txt) from the teacher's guide.

    tools/windows-readme.py            prints the text
    tools/windows-readme.py --write    writes it into data/windows/readme-ja.txt
    tools/windows-readme.py --check    fails when the checked-in text is not what the guide makes

The guide is plain Markdown, one paragraph a line; everything but its title and the blocks between
<!-- guide-only --> and <!-- /guide-only --> goes into the text. The text is what Notepad shows:
no markup, lines wrapped to a width a window shows whole, headings marked with ■. It keeps
@VERSION@ for tools/package-windows to fill in, and is UTF-8 with LF line ends like any source
file (the package adds the byte-order mark and CR LF).
"""

import re
import sys
import unicodedata
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
GUIDE = ROOT / "docs/teacher-guide.ja.md"
README = ROOT / "data/windows/readme-ja.txt"

TITLE = "ブリモラ @VERSION@ (Windows 64 ビット版)"
WIDTH = 76  # columns, a full-width character counting two
# Characters that may not begin a line, nor, for the opening ones, end it (Japanese line breaking).
NO_LINE_START = set("、。，．・：；？！ー）」』】〕〉》”’)]},.:;?!%ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ")
NO_LINE_END = set("（「『【〔〈《“‘([{")


def columns(text):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)


def pieces(text):
    """Splits a paragraph into what a line may break between: a marker in brackets ([END OF
    QUIZ]), a run of ASCII other than spaces, a run of spaces, or one other character."""
    return re.findall(r"\[[ -~]*?\]|[!-~]+| +|.", text)


def joins_previous(piece):
    return piece[0] in NO_LINE_START


def wrap(text, first_prefix, rest_prefix):
    lines, line, prefix = [], "", first_prefix
    for piece in pieces(text):
        if piece.isspace():
            line += " "
            continue
        if line.strip() and columns(prefix + line + piece) > WIDTH and not joins_previous(piece):
            moved = ""
            while line and line[-1] in NO_LINE_END:
                moved, line = line[-1] + moved, line[:-1]
            lines.append(prefix + line.rstrip())
            line, prefix = moved, rest_prefix
        line += piece
    lines.append(prefix + line.rstrip())
    return lines


def plain(text, code=False):
    """The text of a Markdown line without its markup: links keep their words, code its text."""
    if code:
        return text.replace("<版>", "@VERSION@")
    text = re.sub(r"\[([^\]]+)\]\([^)]*\)", r"\1", text)
    text = re.sub(r"\*\*([^*]+)\*\*", r"\1", text)
    return text.replace("`", "").replace("<版>", "@VERSION@")


def guide_lines(guide):
    """The guide's lines that belong to the package's text."""
    kept, skipping = [], False
    for line in guide.splitlines():
        if line.strip() == "<!-- guide-only -->":
            skipping = True
        elif line.strip() == "<!-- /guide-only -->":
            skipping = False
        elif not skipping:
            kept.append(line)
    return kept


LIST_ITEM = re.compile(r"^( *)([-*]|\d+\.) (.*)$")


def text_from_guide(guide):
    out = [TITLE, "=" * columns(TITLE), ""]
    in_code = False
    for line in guide_lines(guide):
        if line.startswith("```"):
            in_code = not in_code
            continue
        if in_code:
            out.append("  " + plain(line, code=True) if line else "")
        elif line.startswith("# "):
            continue  # the guide's own title; the text has its own
        elif line.startswith("## "):
            out += ["", "", "■ " + plain(line[3:]), ""]
        elif line.startswith("### "):
            out += ["", "□ " + plain(line[4:]), ""]
        elif not line.strip():
            if out[-1] != "":
                out.append("")
        elif match := LIST_ITEM.match(line):
            indent, mark, item = match.groups()
            first = "  " + indent + mark + " "
            out += wrap(plain(item), first, " " * len(first))
        else:
            out += wrap(plain(line), "", "")
    while out[-1] == "":
        out.pop()
    # Title and the first paragraph go without the blank lines a heading leaves above it.
    return re.sub(r"\n{4,}", "\n\n\n", "\n".join(out) + "\n")


def main(argv):
    text = text_from_guide(GUIDE.read_text(encoding="utf-8"))
    if argv[1:] == ["--write"]:
        README.write_text(text, encoding="utf-8", newline="\n")
    elif argv[1:] == ["--check"]:
        if README.read_text(encoding="utf-8") != text:
            sys.exit(f"{README.relative_to(ROOT)} is not what {GUIDE.relative_to(ROOT)} makes: "
                     "run tools/windows-readme.py --write")
    elif argv[1:]:
        sys.exit(__doc__)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main(sys.argv)
