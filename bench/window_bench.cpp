// What the window costs over a long session and with the longest texts a quiz may hold, measured
// on real widgets (the offscreen platform unless QT_QPA_PLATFORM says otherwise).
//
//   burimora_window_bench plays N   resident size after 1 and after N plays of 1000 questions
//   burimora_window_bench texts     time to show a box or a question of the longest texts
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench_quiz_files.h"
#include "box_closer.h"
#include "support/repeatable_random.h"
#include "support/temp_folder.h"
#include "window/main_window.h"
#include "window/quiz_file_list.h"

namespace {

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// One whole quiz as a quick student plays it: the typed questions answered right, the list
// questions left unpicked and so wrong, which opens every kind of box.
void PlayOnce(MainWindow& window) {
    auto* ok = window.findChild<QPushButton*>("OKButton");
    auto* answerBox = window.findChild<QLineEdit*>("Text1");
    ok->click();  // loads and shows the first question
    const QuizState& state = window.Form().State();
    while (state.InQuiz) {
        const QuestionRecord& r = state.Questions[state.QuestionOrder[state.CurrentNumber]];
        if (r.ChoiceCount == 1) answerBox->setText(QString::fromStdString(r.Choices[0]));
        ok->click();
    }
}

int MeasurePlays(int plays) {
    TempFolder folder;
    WriteThousandQuestionQuiz(folder.Path() / "thousand.tst");
    RepeatableRandom random;
    MainWindow window(folder.Path().string(), random);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    window.findChild<QuizFileList*>("File1")->setCurrentRow(0);
    BoxCloser closer;

    const long start = ResidentKiB();
    QElapsedTimer clock;
    clock.start();
    long afterOne = 0;
    for (int n = 1; n <= plays; ++n) {
        PlayOnce(window);
        QCoreApplication::processEvents();
        if (n == 1) afterOne = ResidentKiB();
    }
    const long afterAll = ResidentKiB();
    std::printf("boxes %lld\n", closer.BoxesClosed());
    std::printf("rss_start_kib %ld\n", start);
    std::printf("rss_after_1_kib %ld\n", afterOne);
    std::printf("rss_after_%d_kib %ld\n", plays, afterAll);
    std::printf("growth_per_box_bytes %.0f\n",
                plays > 1
                    ? (afterAll - afterOne) * 1024.0 / (closer.BoxesClosed() / plays) / (plays - 1)
                    : 0.0);
    std::printf("ms_per_play %.0f\n", static_cast<double>(clock.elapsed()) / plays);
    return 0;
}

// The longest texts a quiz may hold: a line of 64 KiB (UTF-8), and a question whose "\n" escapes
// make thousands of lines.
struct LongText {
    const char* name;
    std::string text;
};

std::vector<LongText> LongTexts() {
    const std::size_t kLine = 64 * 1024;
    auto repeat = [](std::string_view piece, std::size_t bytes) {
        std::string s;
        while (s.size() + piece.size() <= bytes) s += piece;
        return s;
    };
    return {
        {"64 KiB of latin letters, no space", repeat("x", kLine)},
        {"64 KiB of kanji, no space", repeat("漢", kLine)},
        {"64 KiB of words", repeat("word ", kLine)},
        {"32768 lines", repeat("\r\n", kLine)},
        {"8192 lines of text", repeat("問題\r\n", kLine)},
    };
}

double Milliseconds(const QElapsedTimer& clock) { return clock.nsecsElapsed() / 1e6; }

bool Fits(const QWidget& widget, const QRect& screen) {
    return screen.contains(widget.frameGeometry());
}

// The wrong-answer box naming each long answer: how long until it is on screen, and whether it
// and its OK button lie within the screen.
void MeasureBoxes(MainWindow& window) {
    const QRect screen = window.screen()->availableGeometry();
    for (const LongText& answer : LongTexts()) {
        BoxCloser closer;
        QElapsedTimer clock;
        double shownMs = -1;
        bool boxFits = false, okFits = false;
        closer.onBox = [&](QMessageBox& box) {
            shownMs = Milliseconds(clock);
            boxFits = Fits(box, screen);
            const QAbstractButton* ok = box.button(QMessageBox::Ok);
            okFits = ok && screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()));
        };
        clock.start();
        window.MessageBox("残念！　正解は、\n\"" + answer.text + "\"でした。", "長い答え",
                          MessageIcon::Stop);
        std::printf("box    %-34s shown after %8.1f ms, closed after %8.1f ms; %s, OK %s\n",
                    answer.name, shownMs, Milliseconds(clock), boxFits ? "fits" : "TOO LARGE",
                    okFits ? "on screen" : "OFF SCREEN");
    }
}

// Each long text as a question: how long until it is drawn, and whether the window kept its size.
void MeasureLabel(MainWindow& window) {
    auto* label = window.findChild<QLabel*>("Label1");
    window.Hide(Control::FileList);
    QCoreApplication::processEvents();
    const QSize size = window.size();
    for (const LongText& question : LongTexts()) {
        QElapsedTimer clock;
        clock.start();
        window.SetLabelText(question.text);
        label->repaint();
        const double drawnMs = Milliseconds(clock);
        clock.restart();
        label->repaint();
        std::printf("label  %-34s drawn after %8.1f ms, drawn again in %8.1f ms; %s\n",
                    question.name, drawnMs, Milliseconds(clock),
                    window.size() == size ? "window kept its size" : "WINDOW RESIZED");
    }
}

int MeasureTexts() {
    TempFolder folder;
    RepeatableRandom random;
    MainWindow window(folder.Path().string(), random);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    MeasureBoxes(window);
    MeasureLabel(window);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform says so for every box; the figures would drown in it.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.contains(QLatin1String("propagateSizeHints")))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "plays" && argc > 2) return MeasurePlays(std::stoi(argv[2]));
    if (mode == "texts") return MeasureTexts();
    std::fprintf(stderr, "usage: %s plays N | texts\n", argv[0]);
    return 2;
}
