#pragma once

#include <QObject>

// Keeps Enter from reaching the window's default button while an input method is composing in
// the watched widget: the Enter that commits a Japanese word must not also submit the answer.
// Input methods normally swallow that key themselves; some let it through, and this catches it.
class CompositionGuard : public QObject {
public:
    explicit CompositionGuard(QObject* parent = nullptr) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool composing_ = false;
};
