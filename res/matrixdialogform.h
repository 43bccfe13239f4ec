// The form of the main dialog and the items of its four lists.
#pragma once

#include "framework/dialogtemplate.h"

extern const DialogTemplate kMatrixDialogTemplate;
