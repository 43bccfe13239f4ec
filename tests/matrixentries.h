// What the tests of the matrix dialog share: its fields, its buttons and picking the entries.
#pragma once

#include "res/resource.h"

#include <QString>
#include <QStringList>

#include <span>

class DialogUser;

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

inline constexpr char kNoNonzeroTopEntry[] = "There must be a nonzero entry in the top row";
inline constexpr char kZeroNeedsItsDiagonal[]
    = "You must specify the entry on the same diagonal as a zero";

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
