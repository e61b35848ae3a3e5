#pragma once

#include <QListWidget>
#include <string>
#include <vector>

// The list of the quiz files in one folder, as the logic hands them. A name that is not valid UTF-8
// (a disk written on an older Japanese system) shows its stray bytes as U+FFFD and still opens by
// its own bytes. A file is picked with the mouse or the arrow keys; once picked, some file stays
// picked.
class QuizFileList : public QListWidget {
    Q_OBJECT

public:
    explicit QuizFileList(QWidget* parent = nullptr);

    // Lists the names afresh, with no file picked.
    void SetNames(const std::vector<std::string>& names);
    // The picked file's name as the file system spells it, without its folder; "" when none is.
    std::string SelectedFileName() const;
    // Picks the file of that name, as a click would; nothing when it is not listed. Returns
    // whether it was.
    bool PickFile(const std::string& name);

signals:
    // A file has been picked, by a click or from the keyboard.
    void FileClicked();
    // A file has been double-clicked; double-clicks on empty space are not reported.
    void FileDoubleClicked();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};
