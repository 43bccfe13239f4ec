// The keys and the field-menu entries of the main dialog that issue commands no button does.
#pragma once

#include "framework/commandbinding.h"

#include <span>

extern const std::span<const Accelerator> kMatrixDialogAccelerators;
extern const std::span<const MenuItem> kResultFieldMenu;
