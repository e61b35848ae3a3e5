"""What a Start-menu shortcut (.lnk, the Shell Link binary format) starts: its target from the
LinkInfo structure and its arguments and working folder from its string data."""
import struct

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH = 0x1, 0x2, 0x4, 0x8
HAS_WORKING_DIR, HAS_ARGUMENTS, HAS_ICON_LOCATION, IS_UNICODE = 0x10, 0x20, 0x40, 0x80


class ShellLink:
    def __init__(self, data):
        header_size, = struct.unpack_from("<I", data, 0)
        if header_size != 0x4C or data[4:20] != bytes.fromhex("0114020000000000c000000000000046"):
            raise ValueError("not a shell link")
        flags, = struct.unpack_from("<I", data, 0x14)
        offset = header_size
        if flags & HAS_ID_LIST:
            offset += 2 + struct.unpack_from("<H", data, offset)[0]
        self.target = None
        if flags & HAS_LINK_INFO:
            self.target = self._link_info_path(data, offset)
            offset += struct.unpack_from("<I", data, offset)[0]
        strings = {}
        for flag in (HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR, HAS_ARGUMENTS,
                     HAS_ICON_LOCATION):
            if flags & flag:
                count, = struct.unpack_from("<H", data, offset)
                size = count * 2 if flags & IS_UNICODE else count
                raw = data[offset + 2:offset + 2 + size]
                # Wine counts the terminating NUL too.
                strings[flag] = raw.decode("utf-16-le" if flags & IS_UNICODE else "latin-1").rstrip("\0")
                offset += 2 + size
        self.arguments = strings.get(HAS_ARGUMENTS, "")
        self.working_dir = strings.get(HAS_WORKING_DIR, "")

    @staticmethod
    def _link_info_path(data, start):
        """The local base path joined with the common path suffix, in Unicode when the LinkInfo
        has it (a header of 0x24 bytes or more), else in the ANSI code page."""
        header_size, flags = struct.unpack_from("<II", data, start + 4)
        base, suffix = struct.unpack_from("<I4xI", data, start + 16)
        if header_size >= 0x24:
            base, suffix = struct.unpack_from("<II", data, start + 28)
            return _unicode_at(data, start + base) + _unicode_at(data, start + suffix)
        if not flags & 1:  # VolumeIDAndLocalBasePath
            return None
        return _ansi_at(data, start + base) + _ansi_at(data, start + suffix)


def _ansi_at(data, offset):
    return data[offset:data.index(b"\0", offset)].decode("latin-1")


def _unicode_at(data, offset):
    end = offset
    while data[end:end + 2] != b"\0\0":
        end += 2
    return data[offset:end].decode("utf-16-le")


def read_shell_link(path):
    return ShellLink(path.read_bytes())
