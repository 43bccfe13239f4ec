#include "framework/listbehaviour.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWheelEvent>

namespace {

// One notch of an ordinary wheel, in eighths of a degree; fine wheels and touchpads send parts
// of a notch.
constexpr int kWheelNotch = 120;

// The wheel belongs to the list that has the keyboard focus, where each whole notch is an Up
// or Down arrow key, so a turn picks exactly what the keys would. A list without the focus
// lets the wheel pass on to the dialog, which has no use for it: the user never changes an
// entry by turning the wheel over it in passing. An open list never sees the wheel; its item
// view takes it and scrolls.
class WheelAsArrowKeys : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        auto *list = static_cast<QComboBox *>(watched);
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (!list->hasFocus()) {
            wheel->ignore();
            return true;
        }
        m_turned += wheel->angleDelta().y();
        for (; m_turned >= kWheelNotch; m_turned -= kWheelNotch)
            Press(list, Qt::Key_Up);
        for (; m_turned <= -kWheelNotch; m_turned += kWheelNotch)
            Press(list, Qt::Key_Down);
        return true;
    }

private:
    static void Press(QComboBox *list, Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(list, &press);
    }

    int m_turned = 0; // toward the next notch; positive away from the user
};

// Fusion lays the items of a list without an edit field over the list as a menu, its current
// item over the control; the lists here drop down below themselves, as the ones with an edit
// field already do.
class DropDownBelowStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
        QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// A widget does not own the style it is given, so the lists share one that Qt's application
// object owns: it outlives every widget. Its base is the application's own style, so the lists
// look as they did.
QStyle *DropDownBelow()
{
    const QString name = QStringLiteral("dropDownBelowStyle");
    auto *style = qApp->findChild<QStyle *>(name, Qt::FindDirectChildrenOnly);
    if (!style) {
        style = new DropDownBelowStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setObjectName(name);
        style->setParent(qApp);
    }
    return style;
}

} // namespace

void SetUpListMouse(QComboBox *list)
{
    list->setStyle(DropDownBelow());
    list->installEventFilter(new WheelAsArrowKeys(list));
}
