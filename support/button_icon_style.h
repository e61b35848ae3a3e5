#pragma once

#include <QProxyStyle>

// The application's style, with an icon on every dialog button as X11 desktop themes put them;
// the offscreen platform's theme puts none. Those icons are what a new message box costs.
class ButtonIconStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
