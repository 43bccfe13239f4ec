#include "tests/textfit.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QtMath>

#include <algorithm>

int RoomLeft(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents
        = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // The text's own box, with any glyph a fallback font brings.
    const QRect text = button->fontMetrics().boundingRect(
        contents, Qt::AlignCenter | Qt::TextShowMnemonic, button->text());
    // Centred both ways: what is left on one side is left on the other. Room across is what
    // a longer text would take; a shortfall up and down counts too.
    const int down = text.top() - contents.top();
    return down < 0 ? down : (contents.width() - text.width()) / 2;
}

int RoomLeft(const QGroupBox *group)
{
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = group->style()->subControlRect(
        QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    const QRect text = group->fontMetrics().boundingRect(
        label, Qt::AlignCenter | Qt::TextShowMnemonic, group->title());
    // The title starts where the style puts it and may run up to the box's right edge.
    return group->rect().right() - text.right();
}

int RoomLeft(const QLabel *label)
{
    const QRect contents = label->contentsRect();
    const QFontMetrics metrics = label->fontMetrics();
    if (!label->wordWrap())
        return contents.width() - metrics.horizontalAdvance(label->text());
    // Laid out as the label lays it out, breaking where the language allows: between words,
    // and between the characters of Chinese.
    QTextDocument text;
    text.setDocumentMargin(0);
    text.setDefaultFont(label->font());
    text.setPlainText(label->text());
    text.setTextWidth(contents.width());
    // The box makes its label as tall as its lines, so that only a shortfall counts down.
    const int down = contents.height() - label->heightForWidth(contents.width());
    return down < 0 ? down : contents.width() - qCeil(text.idealWidth());
}
