// What the window costs over a long session and with the longest texts a quiz may hold, measured
// on real widgets (the offscreen platform unless QT_QPA_PLATFORM says otherwise).
//
//   burimora_window_bench plays N   resident size after 1 and after N plays of 1000 questions
//   burimora_window_bench texts R   time to draw a box or a question of the longest texts, the
//                                   median of R runs
//
// Each box is answered by Enter once it is drawn.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench_quiz_files.h"
#include "play/quiz_player.h"
#include "support/box_answerer.h"
#include "support/button_icon_style.h"
#include "support/find_control.h"
#include "support/repeatable_random.h"
#include "support/repeated.h"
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
    auto* ok = FindControl<QPushButton>(window, Control::OkButton);
    auto* answerBox = FindControl<QLineEdit>(window, Control::AnswerBox);
    ok->click();  // loads and shows the first question
    const QuizState& state = window.Form().State();
    while (state.InQuiz) {
        const QuestionRecord& r = state.Questions[state.QuestionOrder[state.CurrentNumber]];
        if (r.ChoiceCount == 1) answerBox->setText(QString::fromStdString(r.Choices[0]));
        ok->click();
    }
}

double MiB(long kib) { return kib / 1024.0; }

int MeasurePlays(int plays) {
    TempFolder folder;
    WriteThousandQuestionQuiz(folder.Path() / "thousand.tst");
    RepeatableRandom random;
    MainWindow window(folder.Path().string(), random);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    FindControl<QuizFileList>(window, Control::FileList)->setCurrentRow(0);
    BoxAnswerer answerer(BoxAnswerer::Keep::CountOnly);

    long afterOne = 0;
    for (int n = 1; n <= plays; ++n) {
        PlayOnce(window);
        QCoreApplication::processEvents();
        if (n == 1) afterOne = ResidentKiB();
    }
    const long afterAll = ResidentKiB();
    const double boxesPerPlay = static_cast<double>(answerer.Answered()) / plays;
    std::printf("%-40s %8.1f MiB\n", "resident after 1 play", MiB(afterOne));
    std::printf("%-40s %8.1f MiB\n", ("resident after " + std::to_string(plays) + " plays").c_str(),
                MiB(afterAll));
    if (plays > 1)
        std::printf("%-40s %8.0f bytes\n", "growth per box after the first play",
                    (afterAll - afterOne) * 1024.0 / (boxesPerPlay * (plays - 1)));
    return 0;
}

// The longest texts a quiz may hold: a line of 64 KiB (UTF-8), and a question whose "\n" escapes
// make thousands of lines.
struct LongText {
    const char* name;
    std::string text;
};

std::vector<LongText> LongTexts() {
    constexpr std::size_t kLine = 64 * 1024;
    // As many pieces as fit in a line.
    auto repeat = [](std::string_view piece) { return Repeated(piece, kLine / piece.size()); };
    return {
        {"64 KiB of latin letters, no space", repeat("x")},
        {"64 KiB of kanji, no space", repeat("漢")},
        {"64 KiB of words", repeat("word ")},
        {"32768 empty lines", repeat("\r\n")},
        {"8192 lines of text", repeat("問題\r\n")},
    };
}

double Milliseconds(const QElapsedTimer& clock) { return clock.nsecsElapsed() / 1e6; }

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool OnScreen(const QRect& screen, const QWidget& widget) {
    return screen.contains(QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size()));
}

// The wrong-answer box naming each long answer: how long until it is drawn on screen, and
// whether it and its OK button lie within the screen.
void MeasureBoxes(MainWindow& window, int runs) {
    const QRect screen = window.screen()->availableGeometry();
    for (const LongText& answer : LongTexts()) {
        std::vector<double> shown;
        bool fits = true;
        for (int run = 0; run < runs; ++run) {
            BoxAnswerer answerer(BoxAnswerer::Keep::CountOnly);
            QElapsedTimer clock;
            answerer.onBox = [&](QMessageBox& box) {
                shown.push_back(Milliseconds(clock));
                fits = fits && screen.contains(box.frameGeometry()) &&
                       OnScreen(screen, *box.button(QMessageBox::Ok));
            };
            clock.start();
            window.ShowMessage(WrongAnswerNotice(answer.text), "長い答え", MessageIcon::Stop);
        }
        std::printf("box   %-34s drawn after %7.1f ms; %s\n", answer.name, Median(shown),
                    fits ? "it and its OK button on screen" : "OFF SCREEN");
    }
}

// Each long text as a question: how long until it is drawn, and whether the window kept its size.
void MeasureLabel(MainWindow& window, int runs) {
    auto* label = FindControl<QLabel>(window, Control::QuestionLabel);
    window.Hide(Control::FileList);
    QCoreApplication::processEvents();
    const QSize size = window.size();
    for (const LongText& question : LongTexts()) {
        std::vector<double> drawn;
        for (int run = 0; run < runs; ++run) {
            window.SetLabelText("");
            QElapsedTimer clock;
            clock.start();
            window.SetLabelText(question.text + "(10点)");
            label->repaint();
            drawn.push_back(Milliseconds(clock));
        }
        std::printf("label %-34s drawn after %7.1f ms; %s\n", question.name, Median(drawn),
                    window.size() == size ? "the window kept its size" : "THE WINDOW GREW");
    }
}

int MeasureTexts(int runs) {
    TempFolder folder;
    RepeatableRandom random;
    MainWindow window(folder.Path().string(), random);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    MeasureBoxes(window, runs);
    MeasureLabel(window, runs);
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
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QApplication::setStyle(new ButtonIconStyle);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "plays" && argc > 2) return MeasurePlays(std::max(1, std::stoi(argv[2])));
    if (mode == "texts" && argc > 2) return MeasureTexts(std::max(1, std::stoi(argv[2])));
    std::fprintf(stderr, "usage: %s plays N | texts RUNS\n", argv[0]);
    return 2;
}
