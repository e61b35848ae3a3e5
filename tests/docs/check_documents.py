#!/usr/bin/env python3
"""Holds the documents to the program: the facts that stand in several documents (the settings
keys and their defaults, the checker's exit statuses, the end markers, the limits and the record
file's columns) are read from the program, or from the source where the program cannot tell them,
and each document that tells a fact must tell it whole and as the program has it.

    check_documents.py BURIMORA_CHECK SOURCE_DIR

Prints every missing or contradicting fact, naming the document, and fails when there is one.
"""

import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

CHECKER = Path(sys.argv[1])
ROOT = Path(sys.argv[2])

SETTINGS_DOC = "docs/settings.md"
FORMAT_DOC = "docs/quiz-format.md"
RESULTS_DOC = "docs/results.md"
GUIDE = "docs/teacher-guide.ja.md"
PROGRAM_PAGES = ["data/burimora.1.in", "data/ja/burimora.1.in"]
CHECKER_PAGES = ["data/burimora-check.1.in", "data/ja/burimora-check.1.in"]
INI_EXAMPLE = "examples/burimora.ini.example"

faults = []


def fault(document, what):
    faults.append(f"{document}: {what}")


def text_of(document):
    """A document's text; in a man page, roff's escaped minus is a minus and its unbreakable
    space a space."""
    text = (ROOT / document).read_text(encoding="utf-8")
    return text.replace("\\-", "-").replace("\\~", " ")


def section(document, heading):
    """The lines of a document under a heading (Markdown, or a man page's .SH), up to the next
    heading of the same level or above."""
    lines = text_of(document).splitlines()
    for start, line in enumerate(lines):
        markdown = re.match(r"^(#+) (.*)$", line)
        if line == f".SH {heading}":
            ends = lambda later: later.startswith(".SH ")
        elif markdown and markdown.group(2) == heading:
            depth = len(markdown.group(1))
            ends = lambda later: re.match(rf"^#{{1,{depth}}} ", later)
        else:
            continue
        rest = []
        for later in lines[start + 1:]:
            if ends(later):
                break
            rest.append(later)
        return rest
    fault(document, f"has no section {heading!r}")
    return []


# The facts, from the program.

def settings_defaults():
    """{(section, key): default} as the checker reads a settings file that sets nothing."""
    with tempfile.TemporaryDirectory() as folder:
        empty = Path(folder) / "burimora.ini"
        empty.write_bytes(b"")
        run = subprocess.run([CHECKER, "--json", empty], capture_output=True, check=True)
    report = json.loads(run.stdout)
    shown = {True: "yes", False: "no", None: "none"}
    return {(name, key): shown[value] for name in ("practice", "results")
            for key, value in report[name].items()}


def exit_statuses():
    """The checker's exit statuses, as its --help lists them."""
    usage = subprocess.run([CHECKER, "--help"], capture_output=True, text=True,
                           check=True).stdout
    listed = usage.split("終了ステータス:", 1)[1]
    return set(re.findall(r"^\s+(\d+)\s", listed, re.MULTILINE))


def source_text(path):
    return (ROOT / path).read_text(encoding="utf-8")


def end_markers():
    table = re.search(r"kEndMarkers\[\] = \{(.*?)\};", source_text("src/quiz/quiz_format.h"),
                      re.DOTALL)
    return re.findall(r'"([^"]+)"', table.group(1))


def constant(path, name):
    """A whole-number constant of the source, such as `64 * 1024`."""
    value = re.search(rf"\b{name} = ([\d *]+);", source_text(path)).group(1)
    product = 1
    for factor in value.split("*"):
        product *= int(factor)
    return product


def size_words(size):
    """A size as the documents write it: 64 KiB, 16 MiB."""
    for unit, bytes_per in (("MiB", 1024 * 1024), ("KiB", 1024)):
        if size % bytes_per == 0:
            return f"{size // bytes_per} {unit}"
    return str(size)


def record_columns():
    table = re.search(r"kColumns\[\] = \{(.*?)\};", source_text("src/results/result_csv.cpp"),
                      re.DOTALL)
    return re.findall(r'"([^"]+)"', table.group(1))


# The checks.

def check_settings(defaults):
    documented = {}
    for line in section(SETTINGS_DOC, "Keys"):
        found = re.match(r"^- `\[(\w+)\]` `(\w+)`:.*; default `?(\w+)`?", line)
        if found:
            documented[(found.group(1), found.group(2))] = found.group(3)
    for (name, key), default in defaults.items():
        if (name, key) not in documented:
            fault(SETTINGS_DOC, f"leaves out the key [{name}] {key}")
        elif documented[(name, key)] != default:
            fault(SETTINGS_DOC, f"gives [{name}] {key} the default {documented[(name, key)]}, "
                                f"the program {default}")
    for name, key in documented.keys() - defaults.keys():
        fault(SETTINGS_DOC, f"tells of a key [{name}] {key} the program does not read")
    for document in PROGRAM_PAGES + [GUIDE]:
        text = text_of(document)
        for name, key in defaults:
            if f"[{name}]" not in text:
                fault(document, f"leaves out the section [{name}]")
            if not re.search(rf"(?<!\w){key}(?!\w)", text):
                fault(document, f"leaves out the key [{name}] {key}")
    # The example gives every section and key as a line to use, or to uncomment.
    example = text_of(INI_EXAMPLE)
    for name, key in defaults:
        if not re.search(rf"^;?\[{name}\]\s*$", example, re.MULTILINE):
            fault(INI_EXAMPLE, f"leaves out the section [{name}]")
        if not re.search(rf"^;?{key} = ", example, re.MULTILINE):
            fault(INI_EXAMPLE, f"leaves out the key [{name}] {key}")


def check_exit_statuses(statuses):
    lists = [(FORMAT_DOC, "Exit status", r"^- `(\d+)`"), (GUIDE, "終了ステータス", r"^- (\d+):"),
             (CHECKER_PAGES[0], "EXIT STATUS", r"^\.B (\d+)$"),
             (CHECKER_PAGES[1], "終了ステータス", r"^\.B (\d+)$")]
    for document, heading, item in lists:
        told = {m.group(1) for line in section(document, heading) if (m := re.match(item, line))}
        for status in sorted(statuses - told):
            fault(document, f"leaves out the exit status {status}")
        for status in sorted(told - statuses):
            fault(document, f"tells of an exit status {status} the checker does not have")


def check_end_markers(markers):
    told = {m.group(1).lower() for line in section(FORMAT_DOC, "End markers")
            if (m := re.match(r"^- `(\[.*\])`$", line))}
    for marker in sorted(told - set(markers)):
        fault(FORMAT_DOC, f"tells of an end marker {marker} the program does not know")
    for document in [FORMAT_DOC, GUIDE] + PROGRAM_PAGES:
        text = text_of(document).lower()
        for marker in markers:
            if marker not in text:
                fault(document, f"leaves out the end marker {marker.upper()}")


def check_limits():
    questions = constant("src/quiz/question_table.h", "kMaxQuestions")
    answers = constant("src/quiz/question_record.h", "kChoiceSlots") - 1  # slot 0 is no answer
    line = size_words(constant("src/quiz/read_limits.h", "lineBytes"))
    total = size_words(constant("src/quiz/read_limits.h", "totalBytes"))
    window = size_words(constant("src/quiz/text_unit_source.h", "kWindowBytes"))
    unsaved = size_words(constant("src/play/result_recorder.h", "kMostUnsavedBytes"))
    record_file = size_words(constant("src/check/results_summary.h", "kRecordFileBytes"))
    points = re.search(r"std::optional<std::(u?int\d+)_t> ParsePoints",
                       source_text("src/quiz/quiz_format.h")).group(1)
    bits = int(points.lstrip("uint"))
    low, high = (0, 2**bits - 1) if points.startswith("u") else (-2**(bits - 1), 2**(bits - 1) - 1)
    numbers = [str(questions), str(answers), str(low), str(high)]
    required = {FORMAT_DOC: numbers + [line, total, window], RESULTS_DOC: [unsaved, record_file],
                GUIDE: numbers}
    for page in PROGRAM_PAGES:
        required[page] = numbers + [line, total, window]
    for document, facts in required.items():
        text = text_of(document)
        for fact in facts:
            if not re.search(rf"(?<![\w.-]){re.escape(fact)}(?!\w|\.\d)", text):
                fault(document, f"leaves out the limit {fact}")
    # A size the documents give is one of the program's, not one it does not have.
    sizes = {line, total, window, unsaved, record_file}
    for document in [FORMAT_DOC, RESULTS_DOC, SETTINGS_DOC, GUIDE] + PROGRAM_PAGES + CHECKER_PAGES:
        for told in sorted(set(re.findall(r"\b\d+ [KM]iB\b", text_of(document))) - sizes):
            fault(document, f"gives a size of {told}, which is none of the program's limits")


def check_record_columns(columns):
    told = [m.group(1) for line in section(RESULTS_DOC, "Columns")
            if (m := re.match(r"^\d+\. ([^:\s]+)", line))]
    if told != columns:
        fault(RESULTS_DOC, f"lists the columns {told}, the program writes {columns}")
    for document in [GUIDE] + CHECKER_PAGES:
        text = text_of(document)
        at = text.find(columns[0])
        for previous, column in zip(columns, columns[1:]):
            found = text.find(column, at + len(previous))
            # The columns stand together, in the program's order.
            if found < 0 or found - at > 300:
                fault(document, f"leaves out the column {column} after {previous}")
                break
            at = found


def main():
    check_settings(settings_defaults())
    check_exit_statuses(exit_statuses())
    check_end_markers(end_markers())
    check_limits()
    check_record_columns(record_columns())
    for line in faults:
        print(line)
    if faults:
        sys.exit(f"{len(faults)} facts missing or contradicting")
    print("every document tells the facts as the program has them")


main()
