#!/usr/bin/env python3
"""Puts the page's WebAssembly into it gzip-compressed, in place of the base64 that emscripten's
SINGLE_FILE writes into the script: a third of the bytes for the browser to read before the
program can start, and still one file that needs nothing beside it.

  compress_program.py PAGE

The program's element of the page (id burimora-program) receives the compressed bytes in base64;
the script's own copy is left empty, and the page's script (window.js) instantiates the program
from the element through the browser's DecompressionStream."""

import base64
import gzip
import pathlib
import re
import sys

INLINED = re.compile(r'"data:application/octet-stream;base64,([A-Za-z0-9+/=]+)"')
ELEMENT = '<script type="application/octet-stream" id="burimora-program"></script>'


def main():
    page = pathlib.Path(sys.argv[1])
    text = page.read_text(encoding="utf-8")
    inlined = INLINED.findall(text)
    if len(inlined) != 1 or text.count(ELEMENT) != 1:
        sys.exit(f"{page}: expected one inlined program and one empty program element")
    # mtime=0, so that the same program gives the same page.
    held = gzip.compress(base64.b64decode(inlined[0]), compresslevel=9, mtime=0)
    text = INLINED.sub('"data:application/octet-stream;base64,"', text)
    text = text.replace(ELEMENT, ELEMENT.replace("></", ">" + base64.b64encode(held).decode() + "</"))
    page.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
