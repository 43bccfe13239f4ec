/*
 * Converts texts to residues by exact match and finds inverses by trial.
 */
#include "tests/residues.h"

int ResidueOf(std::string_view text)
{
    for (int r = 0; r < 5; ++r) {
        if (text == kResidueText[r])
            return r;
    }
    return -1;
}

int InverseModFive(int residue)
{
    // For 3 it tries 3, then 6, and returns 2; multiples of 5 never reach 1.
    int inverse = 1;
    while (inverse * residue % 5 != 1)
        ++inverse;
    return inverse;
}
