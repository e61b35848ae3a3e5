#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "support/find_control.h"
#include "support/fixed_random.h"
#include "support/quiz_files.h"
#include "window/main_window.h"
#include "window/quiz_file_list.h"

// Test failures show texts as they read.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.width() << "x" << rect.height() << " at " << rect.x() << "," << rect.y();
}
inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << texts.join(" | ").toStdString();
}

// A real window listing a fresh folder, shown on the offscreen platform, with its controls found
// by their names as a user finds them by sight.
class WindowTest : public testing::Test {
protected:
    ~WindowTest() override;

    // Writes the quiz files (UTF-8 lines, written in code page 932) before the window opens.
    void WriteQuiz(const std::string& name, std::initializer_list<std::string_view> lines);
    // Opens the window on the folder and waits until it is on screen.
    void OpenWindow();

    QLabel* QuestionLabel() const;
    QLineEdit* AnswerBox() const;
    QComboBox* AnswerList() const;
    QuizFileList* FileList() const;
    QPushButton* OkButton() const;

    QStringList ListedFiles() const;
    void ClickFile(const QString& name);
    void DoubleClickFile(const QString& name);
    void ClickOk();
    // Types text of any script, one character at a time, as an input method would deliver it.
    static void Type(QWidget* widget, const QString& text);
    static void PressReturn(QWidget* widget);

    TempFolder folder;
    // 0.9 keeps every order as written: questions in file order, answer lines in their order.
    FixedRandom random{{0.9}};
    std::unique_ptr<MainWindow> window;
};
