// The one application object of the program; the framework's entry point finds it.
#include "app/matrixapp.h"

CMatrixApp theApp;
