// What a screen reader is told about the dialog's lists: their label, the item they show, and
// each item the user picks.
#pragma once

class DropDownList;

// Makes Qt build the framework's accessible objects for its lists, and before Qt announces, for
// the notice that carries a command's news; the first call does it.
void InstallAccessibleControls();

// A pick made on the closed list by keys moves the reader's attention to the item picked, the
// way it follows the current item of an open list.
void AnnouncePick(DropDownList &list, int row);
