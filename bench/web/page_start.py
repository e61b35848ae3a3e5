#!/usr/bin/env python3
"""The web page's figures for docs/development.md: its size with the example quizzes in it, and
the time from opening it to its first window drawn, beside a bare page holding the same five
controls, in the same headless Chromium (pairs taken in turn, medians).

  page_start.py PAGE [PAIRS]

"Drawn" is the first animation frame after the window is up: the program's start for the page,
the document's load for the bare one. The page is opened from a file, as a student would.

Where the page's time goes is printed beside it, each a median from the page's opening: its
markup and script read and run (DOMContentLoaded), its WebAssembly opened, compiled and
instantiated, the program started (its first window made) and the frame drawn."""

import base64
import json
import pathlib
import statistics
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "web"))
import devtools  # noqa: E402

FOLDER_ELEMENT = '<script type="application/json" id="burimora-folder">{"files":[]}</script>'
EXAMPLES = ["english_words.tst", "kanji_reading.qz", "world_capitals.tst", "日本の地理.tst",
            "ひな形_UTF-8.tst"]

BARE = """<!doctype html><html lang="ja"><head><meta charset="utf-8"><title>問題を選んでください</title>
<style>#form > * { position: absolute; }</style></head><body><div id="form">
<div id="Label1"></div><select id="File1" size="8"></select><input id="Text1">
<select id="Combo1"></select><button id="OKButton" disabled>OK</button></div>
<script>addEventListener("load", () => requestAnimationFrame(() => {
  window.drawnAt = performance.now(); }));</script></body></html>"""

# Installed before the page's script: the first frame once the program has started, and when
# each step before it ended (the program's instantiation seen from outside, so that the page is
# measured as it is).
DRAWN = """window.stepsAt = {};
addEventListener("DOMContentLoaded", () => {
  stepsAt.read = performance.now();
  const started = setInterval(() => {
    if (window.burimoraPage && burimoraPage.isStarted()) {
      clearInterval(started);
      stepsAt.started = performance.now();
      requestAnimationFrame(() => { window.drawnAt = performance.now(); });
    }
  }, 0);
});
for (const name of ["instantiate", "instantiateStreaming"]) {
  const instantiate = WebAssembly[name];
  WebAssembly[name] = function (...args) {
    return instantiate.apply(this, args).then((made) => {
      stepsAt.instantiated = performance.now();
      return made;
    });
  };
}"""

# The steps of the page's start, in their order, as printed.
STEPS = [("read", "markup and script read and run"),
         ("instantiated", "WebAssembly opened, compiled, instantiated"),
         ("started", "program started, its window made"),
         ("drawn", "first frame drawn")]


def page_with_examples(page, folder):
    files = [{"name": name, "data": base64.b64encode((ROOT / "examples" / name).read_bytes())
              .decode()} for name in EXAMPLES]
    text = json.dumps({"folder": "examples", "files": files}, ensure_ascii=False)
    copy = pathlib.Path(folder) / "quizzes.html"
    copy.write_text(page.replace(FOLDER_ELEMENT, FOLDER_ELEMENT.replace(
        '{"files":[]}', text.replace("<", "\\u003c"))), encoding="utf-8")
    return copy


def time_to_drawn(browser, path):
    page = browser.open_page()
    page.send("Page.addScriptToEvaluateOnNewDocument", {"source": DRAWN})
    page.send("Page.navigate", {"url": path.resolve().as_uri()})
    page.wait_for("typeof window.drawnAt === 'number'", "the first window drawn", guard=60)
    steps = page.evaluate("Object.assign({drawn: window.drawnAt}, window.stepsAt)")
    target = page.send("Target.getTargetInfo")["targetInfo"]["targetId"]
    browser.send("Target.closeTarget", {"targetId": target})
    return steps


def step_median(openings, step):
    at = [steps[step] for steps in openings if step in steps]
    return f"{statistics.median(at):.1f} ms" if at else "-"


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    pairs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    page = pathlib.Path(sys.argv[1]).read_text(encoding="utf-8")
    with tempfile.TemporaryDirectory() as folder:
        quizzes = page_with_examples(page, folder)
        bare = pathlib.Path(folder) / "bare.html"
        bare.write_text(BARE, encoding="utf-8")
        browser = devtools.Browser()
        try:
            time_to_drawn(browser, quizzes)  # the first opening warms the browser's caches
            ours, theirs = [], []
            for _ in range(pairs):
                ours.append(time_to_drawn(browser, quizzes))
                theirs.append(time_to_drawn(browser, bare))
        finally:
            browser.close()
        ours_ms = statistics.median(steps["drawn"] for steps in ours)
        bare_ms = statistics.median(steps["drawn"] for steps in theirs)
        print(f"page with the example quizzes: {quizzes.stat().st_size / 1e6:.3f} MB "
              f"(the page alone {len(page.encode()) / 1e6:.3f} MB)")
        print(f"opened to first window drawn, median of {pairs}: {ours_ms:.0f} ms, beside a bare "
              f"page with the same five controls: {bare_ms:.0f} ms (x{ours_ms / bare_ms:.1f})")
        print("where the time goes, medians from the opening: the page, the bare page")
        for step, what in STEPS:
            print(f"  {what:45} {step_median(ours, step):>8} {step_median(theirs, step):>8}")


if __name__ == "__main__":
    main()
