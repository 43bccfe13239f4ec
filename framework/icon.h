// Icons loaded from the program's own resources.
#pragma once

#include <QIcon>

// Qt icons are shared values, so a handle is the icon itself and needs no release.
using HICON = QIcon;

// Every image stored under ":/icon/<id>" becomes one size of the icon; loading the same id
// again gives the same icon.
HICON LoadIcon(int resourceId);
