// What a screen reader is told about the dialog's lists: their label, the item they show, and
// each item the user picks.
#pragma once

// Makes Qt build the framework's accessible objects for its lists; the first call does it.
void InstallAccessibleControls();
