"""A small client of Chromium's DevTools protocol over --remote-debugging-pipe: Debian's headless
Chromium, started with a fresh profile, driven through one page."""

import json
import os
import shutil
import subprocess
import tempfile
import time

# Chromium's flags for a browser that starts quickly, alone, and reaches no network of its own.
FLAGS = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--remote-debugging-pipe",
         "--autoplay-policy=no-user-gesture-required"]


class ProtocolError(Exception):
    pass


def chromium():
    for name in ("chromium", "chromium-browser"):
        found = shutil.which(name) or (os.path.exists("/usr/bin/" + name) and "/usr/bin/" + name)
        if found:
            return found
    raise FileNotFoundError("no chromium: run tools/setup --web")


def _as_fds_3_and_4(reading, writing):
    """In the browser's process: the pipe's ends as the fds the browser talks on. Moved out of the
    way first, so that neither end is overwritten by the other."""
    reading, writing = os.dup(reading), os.dup(writing)
    os.dup2(reading, 3)
    os.dup2(writing, 4)


class Browser:
    """The browser, talked to over the pipe: commands are written to its fd 3, answers and events
    read from its fd 4, each a JSON message ended by NUL."""

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="burimora-chromium-")
        to_browser_read, self.to_browser = os.pipe()
        self.from_browser, from_browser_write = os.pipe()
        flags = FLAGS + ["--user-data-dir=" + self.profile]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # Chromium refuses to run as root with its sandbox
        self.process = subprocess.Popen(
            [chromium()] + flags + ["about:blank"], stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            pass_fds=(3, 4), preexec_fn=lambda: _as_fds_3_and_4(to_browser_read,
                                                                from_browser_write))
        os.close(to_browser_read)
        os.close(from_browser_write)
        self.next_id = 0
        self.buffer = b""
        self.events = []

    def close(self):
        try:
            self.send("Browser.close")
        except (ProtocolError, OSError):
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self.to_browser)
        os.close(self.from_browser)
        shutil.rmtree(self.profile, ignore_errors=True)

    def _read_message(self):
        while b"\0" not in self.buffer:
            chunk = os.read(self.from_browser, 1 << 16)
            if not chunk:
                raise ProtocolError("the browser ended")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def send(self, method, params=None, session=None):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        while True:
            answer = self._read_message()
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    raise ProtocolError(f"{method}: {answer['error']}")
                return answer.get("result", {})
            self.events.append(answer)

    def take_events(self, method):
        """The events of that method received so far, taken out of the queue."""
        taken = [event for event in self.events if event.get("method") == method]
        self.events = [event for event in self.events if event.get("method") != method]
        return taken

    def open_page(self):
        target = self.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True})
        return Page(self, session["sessionId"])


class Page:
    def __init__(self, browser, session):
        self.browser = browser
        self.session = session
        self.send("Page.enable")
        self.send("Runtime.enable")

    def send(self, method, params=None):
        return self.browser.send(method, params, self.session)

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page, a promise awaited."""
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True})
        if "exceptionDetails" in result:
            raise ProtocolError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, what, guard=30):
        """Waits until the expression is true in the page; `guard` seconds only keep a broken page
        from hanging the tests, and are no measure of anything."""
        end = time.monotonic() + guard
        while time.monotonic() < end:
            if self.evaluate(expression):
                return
            time.sleep(0.02)
        raise AssertionError(f"the page never showed {what}")

    def key(self, key, code, key_code, text="", **extra):
        """A key pressed and released, as the keyboard sends it."""
        base = {"key": key, "code": code, "windowsVirtualKeyCode": key_code,
                "nativeVirtualKeyCode": key_code}
        self.send("Input.dispatchKeyEvent", {"type": "keyDown", "text": text, **base, **extra})
        self.send("Input.dispatchKeyEvent", {"type": "keyUp", **base})

    def enter(self, **extra):
        self.key("Enter", "Enter", 13, "\r", **extra)
