#!/usr/bin/env python3
"""What tools/package-windows asks of Python.

  package-windows.py licence COPYRIGHT   prints the plain MIT licence of Debian's copyright file
  package-windows.py zip STAGE ZIP EPOCH  packs the files of STAGE into a reproducible ZIP
"""
import os
import sys
import time
import zipfile


def field(stanza, name):
    """The value of a field of a stanza of Debian's copyright format, one line per list item."""
    for i, line in enumerate(stanza):
        if line.startswith(name + ":"):
            value = [line[len(name) + 1:].strip()]
            for more in stanza[i + 1:]:
                if not more.startswith(" "):
                    break
                value.append("" if more.strip() == "." else more[1:])
            return value
    return None


def licence(copyright_file):
    """The licence as Windows users know it: the plain MIT text under its copyright lines, without
    the fields of Debian's machine-readable format around them."""
    with open(copyright_file, encoding="utf-8") as source:
        stanzas = [stanza.splitlines() for stanza in source.read().split("\n\n")]
    holders = next(field(s, "Copyright") for s in stanzas if field(s, "Files") == ["*"])
    text = next(field(s, "License") for s in stanzas
                if field(s, "License") and len(field(s, "License")) > 1)
    if text[0] != "MIT":
        sys.exit(f"package-windows.py: the licence is {text[0]}, not MIT")
    print("MIT License\n")
    for holder in holders:
        print("Copyright (c) " + holder)
    print("\n" + "\n".join(text[1:]))


def pack(stage, zip_path, epoch):
    """Python's zipfile marks UTF-8 names as such (Explorer then shows the Japanese names as they
    are): entries sorted by name, each with the same time and the attributes of an ordinary
    Windows file, so that the same files give the same bytes."""
    date_time = time.gmtime(max(epoch, 315532800))[:6]  # a zip cannot hold a time before 1980
    with zipfile.ZipFile(zip_path + ".part", "w") as archive:
        for name in sorted(os.listdir(stage)):
            entry = zipfile.ZipInfo(name, date_time)
            entry.create_system = 0  # MS-DOS and Windows attributes
            entry.external_attr = 0x20  # FILE_ATTRIBUTE_ARCHIVE
            entry.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(stage, name), "rb") as source:
                archive.writestr(entry, source.read(), compresslevel=9)
    os.replace(zip_path + ".part", zip_path)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "licence":
        licence(sys.argv[2])
    elif len(sys.argv) == 5 and sys.argv[1] == "zip":
        pack(sys.argv[2], sys.argv[3], int(sys.argv[4]))
    else:
        sys.exit(__doc__)
