#!/usr/bin/env python3
"""The checker's HTML summary of results folders, read by Python's own HTML parser.

Usage: check_results_html.py BURIMORA-CHECK FIXTURES-FOLDER

For each folder of tests/fixtures/results (and an empty one) the real checker writes the page;
the page must be well formed, Japanese, self-contained (no script, nothing fetched), and hold the
table of students by quizzes and a bar chart for each quiz with missed questions, whose bars are
as long as the counts say. Every attribute and every text of the page must hold what the records
hold, shown as the text report shows it: the controls and the invisible and direction characters
escaped. And the checker, short of memory, must say so and end with status 2, not abort.
"""
import html.parser
import os
import re
import resource
import subprocess
import sys
import tempfile

VOID = {"meta", "br", "rect", "hr", "img", "input", "link", "wbr"}
FORBIDDEN_ELEMENTS = {"script", "link", "img", "iframe", "object", "embed", "base", "image",
                      "use", "foreignobject"}
# Every attribute the page has; text that breaks out of an attribute's quotes makes others.
ATTRIBUTES = {"lang", "charset", "class", "scope", "style", "xmlns", "width", "height", "viewbox",
              "role", "aria-label", "x", "y", "text-anchor", "fill"}
# The characters the text report escapes (check/printable_text.h).
HIDDEN = re.compile("[\x00-\x1f\x7f-\x9f\u061c\u200b\u200e\u200f\u2028\u2029\ufeff"
                    "\u202a-\u202e\u2066-\u2069]")


def printable(text):
    """The text as the text report shows it."""
    return HIDDEN.sub(lambda m: "\\u%04X" % ord(m.group()), text)


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack = []
        self.faults = []
        self.lang = None
        self.tables = {}  # class -> list of rows, a row a list of cell texts
        self.charts = []  # per svg: list of (rect width, texts of its bar)
        self.cell = None
        self.row = None
        self.table = None
        self.svg_text = None
        self.style = ""
        self.in_style = False
        self.labels = []  # the charts' aria-label
        self.texts = []  # every text that is not only the page's own line breaks

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag in FORBIDDEN_ELEMENTS:
            self.faults.append("forbidden element <%s>" % tag)
        for name, value in attrs.items():
            if name not in ATTRIBUTES:
                self.faults.append("attribute %r on <%s>" % (name, tag))
            if value is None or HIDDEN.search(value):
                self.faults.append("attribute %s=%r not escaped" % (name, value))
            if name.startswith("on") or name in ("src", "href", "xlink:href") or (
                    value and "url(" in value):
                self.faults.append("attribute %s=%r reaches out or runs code" % (name, value))
        if tag == "html":
            self.lang = attrs.get("lang")
        if tag == "style":
            self.in_style = True
        if tag == "table":
            self.table = self.tables.setdefault(attrs.get("class"), [])
        if tag == "tr":
            self.row = []
        if tag in ("td", "th"):
            self.cell = ""
        if tag == "svg":
            self.charts.append([])
            self.labels.append(attrs.get("aria-label"))
        if tag == "rect":
            self.charts[-1].append([int(attrs["width"]), []])
        if tag == "text" and self.stack and self.stack[-1] == "g":
            self.svg_text = ""
        if tag not in VOID:
            self.stack.append(tag)

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)
        if tag not in VOID:
            self.stack.pop()

    def handle_endtag(self, tag):
        if tag in VOID:
            return
        if not self.stack or self.stack[-1] != tag:
            self.faults.append("</%s> closes <%s>" % (tag, self.stack[-1] if self.stack else ""))
            return
        self.stack.pop()
        if tag == "style":
            self.in_style = False
        if tag in ("td", "th"):
            self.row.append(self.cell)
            self.cell = None
        if tag == "tr":
            self.table.append(self.row)
        if tag == "text" and self.svg_text is not None:
            # Each bar's label comes before its rect, its count after.
            self.pending = getattr(self, "pending", [])
            self.pending.append(self.svg_text)
            self.svg_text = None
        if tag == "g" and self.charts and self.charts[-1]:
            self.charts[-1][-1][1] = self.pending
            self.pending = []

    def handle_data(self, data):
        if data.strip("\n"):
            self.texts.append(data)
            if HIDDEN.search(data):
                self.faults.append("text %r not escaped" % data)
        if self.in_style:
            self.style += data
        if self.cell is not None:
            self.cell += data
        if self.svg_text is not None:
            self.svg_text += data


# What each folder's page must show: the score table's rows (header first) and, per chart, the
# bars as (width, [label, count]).
EXPECTED = {
    "one-student": {
        "scores": [["名前", '漢字の読み, "第1回"kanji.txt', "配点なしzero.txt"],
                   ["花子", "40／100／803 回", "—／—／—1 回"]],
        "charts": [[[420, ["3 問目", "1 人"]], [420, ["1 問目", "1 人"]]]],
        "missed": [["問題", "間違えた生徒", "間違えた回数", "問題文"],
                   ["3 問目", "1 人", "2 回", "<b>「生」</b>の読み"],
                   ["1 問目", "1 人", "1 回", "「上」の読み"]],
        "texts": [],
    },
    "broken-lines": {
        "scores": [["名前", "漢字kanji.txt"], ["太郎", "60／100／1002 回"]],
        "charts": [[[420, ["2 問目", "1 人"]]]],
        "texts": ["太郎@PC.csv 9 行目"],
    },
    "quiz-versions": {
        "scores": [["名前", "漢字 第1版kanji.txt", "漢字 第2版kanji.txt"],
                   ["a", "33／66／662 回", "—"], ["b", "66／66／661 回", "—"],
                   ["c", "—", "50／50／501 回"]],
        "charts": [[[420, ["2 問目", "2 人"]], [210, ["3 問目", "1 人"]]],
                   [[420, ["2 問目", "1 人"]], [420, ["3 問目", "1 人"]]]],
        "texts": ["「新」の読み"],
    },
    # Answers of markup, quotes and a control character; one student typed two ways, one
    # numbered student under two names, and a record in another student's file.
    "class-answers": {
        "scores": [["名前", "確認 <テスト>q.txt"],
                   ["1組 3 番 さとう別の書き方: 佐藤", "66／100／1002 回"],
                   ["jiro", "33／33／331 回"], ["taro", "33／100／1002 回"],
                   ["山田\u3000花子別の書き方: 山田花子", "66／100／1002 回"]],
        "charts": [[[420, ["2 問目", "3 人"]], [420, ["3 問目", "3 人"]]]],
        "rates": [["問題", "正答率（最初の回）", "多かった間違い"],
                  ["1 問目", "100%（4 人中 4 人）", ""],
                  ["2 問目", "25%（4 人中 1 人）", "<b>x</b> 2 人"],
                  ["3 問目", "25%（4 人中 1 人）", "（選ばず） 1 人\"q\" 1 人x\\u001By 1 人"]],
        "sources": [["名前", "記録"],
                    # In the order the files are read: by their names' bytes.
                    ["1組 3 番 さとう", "確認 <テスト>: さとう@PC-05.csv（PC-05）1 回"
                     "確認 <テスト>: 佐藤@PC-04.csv（PC-04）1 回"],
                    ["jiro", "確認 <テスト>: jiro@PC-03.csv（PC-03）1 回"],
                    ["taro", "ほかの名前のファイルに記録があります: jiro@PC-03.csv"
                     "確認 <テスト>: jiro@PC-03.csv（PC-03）1 回 "
                     "ファイルの名前と記録の名前が違います"
                     "確認 <テスト>: ｔａｒｏ@PC-02.csv（PC-02）1 回"],
                    ["山田\u3000花子", "確認 <テスト>: 山田花子@PC-01.csv（PC-01）2 回"]],
        "texts": ["人数が少ないため参考値です"],
    },
    # Held against a class list (roster-class.csv): one listed student matched by class and
    # number, one by the evened name, two with nothing done (one named in markup), and a name and
    # a number of another class the list does not hold.
    "roster-class": {
        "roster": "roster-class.csv",
        "scores": [["名前", "題Aa.txt", "題Bb.txt"],
                   ["1組 01 番 あおき", "100／100／1001 回", "0／0／01 回"],
                   ["2組 1 番 別組", "100／100／1001 回", "—"],
                   ["井上\u3000花", "100／100／1001 回", "—"],
                   ["部外者", "—", "100／100／1001 回"]],
        "charts": [[[420, ["1 問目", "1 人"]]]],
        "roster-table": [["名前", "題Aa.txt", "題Bb.txt"],
                         ["1組 1 番 青木 一郎", "済", "済"],
                         ["1組 2 番 井上 花", "済", "未"],
                         ["1組 3 番 上田 三郎", "未", "未"],
                         ["1組 4 番 <b>&", "未", "未"]],
        "texts": ["名簿にない名前</h2>\n<ul class=\"not-on-roster\">\n<li>2組 1 番 別組</li>\n<li>部外者</li>\n</ul>"],
    },
    "": {"scores": None, "charts": [], "texts": ["記録 0 件"]},
}

# Names that look alike: reversed by U+202E, split by U+200B, and one with a Cyrillic а, which is
# another letter and left as it is. Each must be a row of its own that looks different; the title
# holds quotes and markup.
HOSTILE_NAMES = sorted(["\u202eabc", "abc", "a\u200bbc", "\u0430bc"], key=lambda n: n.encode())
HOSTILE_TITLE = "\"題\" <i>&'x'</i>"
HOSTILE_QUESTION = "say \"hi\" <b>\u202e"
EXPECTED["hostile-texts"] = {
    "scores": [["名前", printable(HOSTILE_TITLE) + "q.txt"]] +
              [[printable(name), "50／50／501 回"] for name in HOSTILE_NAMES],
    "charts": [[[420, ["2 問目", "4 人"]]]],
    "labels": [printable(HOSTILE_TITLE) + "：間違えた生徒の多い問題"],
    "missed": [["問題", "間違えた生徒", "間違えた回数", "問題文"],
               ["2 問目", "4 人", "4 回", printable(HOSTILE_QUESTION)]],
    "texts": [],
}


def check(checker, folder, expected, work):
    page_file = os.path.join(work, "summary.html")
    roster = []
    if "roster" in expected:
        roster = ["--roster", os.path.join(os.path.dirname(folder), expected["roster"])]
    run = subprocess.run([checker, "--results", folder, "--html", page_file] + roster,
                         stdout=subprocess.DEVNULL)
    faults = []
    if run.returncode not in (0, 1):
        return ["exit status %d" % run.returncode]
    with open(page_file, "rb") as f:
        text = f.read().decode("utf-8")  # fails on anything but UTF-8
    page = Page()
    page.feed(text)
    page.close()
    faults += page.faults
    if not text.startswith("<!DOCTYPE html>"):
        faults.append("no doctype")
    if page.stack:
        faults.append("left open: %s" % page.stack)
    if page.lang != "ja":
        faults.append("lang is %r" % page.lang)
    if "url(" in page.style or "@import" in page.style:
        faults.append("the style reaches out")
    if page.tables.get("scores") != expected["scores"]:
        faults.append("score table %r" % page.tables.get("scores"))
    if page.charts != expected["charts"]:
        faults.append("charts %r" % page.charts)
    shown = html.unescape(text)
    for words in expected["texts"]:
        if words not in shown:
            faults.append("missing %r" % words)
    # Escaped text stays text: the question "<b>「生」</b>の読み" opens no element.
    if "missed" in expected and page.tables.get("missed") != expected["missed"]:
        faults.append("missed table %r" % page.tables.get("missed"))
    for table in ("rates", "sources"):
        if table in expected and page.tables.get(table) != expected[table]:
            faults.append("%s table %r" % (table, page.tables.get(table)))
    # Only a class list makes the table of who has not done which quiz.
    if page.tables.get("roster") != expected.get("roster-table"):
        faults.append("roster table %r" % page.tables.get("roster"))
    if "labels" in expected and page.labels != expected["labels"]:
        faults.append("chart labels %r" % page.labels)
    if "<b>" in text or "<i>" in text:
        faults.append("unescaped text")
    return faults


def baseline_memory(checker, folder):
    """The least address space (in MiB, by 8) in which the checker summarizes an empty folder."""
    for mib in range(8, 4096, 8):
        limit = mib << 20
        run = subprocess.run([checker, "--results", folder], stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL,
                             preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_AS,
                                                                   (limit, limit)))
        if run.returncode == 0:
            return mib
    return None


def check_memory_shortage(checker, header, work):
    """A folder that needs more memory than there is: told plainly, status 2, no abort."""
    empty = os.path.join(work, "empty")
    base = baseline_memory(checker, empty)
    if base is None:
        return ["the checker does not run in any address space tried"]
    folder = os.path.join(work, "large")
    os.mkdir(folder)
    # Within the bound on one file, but more than the 32 MiB the checker is given beyond its need.
    with open(os.path.join(folder, "a@PC.csv"), "wb") as f:
        f.write(header + b"\r\n" + b"x" * (60 << 20) + b"\r\n")
    limit = (base + 32) << 20
    run = subprocess.run([checker, "--results", folder], stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE,
                         preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_AS, (limit, limit)))
    told = "メモリが足りないため、結果のまとめを作れませんでした。"
    if run.returncode != 2 or told not in run.stderr.decode("utf-8", "replace"):
        return ["short of memory: status %d, %r" % (run.returncode, run.stderr[-300:])]
    return []


def built_with_address_sanitizer(checker):
    """AddressSanitizer reserves far more address space than any limit the check could set."""
    with open(checker, "rb") as f:
        return b"__asan_init" in f.read()


def main():
    checker, fixtures = sys.argv[1], sys.argv[2]
    failed = False
    with tempfile.TemporaryDirectory() as work:
        empty = os.path.join(work, "empty")
        os.mkdir(empty)
        for name, expected in EXPECTED.items():
            folder = os.path.join(fixtures, name) if name else empty
            for fault in check(checker, folder, expected, work):
                print("%s: %s" % (name or "empty", fault))
                failed = True
        with open(os.path.join(fixtures, "one-student", "花子@PC-01.csv"), "rb") as f:
            header = f.read().split(b"\r\n")[0]
        if built_with_address_sanitizer(checker):
            print("memory: not checked, the checker is built with AddressSanitizer")
            return 1 if failed else 0
        for fault in check_memory_shortage(checker, header, work):
            print("memory: %s" % fault)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
