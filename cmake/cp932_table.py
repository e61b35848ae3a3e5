#!/usr/bin/env python3
"""Writes the code page 932 tables of the browser build from the build machine's own iconv.

  cp932_table.py OUTPUT

The Linux program decodes code page 932 with glibc's iconv ("CP932"), and the browser has no
iconv of that name, so the page carries the same conversion as a table: every single byte and
every two-byte sequence that iconv turns into a character, with the character it gives, and for
writing, every character with the bytes iconv gives for it. Asked of iconv itself (through
ctypes), never typed in, so that the page reads a file exactly as the Linux program does.

The output is C++: kCp932Singles (256 UTF-8 texts, empty where iconv takes no single byte),
kCp932Pairs (lead << 8 | trail and the UTF-8 text, sorted) and kCp932Encodings (the code point
and the bytes, sorted).
"""

import ctypes
import ctypes.util
import sys

libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
libc.iconv_open.restype = ctypes.c_void_p
libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
libc.iconv.restype = ctypes.c_size_t
libc.iconv.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_char_p),
                       ctypes.POINTER(ctypes.c_size_t), ctypes.POINTER(ctypes.c_char_p),
                       ctypes.POINTER(ctypes.c_size_t)]
FAILED = ctypes.c_size_t(-1).value


class Converter:
    def __init__(self, to, source):
        self.handle = libc.iconv_open(to.encode(), source.encode())
        if self.handle in (None, FAILED):
            sys.exit(f"cp932_table.py: the C library cannot convert from {source} to {to}")

    def whole(self, data):
        """What iconv makes of all of `data` as one text, or None where it stops short of the end."""
        libc.iconv(self.handle, None, None, None, None)
        source = ctypes.create_string_buffer(data, len(data))
        source_pointer = ctypes.c_char_p(ctypes.addressof(source))
        source_left = ctypes.c_size_t(len(data))
        out = ctypes.create_string_buffer(64)
        out_pointer = ctypes.c_char_p(ctypes.addressof(out))
        out_left = ctypes.c_size_t(64)
        done = libc.iconv(self.handle, ctypes.byref(source_pointer), ctypes.byref(source_left),
                          ctypes.byref(out_pointer), ctypes.byref(out_left))
        if done == FAILED or source_left.value != 0:
            return None
        return out.raw[:64 - out_left.value]


def cpp_bytes(data):
    """A string_view of the bytes, its length given, since one of them is NUL."""
    literal = "".join(f"\\x{b:02X}" for b in data)
    return f'std::string_view("{literal}", {len(data)})'


def main(output):
    decoder = Converter("UTF-8", "CP932")
    encoder = Converter("CP932", "UTF-8")
    singles = [decoder.whole(bytes([b])) or b"" for b in range(256)]
    pairs = []
    for lead in range(256):
        if singles[lead]:
            continue
        for trail in range(256):
            text = decoder.whole(bytes([lead, trail]))
            if text is not None:
                pairs.append((lead << 8 | trail, text))
    encodings = {}
    for text in set(singles) | {text for _, text in pairs}:
        if not text:
            continue
        written = encoder.whole(text)
        if written is not None:
            encodings[ord(text.decode("utf-8"))] = written
    lines = ["// Made by cmake/cp932_table.py from the build machine's iconv; never edited.", ""]
    lines.append("constexpr std::string_view kCp932Singles[256] = {")
    lines += [f"    {cpp_bytes(text)}," for text in singles]
    lines += ["};", "", "constexpr Cp932Pair kCp932Pairs[] = {"]
    lines += [f"    {{0x{code:04X}, {cpp_bytes(text)}}}," for code, text in pairs]
    lines += ["};", "", "constexpr Cp932Encoding kCp932Encodings[] = {"]
    lines += [f"    {{0x{point:X}, {cpp_bytes(encodings[point])}}}," for point in sorted(encodings)]
    lines += ["};", ""]
    with open(output, "w", encoding="ascii") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: cp932_table.py OUTPUT")
    main(sys.argv[1])
