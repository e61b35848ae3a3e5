"""Running Wine programs, reading the registry and finding this prefix's processes.

Everything runs in the Wine prefix of the environment (WINEPREFIX, DISPLAY and the wineserver
already set up by the caller)."""
import os
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# The time limits only keep a program that hangs (on a box nobody answers, say) from holding the
# check.
LIMIT = 300


class CheckFailed(Exception):
    pass


def run_check(name, run, args, passed):
    """Runs a whole check, run(args, work), in a temporary folder of its own; its exit status, with
    the first failure told on stderr under the check's name, or passed printed."""
    try:
        with tempfile.TemporaryDirectory() as work:
            run(args, Path(work))
    except (CheckFailed, subprocess.TimeoutExpired, subprocess.CalledProcessError) as failure:
        print(f"{name}: {failure}", file=sys.stderr)
        return 1
    print(passed)
    return 0


def expect(condition, message, detail=""):
    """Says that message holds, or ends the check with it and the detail that shows why not."""
    if not condition:
        raise CheckFailed(f"not so: {message}" + (f"\n{detail}" if detail else ""))
    print("ok:", message)


def wait_until(condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.1)
    return condition()


def wine(*args, timeout=LIMIT, **kwargs):
    return subprocess.run(["wine", *args], capture_output=True, timeout=timeout, **kwargs)


def wine_detached(*args, timeout=LIMIT):
    """Runs a Wine program that may leave others running (wine start), whose output must then not
    be waited for; its status."""
    return subprocess.run(["wine", *args], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          timeout=timeout).returncode


def wine_text(*args, timeout=LIMIT):
    """A console program's status and output, in UTF-8 with its CR LF line ends made LF."""
    out = wine(*args, timeout=timeout)
    return out.returncode, out.stdout.decode("utf-8", "replace").replace("\r", "")


def unix_path(windows_path):
    out = subprocess.run(["winepath", "-u", windows_path], capture_output=True, text=True,
                         check=True)
    return Path(out.stdout.strip())


def windows_path(path):
    out = subprocess.run(["winepath", "-w", str(path)], capture_output=True, text=True,
                         check=True)
    return out.stdout.strip()


def windows_env(name):
    return wine_text("cmd", "/c", "echo", f"%{name}%")[1].strip()


def reg_value(key, name):
    """A value's data as `reg query` prints it (name "": the default value); None when the value
    or its key is missing."""
    args = ["/ve"] if name == "" else ["/v", name]
    status, out = wine_text("reg", "query", key, *args)
    if status != 0:
        return None
    for line in out.splitlines():
        match = re.match(r"^    .*?    REG_[A-Z_]*(?:    (.*))?$", line)
        if match:
            return match.group(1) or ""
    return ""


def reg_set(key, name, data):
    """Sets a string value (name "": the default value), as the user or another program does."""
    args = ["/ve"] if name == "" else ["/v", name]
    expect(wine("reg", "add", key, *args, "/d", data, "/f").returncode == 0,
           f"set {key} {name or '(default)'} to {data}")


def reg_delete(key):
    return wine("reg", "delete", key, "/f").returncode == 0


def key_exists(key):
    return wine("reg", "query", key).returncode == 0


def reg_export(key):
    """The keys under key as regedit writes them, in text (the values in Japanese that `reg query`
    would print in the console's code page come out whole), with LF line ends."""
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / "export.reg"
        # Under load Wine's regedit now and then ends having written nothing (seen once in a
        # CI run, with other Wine prefixes busy); an export only reads, so it is asked again.
        for _ in range(3):
            if wine("regedit", "/E", windows_path(file), key).returncode == 0 and file.exists():
                return file.read_bytes().decode("utf-16").replace("\r", "")
            time.sleep(1)
        raise CheckFailed(f"regedit could not export {key}")


def reg_import(text):
    """Imports keys written as regedit writes them."""
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / "import.reg"
        file.write_bytes(text.replace("\n", "\r\n").encode("utf-16"))
        expect(wine("regedit", "/S", windows_path(file)).returncode == 0, "regedit imported keys")


def wine_processes(pattern):
    """This prefix's processes whose command line (arguments joined by spaces) matches pattern."""
    found = []
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            command = (entry / "cmdline").read_bytes().replace(b"\0", b" ").decode(errors="replace")
            environ = (entry / "environ").read_bytes().split(b"\0")
        except OSError:
            continue
        if (re.search(pattern, command)
                and f"WINEPREFIX={os.environ['WINEPREFIX']}".encode() in environ):
            found.append(int(entry.name))
    return found


def arguments_of(pid):
    """A Wine program's Windows arguments, which Wine shows as its command line."""
    return [arg.decode() for arg in Path(f"/proc/{pid}/cmdline").read_bytes().split(b"\0") if arg]
