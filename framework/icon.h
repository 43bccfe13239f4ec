// Icons loaded from the program's own resources, and the size a window's icon is drawn at.
#pragma once

#include <QIcon>

// Qt icons are shared values, so a handle is the icon itself and needs no release.
using HICON = QIcon;

// Every image stored under ":/icon/<id>" becomes one size of the icon.
HICON LoadIcon(int resourceId);

enum SystemMetric {
    SM_CXICON,
    SM_CYICON,
};

// The size of a window's icon, as the style draws it.
int GetSystemMetrics(SystemMetric metric);
