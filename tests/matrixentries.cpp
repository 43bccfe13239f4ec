#include "tests/matrixentries.h"

#include "tests/dialoguser.h"

#include <QComboBox>

#include <utility>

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
