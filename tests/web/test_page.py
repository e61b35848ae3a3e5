#!/usr/bin/env python3
"""The web page (build-web/burimora.html) played in Debian's headless Chromium through the DevTools
protocol, as a student plays it: the keyboard and the mouse as the browser's own input, every box
read and answered in order.

  test_page.py PAGE WHOLE_QUIZZES_JSON CHECKER [unittest options]

WHOLE_QUIZZES_JSON is what build/tests/web/whole-quizzes-json writes: the table of whole quizzes
that the Qt and Win32 windows' tests play too (support/whole_quizzes.h), the header of the Linux
program's record files, and a folder's quizzes as the program reads them (the example folder).
CHECKER is the Linux burimora-check, which puts that folder into a copy of PAGE (--web)."""

import base64
import functools
import http.server
import json
import os
import pathlib
import subprocess
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import devtools  # noqa: E402

PAGE = None
WHOLE_QUIZZES = []
RECORD_HEADER = None
FOLDER = None
CHECKER = None
FOLDER_ELEMENT = '<script type="application/json" id="burimora-folder">{"files":[]}</script>'
CHOOSING = "問題を選んでください"

# Installed before the page's own script: every tone the page starts, with its frequency and
# length, so that the beep can be heard by a test.
TONE_RECORDER = """
window.tones = [];
const createOscillator = AudioContext.prototype.createOscillator;
AudioContext.prototype.createOscillator = function () {
  const tone = createOscillator.call(this);
  const start = tone.start.bind(tone), stop = tone.stop.bind(tone);
  const heard = { frequency: 0, length: null };
  tone.start = (when) => { heard.frequency = tone.frequency.value; window.tones.push(heard);
                           heard.started = this.currentTime; start(when); };
  tone.stop = (when) => { heard.length = when - heard.started; stop(when); };
  return tone;
};
"""


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def cp932_lines(*lines):
    return "".join(line + "\r\n" for line in lines).encode("cp932")


def page_with_files(folder, files, name="quizzes"):
    """A copy of the page holding the files (name: bytes), as burimora-check --web writes one."""
    held = {"folder": name, "files": [{"name": file, "data": base64.b64encode(data).decode()}
                                      for file, data in files.items()]}
    text = json.dumps(held, ensure_ascii=False).replace("<", "\\u003c")
    page = pathlib.Path(PAGE).read_text(encoding="utf-8")
    assert page.count(FOLDER_ELEMENT) == 1
    copy = pathlib.Path(folder) / "page.html"
    copy.write_text(page.replace(FOLDER_ELEMENT, FOLDER_ELEMENT.replace('{"files":[]}', text)),
                    encoding="utf-8")
    return copy


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = devtools.Browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.page = self.browser.open_page()
        self.page.send("Page.addScriptToEvaluateOnNewDocument", {"source": TONE_RECORDER})

    def tearDown(self):
        self.browser.send("Target.closeTarget", {"targetId": self.page.send(
            "Target.getTargetInfo")["targetInfo"]["targetId"]})
        self.folder.cleanup()

    # --- Opening and reading the page ---

    def open(self, path):
        self.page.send("Page.navigate", {"url": pathlib.Path(path).resolve().as_uri()})
        self.page.wait_for("typeof burimoraPage === 'object' && burimoraPage.isStarted() && "
                           "!burimoraPage.isRunning()", "the window started")

    def open_files(self, files, settings=None):
        if settings is not None:
            files = dict(files, **{"burimora.ini": settings.encode("utf-8")})
        self.open(page_with_files(self.folder.name, files))

    def js(self, expression):
        return self.page.evaluate(expression)

    def element(self, id_, what):
        return self.js(f"document.getElementById({json.dumps(id_)}).{what}")

    def focused(self):
        return self.js("document.activeElement.id")

    def shown(self, id_):
        return not self.js(f"document.getElementById('{id_}').classList.contains('off')")

    def settled(self):
        """Waits until the program is done with the event, or waits for a box."""
        self.page.wait_for("document.getElementById('box').open || !burimoraPage.isRunning()",
                           "the program done or asking")

    def box(self):
        """The open box: its title, text and icon, read then dismissed with Enter."""
        self.settled()
        self.assertTrue(self.element("box", "open"), "no box is open")
        self.assertEqual(self.focused(), "box-ok")
        shown = {"title": self.element("box-title", "textContent"),
                 "text": self.element("box-text", "textContent"),
                 "icon": self.js("document.getElementById('box').dataset.icon"),
                 "role": self.element("box", "getAttribute('role')")}
        self.page.enter()
        self.settled()
        return shown

    def no_box(self):
        self.settled()
        self.assertFalse(self.element("box", "open"), "a box is open: " +
                         str(self.element("box-text", "textContent")))

    # --- Input, as the browser's own ---

    def click(self, id_, count=1, settle=True):
        x, y = self.js(f"(() => {{ const r = document.getElementById('{id_}')"
                       ".getBoundingClientRect(); return [r.x + r.width / 2, r.y + 8]; })()")
        for click in range(1, count + 1):
            for kind in ("mousePressed", "mouseReleased"):
                self.page.send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y,
                                                            "button": "left", "clickCount": click})
        if settle:
            self.settled()

    def down(self):
        self.page.key("ArrowDown", "ArrowDown", 40)
        self.settled()

    def type(self, text):
        self.page.send("Input.insertText", {"text": text})

    def pick_file(self, name):
        """The file picked with the arrow keys, as a student at the keyboard would."""
        names = self.js("[...document.getElementById('File1').options].map(o => o.text)")
        self.assertIn(name, names)
        self.assertEqual(self.focused(), "File1")
        while self.element("File1", "selectedIndex") < names.index(name):
            self.down()
        self.assertEqual(self.element("File1", "value"), name)


class QuizPlayingTest(PageTest):
    """A whole quiz played as the Qt and Win32 windows' tests play one: every question read and
    answered as the quiz says, every box read, and the file list back at the end."""

    def press(self, quiz, where):
        if quiz["enter"]:
            self.assertEqual(self.focused(), where)
            self.page.enter()
        else:
            self.click("OKButton")
        self.settled()

    def step_on_show(self, quiz):
        label = self.element("Label1", "textContent")
        for step in quiz["steps"]:
            if step["question"] == label:
                return step
        self.fail(f"the label shows {label!r}")

    def answer(self, quiz, step):
        if not step["choices"]:
            self.assertTrue(self.shown("Text1") and not self.shown("Combo1"))
            self.assertEqual(self.focused(), "Text1")
            self.assertEqual(self.element("Text1", "value"), "", "the last answer was left")
            self.assertEqual(self.element("Text1", "getAttribute('aria-label')"), step["question"])
            self.type(step["answer"])
            self.press(quiz, "Text1")
            return
        self.assertTrue(self.shown("Combo1") and not self.shown("Text1"))
        self.assertEqual(self.focused(), "Combo1")
        self.assertEqual(self.element("Combo1", "selectedIndex"), -1, "picked before the student")
        offered = self.js("[...document.getElementById('Combo1').options].map(o => o.text)")
        # The page's random source shuffles the lines; they are the file's all the same.
        self.assertEqual(sorted(offered), sorted(step["choices"]))
        while self.element("Combo1", "value") != step["answer"]:
            self.down()
        self.press(quiz, "Combo1")

    def play(self, quiz):
        self.pick_file(quiz["file"])
        self.assertFalse(self.element("OKButton", "disabled"))
        self.press(quiz, "File1")
        for _ in quiz["steps"]:
            self.assertEqual(self.js("document.title"), quiz["title"])
            self.assertEqual(self.element("caption", "textContent"), quiz["title"])
            step = self.step_on_show(quiz)
            self.answer(quiz, step)
            self.assertEqual(self.box(), {"title": quiz["title"], "text": step["box"],
                                          "icon": "exclamation" if step["right"] else "stop",
                                          "role": "alertdialog"})
        self.assertEqual(self.box(), {"title": "ブリモラ", "text": quiz["report"],
                                      "icon": "information", "role": "alertdialog"})
        self.no_box()
        # Back to choosing, with the file still picked for another round.
        self.assertEqual(self.js("document.title"), CHOOSING)
        self.assertTrue(self.shown("File1"))
        self.assertEqual(self.focused(), "File1")
        self.assertEqual(self.element("File1", "value"), quiz["file"])


class WholeQuizTest(QuizPlayingTest):
    """The table of whole quizzes, played as in the Qt and Win32 windows."""

    def test_every_box_says_what_it_should_and_the_list_comes_back(self):
        self.assertTrue(WHOLE_QUIZZES)
        for quiz in WHOLE_QUIZZES:
            with self.subTest(quiz["name"]):
                self.open_files({quiz["file"]: base64.b64decode(quiz["data"])})
                self.play(quiz)
                # The next round of the same quiz starts afresh.
                self.play(quiz)


class CheckerPageTest(QuizPlayingTest):
    """The page burimora-check --web makes of a folder, as a teacher hands it out."""

    def test_the_checkers_page_alone_lists_the_folders_quizzes_and_plays_each(self):
        page = pathlib.Path(self.folder.name) / "quizzes.html"
        subprocess.run([CHECKER, "--web", FOLDER["path"], "-o", str(page), "--template", PAGE],
                       check=True, stdout=subprocess.DEVNULL)
        self.assertEqual(list(pathlib.Path(self.folder.name).iterdir()), [page])
        self.open(page)
        self.assertTrue(FOLDER["files"])
        self.assertEqual(self.js("[...document.getElementById('File1').options].map(o => o.text)"),
                         FOLDER["files"])
        self.assertTrue(self.element("opening", "hidden"))
        for name, quiz in zip(FOLDER["files"], FOLDER["quizzes"]):
            with self.subTest(name):
                self.assertIsNotNone(quiz, "the program refuses the quiz")
                self.play(quiz)


class KeyboardTest(PageTest):
    QUIZ = {"山.tst": cp932_lines("山", "1,10", "日本でいちばん高い山は？", "富士山", "[END]")}

    def start_quiz(self):
        self.open_files(self.QUIZ)
        self.pick_file("山.tst")
        self.page.enter()
        self.settled()
        self.assertEqual(self.focused(), "Text1")

    def test_enter_while_composing_commits_the_text_and_presses_nothing(self):
        self.start_quiz()
        self.page.send("Input.imeSetComposition",
                       {"text": "ふじさん", "selectionStart": 4, "selectionEnd": 4})
        # The Enter that commits a composition comes as the input method's key, 229.
        self.page.key("Enter", "Enter", 229)
        self.no_box()
        self.assertEqual(self.element("Label1", "textContent"), "日本でいちばん高い山は？(10点)")
        self.page.send("Input.insertText", {"text": "富士山"})
        self.page.enter()
        self.assertEqual(self.box()["text"], "正解です！")

    def test_a_held_enter_presses_ok_once(self):
        self.start_quiz()
        self.type("富士山")
        self.page.enter(autoRepeat=True)
        self.no_box()
        self.page.enter()
        self.assertEqual(self.box()["text"], "正解です！")

    def test_ok_pressed_through_a_box_is_dropped_as_the_logic_drops_it(self):
        quiz = {"二問.tst": cp932_lines("二問", "1,10", "一つ目は？", "あ", "1,10", "二つ目は？", "い",
                                       "[END]")}
        self.open_files(quiz)
        self.pick_file("二問.tst")
        self.page.enter()
        self.settled()
        first = self.element("Label1", "textContent")
        self.type("あ" if first.startswith("一つ目") else "い")
        self.page.enter()
        self.settled()
        self.assertTrue(self.element("box", "open"))
        # A screen reader or UI automation can press OK behind a modal box; the press is dropped,
        # and the next question waits for its own answer.
        self.js("document.getElementById('OKButton').click()")
        self.assertEqual(self.box()["text"], "正解です！")
        self.no_box()
        self.assertNotEqual(self.element("Label1", "textContent"), first)
        self.assertEqual(self.focused(), "Text1")

    def test_a_double_click_starts_the_file(self):
        self.open_files(self.QUIZ)
        self.click("File1", count=2)
        self.no_box()
        self.assertEqual(self.js("document.title"), "山")
        self.assertEqual(self.focused(), "Text1")


class FolderTest(PageTest):
    def test_the_page_asks_for_nothing_beyond_itself(self):
        self.page.send("Network.enable")
        self.open_files(KeyboardTest.QUIZ)
        self.pick_file("山.tst")
        self.page.enter()
        self.settled()
        asked = [event["params"]["request"]["url"]
                 for event in self.browser.take_events("Network.requestWillBeSent")]
        page = (pathlib.Path(self.folder.name) / "page.html").resolve().as_uri()
        # The page itself, and its WebAssembly, which it holds as a data: address.
        self.assertIn(page, asked)
        self.assertEqual([url for url in asked if url != page and not url.startswith("data:")],
                         [])

    def test_a_browser_that_cannot_open_the_program_says_so_in_the_page(self):
        self.page.send("Page.addScriptToEvaluateOnNewDocument",
                       {"source": "delete window.DecompressionStream;"})
        copy = page_with_files(self.folder.name, KeyboardTest.QUIZ)
        self.page.send("Page.navigate", {"url": copy.resolve().as_uri()})
        # Until the navigation is done the old, empty document is still the one asked.
        self.page.wait_for("document.getElementById('cannot-start')?.hidden === false",
                           "the page told it")
        self.assertIn("iPadOS 16.4", self.element("cannot-start", "textContent"))
        self.assertTrue(self.element("form", "hidden"))

    def test_a_name_that_would_leave_the_folder_is_left_out_and_the_rest_is_listed(self):
        self.open_files({"../外.tst": cp932_lines("外", "[END]"), "": b"x",
                         "中/下.tst": cp932_lines("下", "[END]"), "上.tst": cp932_lines("上", "[END]")})
        self.assertEqual(self.js("[...document.getElementById('File1').options].map(o => o.text)"),
                         ["上.tst"])

    def test_a_broken_file_is_refused_and_the_list_stays(self):
        self.open_files({"壊れた.tst": cp932_lines("題", "x,y", "[END]")})
        self.pick_file("壊れた.tst")
        self.page.enter()
        box = self.box()
        self.assertEqual(box["icon"], "stop")
        self.assertIn("問題ファイル「壊れた.tst」を読み込めません。", box["text"])
        self.no_box()
        self.assertEqual(self.js("document.title"), CHOOSING)
        self.assertTrue(self.shown("File1"))

    def test_the_settings_beside_the_quizzes_hold(self):
        quiz = {"首都.tst": cp932_lines("首都", "1,10", "日本の首都は？", "Tokyo", "[END]")}
        self.open_files(quiz, "[practice]\nlenient_answers = yes\nignore_case = yes\n")
        self.pick_file("首都.tst")
        self.page.enter()
        self.settled()
        # Full-width capitals: right only through NFKC and the case folded, both the browser's.
        self.type("ＴＯＫＹＯ")
        self.page.enter()
        self.assertEqual(self.box()["text"], "正解です！")

    def test_practice_asks_a_missed_question_again_until_it_is_right(self):
        self.open_files(KeyboardTest.QUIZ, "[practice]\nretry_missed = yes\n")
        self.pick_file("山.tst")
        self.page.enter()
        self.settled()
        self.type("浅間山")
        self.page.enter()
        self.assertEqual(self.box()["icon"], "stop")
        self.assertEqual(self.box()["title"], "ブリモラ")  # the score, counted once
        self.assertEqual(self.box(), {"title": "山", "text": "間違えた 1 問を、もう一度出題します。",
                                      "icon": "information", "role": "alertdialog"})
        self.assertEqual(self.element("Label1", "textContent"), "日本でいちばん高い山は？(10点)")
        self.assertEqual(self.focused(), "Text1")
        self.assertEqual(self.element("Text1", "value"), "")
        self.type("富士山")
        self.page.enter()
        self.assertEqual(self.box()["text"], "正解です！")
        self.assertEqual(self.box()["text"], "間違えた問題に、全部正解しました。")
        self.no_box()
        self.assertEqual(self.js("document.title"), CHOOSING)

    def test_only_quiz_files_are_listed_in_order_and_no_opening_is_offered(self):
        self.open_files({"b.qz": cp932_lines("b", "[END]"), "a.tst": cp932_lines("a", "[END]"),
                         "c.txt": b"x"}, "[practice]\n")
        self.assertEqual(self.js("[...document.getElementById('File1').options].map(o => o.text)"),
                         ["a.tst", "b.qz"])
        self.assertTrue(self.element("OKButton", "disabled"))
        self.assertTrue(self.element("opening", "hidden"))
        self.assertEqual(self.focused(), "File1")

    def test_files_opened_by_the_student_are_listed_with_their_settings(self):
        self.open(PAGE)
        self.assertFalse(self.element("opening", "hidden"))
        self.assertEqual(self.js("document.getElementById('File1').options.length"), 0)
        for name, data in {"山.tst": KeyboardTest.QUIZ["山.tst"],
                           "burimora.ini": b"[practice]\nunknown_key = yes\n"}.items():
            (pathlib.Path(self.folder.name) / name).write_bytes(data)
        self.page.send("Page.setInterceptFileChooserDialog", {"enabled": True})
        self.click("open-files", settle=False)
        chooser = self.wait_for_event("Page.fileChooserOpened")
        self.assertEqual(chooser["mode"], "selectMultiple")
        self.page.send("DOM.setFileInputFiles", {
            "files": [str(pathlib.Path(self.folder.name) / n) for n in ("山.tst", "burimora.ini")],
            "backendNodeId": chooser["backendNodeId"]})
        # The settings file was read beside the files: what it holds that is no setting is told.
        box = self.box()
        self.assertEqual(box["icon"], "exclamation")
        self.assertIn("unknown_key", box["text"])
        self.no_box()
        self.assertEqual(self.js("[...document.getElementById('File1').options].map(o => o.text)"),
                         ["山.tst"])
        self.assertEqual(self.focused(), "File1")

    def wait_for_event(self, method):
        for _ in range(500):
            events = self.browser.take_events(method)
            if events:
                return events[0]["params"]
            self.page.evaluate("new Promise(r => setTimeout(r, 10))")
        self.fail(f"no {method}")


# The folder picker answered by the test: the origin's private file system, where the browser
# keeps what the page writes (it has no picker a test could answer), counted.
FOLDER_PICKER = """
window.pickerAsked = 0;
window.showDirectoryPicker = async () => { ++window.pickerAsked;
                                           return navigator.storage.getDirectory(); };
"""
# A picked folder whose files can be read but not written, as a full disk.
UNWRITABLE_FOLDER_PICKER = """
window.showDirectoryPicker = async () => {
  const folder = await navigator.storage.getDirectory();
  return { getFileHandle: async (name, options) => {
    const file = await folder.getFileHandle(name, options);
    return { getFile: () => file.getFile(),
             createWritable: async () => { throw new DOMException("full", "QuotaExceededError"); } };
  } };
};
"""
# A browser without a folder to write to, such as Safari on an iPad.
NO_FOLDER_PICKER = "window.showDirectoryPicker = undefined;"
SETTINGS_THAT_RECORD = "[results]\nfolder = 結果\nask_name = yes\n"
# The desktop's box for a record it could not write to the folder above (in the page's own
# folder), with the reason.
RECORD_NOT_SAVED = ("結果を保存できませんでした。次の問題を終えたときに、もう一度保存します"
                    "（ブリモラを閉じると、保存できていない結果はなくなります）。\n"
                    "先生に知らせてください。\n\n保存先：/quizzes/結果\n理由：{}")


class RecordTest(PageTest):
    def finish_quizzes(self, count, name_asked=True):
        self.pick_file("山.tst")
        for quizzes in range(1, count + 1):
            # the name is asked once a session
            self.answer_the_question(name="山田花子" if quizzes == 1 and name_asked else None)
            self.assertEqual(self.box()["title"], "ブリモラ")  # the score
            self.no_box()
            yield quizzes

    def answer_the_question(self, name=None):
        """Starts the picked quiz, gives the name when one is asked, answers its question right
        and reads the box that says so; the score's box is left for the caller."""
        self.page.enter()
        self.settled()
        if name is not None:
            self.assertEqual(self.element("Label1", "textContent"), "名前を入力してください")
            self.type(name)
            self.page.enter()
            self.settled()
        self.type("富士山")
        self.page.enter()
        self.assertEqual(self.box()["text"], "正解です！")

    def assert_records(self, record, count):
        """The Linux program's header, then a record for each quiz finished."""
        lines = record.decode("utf-8").splitlines()
        self.assertEqual(lines[0], "\ufeff" + RECORD_HEADER.rstrip("\r\n"))
        self.assertEqual(len(lines), 1 + count)
        for line in lines[1:]:
            self.assertIn("山田花子", line)
            self.assertIn("富士山", line)

    READ_RECORD = ("navigator.storage.getDirectory().then(d => d.getFileHandle("
                   "'山田花子@web.csv')).then(h => h.getFile()).then(f => f.arrayBuffer())"
                   ".then(b => Array.from(new Uint8Array(b)))")

    def serve_with_folder_picker(self, picker=FOLDER_PICKER):
        """The page served, whose folder picker answers with the browser's private file system;
        returns its address."""
        # The private file system is there only for an address of the web, so the page is served.
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(
            QuietHandler, directory=self.folder.name))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)
        self.page.send("Page.addScriptToEvaluateOnNewDocument", {"source": picker})
        page_with_files(self.folder.name, dict(KeyboardTest.QUIZ, **{
            "burimora.ini": SETTINGS_THAT_RECORD.encode()}))
        address = f"http://127.0.0.1:{server.server_address[1]}/page.html"
        self.navigate(address)
        return address

    def navigate(self, address):
        self.page.send("Page.navigate", {"url": address})
        self.page.wait_for("typeof burimoraPage === 'object' && burimoraPage.isStarted()",
                           "the window started")

    def put_record_file(self, contents):
        """The record file in the folder the picker gives, with those bytes; none for None."""
        self.js("navigator.storage.getDirectory().then(d => d.removeEntry("
                "'山田花子@web.csv')).catch(() => null)")
        if contents is not None:
            self.js("navigator.storage.getDirectory().then(d => d.getFileHandle('山田花子@web.csv',"
                    " { create: true })).then(h => h.createWritable()).then(async w => {"
                    f" await w.write(new Uint8Array({list(contents)})); await w.close(); }})")

    def test_records_are_appended_to_the_folder_picked_once_a_session(self):
        address = self.serve_with_folder_picker()
        self.put_record_file(None)
        for count in self.finish_quizzes(2):
            self.assert_records(bytes(self.js(self.READ_RECORD)), count)
        self.assertEqual(self.js("window.pickerAsked"), 1)
        # The next session asks for the folder again and appends to the same file.
        self.navigate(address)
        for _ in self.finish_quizzes(1):
            pass
        self.assert_records(bytes(self.js(self.READ_RECORD)), 3)
        self.assertEqual(self.js("window.pickerAsked"), 1)

    def test_a_record_after_a_line_cut_inside_a_field_starts_on_a_line_of_its_own(self):
        # A write that failed midway left the last line inside a quoted field: the record writer
        # closes the field and the line, as the desktop's does, so the cut line stays one line.
        cut = ("\ufeff" + RECORD_HEADER + '2027-01-04T10:00:00+09:00,"山田').encode()
        self.serve_with_folder_picker()
        self.put_record_file(cut)
        for _ in self.finish_quizzes(1):
            pass
        written = bytes(self.js(self.READ_RECORD))
        self.assertEqual(written[:len(cut) + 3], cut + b'"\r\n')
        record = written[len(cut) + 3:].decode("utf-8")
        self.assertTrue(record.endswith("\r\n"))
        self.assertEqual(record.count("\r\n"), 1)
        self.assertIn("山田花子", record)
        self.assertIn("富士山", record)

    def test_a_file_of_that_name_that_is_no_record_file_is_left_alone_and_told(self):
        # As on the desktop: the file is not appended to, a box says why, and the record waits
        # to be written before the next one.
        foreign = "名前,点\r\n山田花子,100\r\n".encode()
        self.serve_with_folder_picker()
        self.put_record_file(foreign)
        self.pick_file("山.tst")
        self.answer_the_question(name="山田花子")
        self.assertIn("あなたの得点は", self.box()["text"])
        notice = self.box()
        self.assertEqual(notice["title"], "ブリモラ")
        self.assertEqual(notice["text"], RECORD_NOT_SAVED.format(
            "「山田花子@web.csv」は、ブリモラの結果のファイルではありません（見出しの行で始まって"
            "いません）"))
        self.no_box()
        self.assertEqual(bytes(self.js(self.READ_RECORD)), foreign)
        self.assertEqual(self.js("window.pickerAsked"), 1)

    def test_a_folder_that_cannot_be_written_to_gives_the_whole_file_as_a_download(self):
        begun = ("\ufeff" + RECORD_HEADER).encode()
        self.allow_downloads()
        self.serve_with_folder_picker(UNWRITABLE_FOLDER_PICKER)
        self.put_record_file(begun)
        for _ in self.finish_quizzes(1):
            name, record = self.downloaded()
            self.assertEqual(name, "山田花子@web.csv")
            self.assertTrue(record.startswith(begun))
            self.assert_records(record, 1)
        self.assertEqual(bytes(self.js(self.READ_RECORD)), begun)

    def allow_downloads(self):
        downloads = pathlib.Path(self.folder.name) / "downloads"
        downloads.mkdir()
        self.browser.send("Browser.setDownloadBehavior", {
            "behavior": "allow", "downloadPath": str(downloads), "eventsEnabled": True})

    def test_without_a_folder_each_finished_quiz_downloads_the_record_file(self):
        self.allow_downloads()
        self.page.send("Page.addScriptToEvaluateOnNewDocument", {"source": NO_FOLDER_PICKER})
        self.open_files(KeyboardTest.QUIZ, SETTINGS_THAT_RECORD)
        for quizzes in self.finish_quizzes(2):
            name, record = self.downloaded()
            self.assertEqual(name, "山田花子@web.csv")
            # The whole file each time, as it stands.
            self.assert_records(record, quizzes)

    def downloaded(self):
        """The next download's suggested name and bytes, once it is complete."""
        names, done = [], []
        for _ in range(1000):
            names += self.browser.take_events("Browser.downloadWillBegin")
            done += [event for event in self.browser.take_events("Browser.downloadProgress")
                     if event["params"]["state"] == "completed"]
            if done:
                break
            self.page.evaluate("new Promise(r => setTimeout(r, 10))")
        self.assertTrue(done, "nothing was downloaded")
        self.assertEqual(len(names), 1)
        files = sorted(pathlib.Path(self.folder.name, "downloads").iterdir(),
                       key=lambda file: file.stat().st_mtime_ns)
        return names[0]["params"]["suggestedFilename"], files[-1].read_bytes()


class SoundAndLayoutTest(PageTest):
    def test_a_question_that_asks_for_a_beep_gives_one_short_tone(self):
        self.open_files({"音.tst": cp932_lines("音", "1,10", "鳴ります\\a", "はい", "[END]")})
        self.pick_file("音.tst")
        self.page.enter()
        self.settled()
        tones = self.js("window.tones")
        self.assertEqual(len(tones), 1)
        self.assertGreater(tones[0]["frequency"], 0)
        self.assertLess(tones[0]["length"], 0.5)
        self.assertEqual(self.element("Label1", "textContent"), "鳴ります(10点)")

    def test_a_file_loads_under_the_busy_pointer(self):
        self.open_files(KeyboardTest.QUIZ)
        # Every change of the page's pointer while the file loads, and what it shows over the form.
        self.js("window.pointers = []; new MutationObserver(() => window.pointers.push("
                "getComputedStyle(document.getElementById('OKButton')).cursor)).observe("
                "document.documentElement, { attributes: true, attributeFilter: ['class'] })")
        self.pick_file("山.tst")
        self.page.enter()
        self.settled()
        self.assertEqual(self.js("window.pointers"), ["progress", "default"])

    def test_the_form_is_laid_out_by_the_program_at_any_size(self):
        self.open_files(KeyboardTest.QUIZ)
        # 120 twips of margin are 8 CSS pixels: OK in the bottom-left corner, the file list over
        # the right-hand column; laid out again whenever the page is resized.
        laid_out = ("(() => { const form = document.getElementById('form'); "
                    "const ok = document.getElementById('OKButton'); "
                    "const files = document.getElementById('File1'); "
                    "return ok.offsetLeft === 8 && "
                    "ok.offsetTop + ok.offsetHeight === form.clientHeight - 8 && "
                    "files.offsetLeft + files.offsetWidth === form.clientWidth - 8 && "
                    "files.offsetTop === 8 && form.clientWidth === %d; })()")
        for width, height in ((800, 600), (1200, 500), (640, 700)):
            with self.subTest(width=width):
                self.page.send("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
                self.page.wait_for(laid_out % width, f"the form laid out at {width} pixels")


def main():
    global PAGE, WHOLE_QUIZZES, RECORD_HEADER, FOLDER, CHECKER
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    PAGE, CHECKER = sys.argv[1], sys.argv[3]
    table = json.loads(pathlib.Path(sys.argv[2]).read_text(encoding="utf-8"))
    WHOLE_QUIZZES, RECORD_HEADER, FOLDER = table["quizzes"], table["recordHeader"], table["folder"]
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:], verbosity=2)


if __name__ == "__main__":
    main()
