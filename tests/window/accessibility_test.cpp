// What a screen reader hears: for each control its role, its name (what a sighted user sees in
// it) and its purpose.
#include <QAccessible>

#include "window_fixture.h"

namespace {

// The strings are copies taken at one moment, so a test must ask again after changing the control.
struct Heard {
    QAccessible::Role role;
    QString name;
    QString description;
};

// A control with no accessible interface yields NoRole and empty strings, so the role checks fail
// instead of a null pointer being followed.
Heard HeardOn(QWidget* control) {
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(control);
    if (!heard) return {QAccessible::NoRole, {}, {}};
    return {heard->role(), heard->text(QAccessible::Name), heard->text(QAccessible::Description)};
}

// True once one UTF-16 unit is at or above U+3040, where the hiragana block begins: 東 (U+6771)
// counts, while "OK" and the full stop 。 (U+3002) do not. There is no upper bound, so Hangul would
// pass too.
bool HasJapanese(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3040; });
}

TEST_F(WindowTest, ScreenReadersHearWhatIsShownAndWhatEachControlIsFor) {
    OpenWindow();
    window->SetLabelText("首都は？(10点)");

    const Heard label = HeardOn(QuestionLabel());
    EXPECT_EQ(label.role, QAccessible::StaticText);
    EXPECT_EQ(label.name, "首都は？(10点)");

    const Heard box = HeardOn(AnswerBox());
    EXPECT_EQ(box.role, QAccessible::EditableText);
    EXPECT_EQ(box.name, "首都は？(10点)");  // the question it answers

    const Heard ok = HeardOn(OkButton());
    EXPECT_EQ(ok.role, QAccessible::Button);
    EXPECT_TRUE(ok.name.contains("OK")) << ok.name.toStdString();

    const Heard files = HeardOn(FileList());
    EXPECT_EQ(files.role, QAccessible::List);
    EXPECT_TRUE(HasJapanese(files.name)) << files.name.toStdString();

    EXPECT_TRUE(label.description.isEmpty());
    // The answer list is checked here for its description only; its name depends on the choice
    // made.
    for (const Heard& control : {box, ok, files, HeardOn(AnswerList())}) {
        EXPECT_TRUE(HasJapanese(control.description)) << control.name.toStdString();
    }
}

TEST_F(WindowTest, ScreenReadersHearTheAnswerListsChoice) {
    OpenWindow();
    // Emptied first so that index 1 below is the second choice added, 大阪.
    window->ClearChoices();
    for (const char* choice : {"東京", "大阪"}) window->AddChoice(choice);
    EXPECT_EQ(HeardOn(AnswerList()).role, QAccessible::ComboBox);
    EXPECT_TRUE(HeardOn(AnswerList()).name.isEmpty());  // nothing chosen yet
    AnswerList()->setCurrentIndex(1);
    EXPECT_EQ(HeardOn(AnswerList()).name, "大阪");
}

}  // namespace
