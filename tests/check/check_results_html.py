#!/usr/bin/env python3
"""The checker's HTML summary of results folders, read by Python's own HTML parser.

Usage: check_results_html.py BURIMORA-CHECK FIXTURES-FOLDER

For each folder of tests/fixtures/results (and an empty one) the real checker writes the page;
the page must be well formed, Japanese, self-contained (no script, nothing fetched), and hold the
table of students by quizzes and a bar chart for each quiz with missed questions, whose bars are
as long as the counts say.
"""
import html.parser
import os
import subprocess
import sys
import tempfile

VOID = {"meta", "br", "rect", "hr", "img", "input", "link", "wbr"}
FORBIDDEN_ELEMENTS = {"script", "link", "img", "iframe", "object", "embed", "base", "image",
                      "use", "foreignobject"}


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

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag in FORBIDDEN_ELEMENTS:
            self.faults.append("forbidden element <%s>" % tag)
        for name, value in attrs.items():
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
                   ["花子", "100／803 回", "—／—1 回"]],
        "charts": [[[420, ["3 問目", "1 人"]], [420, ["1 問目", "1 人"]]]],
        "missed": [["問題", "間違えた生徒", "間違えた回数", "問題文"],
                   ["3 問目", "1 人", "2 回", "<b>「生」</b>の読み"],
                   ["1 問目", "1 人", "1 回", "「上」の読み"]],
        "texts": [],
    },
    "broken-lines": {
        "scores": [["名前", "漢字kanji.txt"], ["太郎", "100／1002 回"]],
        "charts": [[[420, ["2 問目", "1 人"]]]],
        "texts": ["太郎@PC.csv 9 行目"],
    },
    "quiz-versions": {
        "scores": [["名前", "漢字 第2版kanji.txt"], ["a", "66／662 回"], ["b", "66／661 回"],
                   ["c", "50／501 回"]],
        "charts": [[[420, ["2 問目", "2 人"]], [210, ["2 問目", "1 人"]],
                    [210, ["3 問目", "1 人"]], [210, ["3 問目", "1 人"]]]],
        "texts": ["「新」の読み"],
    },
    "": {"scores": None, "charts": [], "texts": ["記録 0 件"]},
}


def check(checker, folder, expected, work):
    page_file = os.path.join(work, "summary.html")
    run = subprocess.run([checker, "--results", folder, "--html", page_file],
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
    if "<b>" in text:
        faults.append("unescaped text")
    return faults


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
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
