// The floor for start-up: a bare Qt dialog holding the same 25 controls at the same places, in
// the same font, with the same items, and nothing of mirel's own (no framework, no message map,
// no data exchange, no resources).
#include "res/matrixdialogform.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const DialogTemplate &form = kMatrixDialogTemplate;
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Floor"));
    // The font comes first, because every position and size below is scaled from its metrics.
    QFont font(QString::fromUtf8(form.fontFace), form.pointSize);
    font.setStyleHint(QFont::TypeWriter);
    dialog.setFont(font);
    const QFontMetrics metrics(font);
    // The average letter width, rounded to the nearest pixel: 52 letters of 8 pixels make 416, 416
    // / 26 is 16, and (16 + 1) / 2 is 8.
    const int charWidth = (metrics.horizontalAdvance(QStringLiteral(
                               "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))
                                  / 26
                              + 1)
        / 2;
    const int charHeight = metrics.height();
    // Template units are quarters of the letter width across and eighths of the font height down.
    // Adding half the divisor rounds to nearest: at width 7, 50 units give (350 + 2) / 4 = 88.
    const auto x = [charWidth](int units) { return (units * charWidth + 2) / 4; };
    const auto y = [charHeight](int units) { return (units * charHeight + 4) / 8; };
    dialog.setFixedSize(x(form.width), y(form.height));

    for (const ControlTemplate &control : form.controls) {
        // Each case must set this, since the code after the switch uses it; a new kind of control
        // needs its own case.
        QWidget *widget = nullptr;
        const QString text = QString::fromUtf8(control.text);
        switch (control.kind) {
        case ControlKind::Button: {
            auto *button = new QPushButton(text, &dialog);
            button->setDefault(control.style & BS_DEFPUSHBUTTON);
            // Accepting the dialog ends exec() below, so the default button closes the program.
            if (control.style & BS_DEFPUSHBUTTON)
                QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
            widget = button;
            break;
        }
        case ControlKind::GroupBox:
            widget = new QGroupBox(text, &dialog);
            break;
        case ControlKind::ComboBox: {
            auto *list = new QComboBox(&dialog);
            list->setEditable(control.style & CBS_DROPDOWN);
            // A list makes the first item added its current one, so an editable list starts blank
            // and any other starts at "0".
            if (list->isEditable())
                list->addItem(QString());
            list->addItems({"0", "1", "-1", "2", "-2"});
            widget = list;
            break;
        }
        case ControlKind::Edit: {
            auto *field = new QPlainTextEdit(&dialog);
            field->setReadOnly(true);
            field->setLineWrapMode(QPlainTextEdit::NoWrap);
            field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            widget = field;
            break;
        }
        }
        // A list takes the height its style asks for, and its template height goes unused; the
        // other kinds use theirs.
        const int height = control.kind == ControlKind::ComboBox ? widget->sizeHint().height()
                                                                 : y(control.height);
        widget->setGeometry(x(control.x), y(control.y), x(control.width), height);
    }
    // The dialog is shown only here, with all controls in place, and this returns once it is
    // accepted or closed.
    dialog.exec();
    return 0;
}
