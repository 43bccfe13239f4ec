// How a dialog's list meets the mouse: the wheel turns only the focused list, and every list
// drops its items down below itself.
#pragma once

class QComboBox;

// Called once, right after the list is made and before it is shown.
void SetUpListMouse(QComboBox *list);
