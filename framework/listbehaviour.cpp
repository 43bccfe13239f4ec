#include "framework/listbehaviour.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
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

} // namespace

void SetUpListMouse(QComboBox *list)
{
    list->installEventFilter(new WheelAsArrowKeys(list));
}
