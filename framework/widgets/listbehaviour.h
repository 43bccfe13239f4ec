// What makes a dialog's list behave as the platform's list: its items drop down below it, an
// edit field shows what is typed without taking it as an item, the wheel turns only the
// focused list by whole notches, and the keys that close the open list stay in it. A sorted
// list collates its items in CComboBox::AddString; what a screen reader hears of a list, each
// pick included, is its accessible object's (accessible.h), which Qt builds as the reader asks.
#pragma once

class QComboBox;

// Called once, right after the list is made and before it is shown, with its template style.
void SetUpList(QComboBox *list, unsigned style);
