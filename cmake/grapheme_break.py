#!/usr/bin/env python3
"""Writes the C++ tables behind the program's character boundaries from Unicode's own data files.

  grapheme_break.py table OUTPUT GraphemeBreakProperty.txt emoji-data.txt
      The range table: each entry starts a range of code points that share one grapheme break
      property (Extended_Pictographic counted as one of them), packed as
      code point << 8 | property, sorted; a range lasts until the next entry.
  grapheme_break.py cases OUTPUT GraphemeBreakTest.txt
      Every case of Unicode's test file: its code points, and before each of them and at its end
      '|' where a character may end and 'x' where it may not.

The build runs it (src/CMakeLists.txt, tests/CMakeLists.txt), so the tables follow the installed
Unicode data and are never edited by hand.
"""

import sys

# The order of the C++ enum GraphemeBreak in src/quiz/character_boundaries.cpp.
PROPERTIES = [
    "Other", "CR", "LF", "Control", "Extend", "ZWJ", "Regional_Indicator", "Prepend",
    "SpacingMark", "L", "V", "T", "LV", "LVT", "Extended_Pictographic",
]
LAST_CODE_POINT = 0x10FFFF


def data_lines(path):
    """The (code point range, value) of each line of a Unicode data file, comments left out."""
    with open(path, encoding="utf-8") as data:
        for line in data:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            points, value = (field.strip() for field in line.split(";")[:2])
            first, _, last = points.partition("..")
            yield int(first, 16), int(last or first, 16), value


def property_table(grapheme_path, emoji_path):
    kinds = [0] * (LAST_CODE_POINT + 1)
    for first, last, value in data_lines(grapheme_path):
        for point in range(first, last + 1):
            kinds[point] = PROPERTIES.index(value)
    pictographic = PROPERTIES.index("Extended_Pictographic")
    for first, last, value in data_lines(emoji_path):
        if value != "Extended_Pictographic":
            continue
        for point in range(first, last + 1):
            # The rules read Extended_Pictographic only where the break property is Other.
            if kinds[point] != 0:
                sys.exit(f"U+{point:04X} is Extended_Pictographic and {PROPERTIES[kinds[point]]}")
            kinds[point] = pictographic
    starts = [point for point in range(LAST_CODE_POINT + 1)
              if point == 0 or kinds[point] != kinds[point - 1]]
    return [(point << 8) | kinds[point] for point in starts]


def write_table(output, grapheme_path, emoji_path):
    entries = property_table(grapheme_path, emoji_path)
    with open(output, "w", encoding="utf-8") as out:
        out.write("// Written by cmake/grapheme_break.py from Unicode's data files.\n")
        out.write(f"inline constexpr std::uint32_t kGraphemeBreakRanges[{len(entries)}] = {{\n")
        for i in range(0, len(entries), 8):
            row = ", ".join(f"0x{entry:08X}" for entry in entries[i:i + 8])
            out.write(f"    {row},\n")
        out.write("};\n")


def write_cases(output, test_path):
    with open(test_path, encoding="utf-8") as tests, open(output, "w", encoding="utf-8") as out:
        out.write("// Written by cmake/grapheme_break.py from Unicode's GraphemeBreakTest.txt.\n")
        for line in tests:
            case = line.split("#", 1)[0].strip()
            if not case:
                continue
            fields = case.split()
            marks = "".join("|" if mark == "÷" else "x" for mark in fields[0::2])
            points = "".join(f"\\x{int(point, 16):X}" for point in fields[1::2])
            out.write(f'{{U"{points}", "{marks}", "{case}"}},\n')


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "table":
        write_table(sys.argv[2], sys.argv[3], sys.argv[4])
    elif len(sys.argv) == 4 and sys.argv[1] == "cases":
        write_cases(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
