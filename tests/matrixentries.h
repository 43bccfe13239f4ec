// What the tests of the matrix dialog share: its fields, its buttons and picking the entries.
#pragma once

#include "res/resource.h"

#include <QString>
#include <QStringList>

#include <ostream>
#include <span>

class DialogUser;
class QDialog;

// The four lists, top left, top right, bottom left, bottom right, and the items they show: a
// minus sign is passed over unless two texts are otherwise equal; the empty item, an entry not
// given, leads the bottom lists.
inline constexpr int kLists[] = {IDC_COMBO_A, IDC_COMBO_B, IDC_COMBO_C, IDC_COMBO_D};
inline const QStringList kTopItems = {"0", "1", "-1", "2", "-2"};
inline const QStringList kBottomItems = {"", "0", "1", "-1", "2", "-2"};
bool IsTopList(int listId);
// An item as part of a test's name: "-1" is "Minus1", the empty item "Empty".
QString ItemName(const QString &item);

inline constexpr int kOutputFields[] = {IDC_POWER1, IDC_POWER2, IDC_POWER3, IDC_POWER4, IDC_POWER5,
    IDC_POWER6, IDC_ACTION1, IDC_ACTION2, IDC_ACTION3, IDC_ACTION4, IDC_ACTION5, IDC_ACTION6};
// What Calculate writes: A^2 to A^6, then the actions on the six points in their order.
inline constexpr int kPowerFields[] = {IDC_POWER2, IDC_POWER3, IDC_POWER4, IDC_POWER5, IDC_POWER6};
inline constexpr int kActionFields[]
    = {IDC_ACTION1, IDC_ACTION2, IDC_ACTION3, IDC_ACTION4, IDC_ACTION5, IDC_ACTION6};

struct DeterminantButton
{
    int id;
    const char *determinant;
};

inline constexpr DeterminantButton kDeterminantButtons[] = {
    {IDC_MAKE_DETERMINANT_1,      "1" },
    {IDC_MAKE_DETERMINANT_2,      "2" },
    {IDC_MAKE_DETERMINANT_MINUS1, "-1"},
    {IDC_MAKE_DETERMINANT_MINUS2, "-2"},
};
// How a test names the button when it fails.
void PrintTo(const DeterminantButton &button, std::ostream *os);

inline constexpr char kNoNonzeroTopEntry[] = "There must be a nonzero entry in the top row";
inline constexpr char kZeroNeedsItsDiagonal[]
    = "You must specify the entry on the same diagonal as a zero";
// The message a determinant command shows for the entries it reads, top left, top right,
// bottom left, bottom right, "" where one is not given; nullptr where it completes the matrix.
// A top row of zeros is refused, and so is a zero whose diagonal has no bottom entry.
const char *RefusalOf(const QString &a, const QString &b, const QString &c, const QString &d);

// Picks the four entries, top left, top right, bottom left, bottom right; nullptr leaves a list
// as it is.
void PickEntries(DialogUser &user, const char *a, const char *b, const char *c, const char *d);
// The text a list shows.
QString Shown(const DialogUser &user, int listId);
// The texts the fields show, in the order given.
QStringList FieldTexts(const DialogUser &user, std::span<const int> fields);
QStringList AllFields(const DialogUser &user);
// The typical use: top row 2, 1, bottom left 1, bottom right not given, "Make Determinant 1".
void MakeTheTypicalMatrix(DialogUser &user);
// The typical use, then Calculate.
void CalculateTheTypicalMatrix(DialogUser &user);
// The program's help window over the dialog, while it is shown.
QDialog *HelpWindow(const DialogUser &user);
