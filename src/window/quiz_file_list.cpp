#include "window/quiz_file_list.h"

#include <QMouseEvent>

namespace {

// The exact bytes of the name, kept beside the text shown, since the loader opens the file by them.
constexpr int kFileNameRole = Qt::UserRole;

}  // namespace

QuizFileList::QuizFileList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!selectedItems().isEmpty()) emit FileClicked();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { emit FileDoubleClicked(); });
}

void QuizFileList::SetNames(const std::vector<std::string>& names) {
    clear();
    for (const std::string& name : names) {
        auto* item = new QListWidgetItem(QString::fromStdString(name), this);
        item->setData(kFileNameRole, QByteArray::fromStdString(name));
    }
}

std::string QuizFileList::SelectedFileName() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty()) return "";
    return selected.front()->data(kFileNameRole).toByteArray().toStdString();
}

bool QuizFileList::PickFile(const std::string& name) {
    const QByteArray bytes = QByteArray::fromStdString(name);
    for (int row = 0; row < count(); ++row) {
        if (item(row)->data(kFileNameRole).toByteArray() == bytes) {
            setCurrentRow(row);
            return true;
        }
    }
    return false;
}

QItemSelectionModel::SelectionFlags QuizFileList::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* event) const {
    // Ctrl+click and Ctrl+Space would leave no file picked while OK stays enabled, and a click on
    // empty space would do the same; neither undoes the pick here.
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect))
        return QItemSelectionModel::NoUpdate;
    return command;
}

QModelIndex QuizFileList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // With no current file Qt's list goes to the first file whatever the key; End goes to the
    // last, as it does once a file is picked and as in the Win32 window.
    if (!currentIndex().isValid() && action == MoveEnd && count() > 0)
        return model()->index(count() - 1, 0);
    return QListWidget::moveCursor(action, modifiers);
}

void QuizFileList::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    // Qt marks the first file as current on focus without picking it; the first arrow key would
    // then skip it. With no current file, the first key press picks the first file.
    if (selectedItems().isEmpty()) selectionModel()->clearCurrentIndex();
}

namespace {

// A click of a button other than the left one: the right button opens the list's menu, and the
// others have no meaning here.
bool IsOtherThanLeftClick(const QMouseEvent* event) { return event->button() != Qt::LeftButton; }

}  // namespace

// Only the left button picks, and only its double-click starts a file. A right click opens the
// list's menu (the window delivers that apart from the click) and leaves the pick, and the file
// OK would start, as they were.
void QuizFileList::mousePressEvent(QMouseEvent* event) {
    if (IsOtherThanLeftClick(event)) {
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

void QuizFileList::mouseReleaseEvent(QMouseEvent* event) {
    if (IsOtherThanLeftClick(event)) {
        event->accept();
        return;
    }
    QListWidget::mouseReleaseEvent(event);
}

void QuizFileList::mouseDoubleClickEvent(QMouseEvent* event) {
    if (IsOtherThanLeftClick(event)) {
        event->accept();
        return;
    }
    QListWidget::mouseDoubleClickEvent(event);
}
