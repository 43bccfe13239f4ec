/*
 * Holds the steps and expectations that the dialog's tests share: choosing entries, reading texts
 * back, finding the help window and predicting the message a determinant command shows. The steps
 * build on one another, from PickEntries through MakeTheTypicalMatrix to
 * CalculateTheTypicalMatrix.
 */
#include "tests/matrixentries.h"

#include "tests/dialoguser.h"

#include <QComboBox>
#include <QDialog>
#include <QTextBrowser>

#include <utility>

bool IsTopList(int listId)
{
    return listId == IDC_COMBO_A || listId == IDC_COMBO_B;
}

QString ItemName(const QString &item)
{
    if (item.isEmpty())
        return QStringLiteral("Empty");
    return QString(item).replace(QLatin1Char('-'), QStringLiteral("Minus"));
}

const char *RefusalOf(const QString &a, const QString &b, const QString &c, const QString &d)
{
    if (a == "0" && b == "0")
        return kNoNonzeroTopEntry;
    // The determinant is a*d - b*c. With a "0" the product a*d is 0 whatever d is, so the
    // determinant cannot supply a missing d; the same goes for b and c. Both top zeros were dealt
    // with above.
    if ((a == "0" && d.isEmpty()) || (b == "0" && c.isEmpty()))
        return kZeroNeedsItsDiagonal;
    return nullptr;
}

void PrintTo(const DeterminantButton &button, std::ostream *os)
{
    *os << "det " << button.determinant;
}

void PickEntries(DialogUser &user, const char *a, const char *b, const char *c, const char *d)
{
    const std::pair<int, const char *> picks[] = {
        {IDC_COMBO_A, a},
        {IDC_COMBO_B, b},
        {IDC_COMBO_C, c},
        {IDC_COMBO_D, d}
    };
    for (const auto &[list, item] : picks) {
        if (item)
            user.Pick(list, item);
    }
}

QString Shown(const DialogUser &user, int listId)
{
    return user.Control<QComboBox>(listId)->currentText();
}

QStringList FieldTexts(const DialogUser &user, std::span<const int> fields)
{
    QStringList texts;
    for (int id : fields)
        texts << user.FieldText(id);
    return texts;
}

QStringList AllFields(const DialogUser &user)
{
    return FieldTexts(user, kOutputFields);
}

void MakeTheTypicalMatrix(DialogUser &user)
{
    PickEntries(user, "2", "1", "1", "");
    user.Click(IDC_MAKE_DETERMINANT_1);
}

void CalculateTheTypicalMatrix(DialogUser &user)
{
    MakeTheTypicalMatrix(user);
    user.Click(IDC_CALCULATE);
}

QDialog *HelpWindow(const DialogUser &user)
{
    // The text browser inside tells the help window from other dialogs the window may own, and a
    // hidden one does not count.
    for (QDialog *window : user.Window()->findChildren<QDialog *>(Qt::FindDirectChildrenOnly)) {
        if (window->isVisible() && window->findChild<QTextBrowser *>())
            return window;
    }
    return nullptr;
}
